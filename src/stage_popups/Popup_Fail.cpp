// The stage-failed screen: the streak and the gold bag's count on every show,
// the timed entry and its skip tap, home with the special-bonus offer, retry.
#include "stage_popups/Popup_Fail.h"

#include <string>

#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "core/ui/Screen_Kit.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"
#include "stage/Scene_Stage.h"

namespace {

// Over everything of the stage.
const int32_t POPUP_Z = 99999;
const int32_t AVATAR_Z = 1001;
const int32_t RETRY_TAG = 100;

const int32_t TEXT_RETRY = 60;
const int32_t TEXT_MESSAGE = 62;
const int32_t TEXT_CAPTION = 107;
const int32_t TEXT_TITLE = 115;

// Seconds from the show.
const float FADE = 0.2f;
// The parts come in 0.6 s apart with a fade of 0.2 s, so each stands complete for 0.4 s before the
// next begins: the caption is full at 0.8 s and the message starts at 1.2 s.
const float CAPTION_AT = 0.6f;
const float MESSAGE_AT = 1.2f;
const float HEART_AT = 1.8f;
// After the heart's call-back.
const float MENU_AFTER = 2.16f;

// The avatar stands left of the panel; on a narrow screen further out.
const float AVATAR_X = -50.f;
// Both positions meet at this limit, so the avatar does not jump between window sizes: 430 - 480
// gives the usual -50, and a half width of 360 gives -120.
const float NARROW_HALF_WIDTH = 430.f;
const float NARROW_AVATAR_OFFSET = 480.f;

// A sprite of the panel that fades in from nothing after delay.
eng::Sprite* Faded_Sprite(eng::Node* parent, const char* frame, const eng::Vec2& anchor, const eng::Vec2& pos,
                          float delay)
{
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    // Without this the sprite would stand at full opacity until its FadeIn starts. Skip_Entry ends
    // the wait by stopping the actions and writing 255.
    s->setOpacity(0);
    s->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(FADE), nullptr));
    parent->addChild(s);
    return s;
}

// A label of the panel, anchored at its left middle, that fades in after delay.
void Faded_Label(QN_Font& label, eng::Node* parent, int32_t text, float size, const eng::Vec2& pos, float delay)
{
    label.Init_QN_Font(parent, G.Text.Get_Text(text), size);
    label.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
    label.Set_Position(pos);
    label.Set_Opacity(0);
    label.Fade_To(delay, FADE, 255);
}

} // namespace

void Popup_Fail::Init_Popup_Fail(Scene_Stage* scene)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Scene = scene;
    Counted = 0;
    Offered = 0;
    Leaving = 0;
    // Without a stage the layers would have no one to hold them.
    if (!scene)
        return;
    m_Layer = eng::Layer::create();
    m_Layer->setVisible(false);
    // Two sibling layers at one depth: hiding m_Layer in Set_Hide leaves what hangs on m_Layer_Sub
    // on the screen, which a child of m_Layer could not do.
    scene->addChild(m_Layer, POPUP_Z);
    m_Layer_Sub = eng::Layer::create();
    m_Layer_Sub->setVisible(false);
    scene->addChild(m_Layer_Sub, POPUP_Z);

    m_Avatar.Init_Avatar_Character(m_Layer, eng::Vec2(AVATAR_X, 0.f), 4, nullptr);
    m_Avatar.Set_Visible(false);
    m_Avatar.Set_Z(AVATAR_Z);
    m_Avatar.Set_Parts();
    const float half = 0.5f * G.Win_Size.width;
    if (half < NARROW_HALF_WIDTH)
        m_Avatar.Set_Pos(eng::Vec2(half - NARROW_AVATAR_OFFSET, 0.f));

    m_Popup_Special_Bonus.Init_Popup_Special_Bonus(this, m_Layer_Sub);
    m_Banner_Peckage.Init_Banner_Peckage(m_Layer);
}

// A later show keeps the built panel and its entry as they are; Offered starts afresh. Counted is
// left alone, so the popup raises the special-bonus counter once however often it is shown.
void Popup_Fail::Set_Visible(bool show)
{
    if (!m_Layer)
        return;
    if (!show) {
        // Only a popup that stood gives the stage its display back.
        const bool was = m_Layer->isVisible() || m_Layer_Sub->isVisible();
        m_Layer->setVisible(false);
        m_Layer_Sub->setVisible(false);
        if (was && m_Scene)
            m_Scene->Set_Hide(false);
        // No menu exists until the first show, and the popup can be hidden before that.
        if (m_Menu)
            m_Menu->setEnabled(false);
        return;
    }
    m_Layer->setVisible(true);
    m_Layer_Sub->setVisible(true);
    Offered = 0;
    Game_Info& info = G.Info;
    info.Set_Victory_Combo_Bonus(1);
    if (m_Scene)
        m_Scene->Set_Hide(true);
    if (!m_BG) {
        // Raised and saved with the first show only, since m_BG is set from then on.
        info.Set_GP_Appear(info.Get_GP_Appear() + 1);
        info.Save_GP_Appear();
        Build_Panel();
    }
    G.Sound_Play("SOUND_STAGE_LOSE.wav", false);
    // Off until the entry brings the menu in.
    m_Menu->setEnabled(m_Menu->isVisible());
}

bool Popup_Fail::Get_Visible()
{
    // Asks m_Layer alone, so it turns false while Set_Hide(true) holds for the offer; CHK_Back_Key
    // then hands the key to the offer.
    return m_Layer && m_Layer->isVisible();
}

// Works without Set_Visible, so the stage's display, the sound and Offered are not touched. Coming
// back turns the menu on, and the next home press finds Offered at 1 and leaves.
void Popup_Fail::Set_Hide(bool hide)
{
    if (!m_BG)
        return;
    m_BG->setVisible(!hide);
    m_Layer->setVisible(!hide);
    m_Menu->setEnabled(!hide);
}

void Popup_Fail::Process(float dt)
{
    if (!m_Layer)
        return;
    m_Stage_Number.Process(dt);
    m_Heart_Number.Process(dt);
    m_Banner_Peckage.Process(dt);
}

void Popup_Fail::Touch_Down(const eng::Vec2& p)
{
    // Skip is set by the first tap that counts and is not cleared by a later show. The m_BG test
    // is needed because Skip_Entry uses the nodes of Build_Panel without checking them.
    if (Skip == 0 && Get_Visible() && m_BG && m_BG->isVisible()) {
        Skip = 1;
        Skip_Entry();
    }
    m_Banner_Peckage.Touch_Down(p);
}

void Popup_Fail::Touch_Move(const eng::Vec2&) {}

void Popup_Fail::Touch_Up(const eng::Vec2&) {}

bool Popup_Fail::CHK_Back_Key()
{
    // The key is taken even when Callback_Exit finds nothing to do. It also works before the menu
    // has come in, as Callback_Exit asks only that the menu exists.
    if (Get_Visible()) {
        Callback_Exit(nullptr);
        return true;
    }
    return m_Popup_Special_Bonus.CHK_Back_Key();
}

void Popup_Fail::Callback_Exit(eng::Ref*)
{
    // Nothing to press before the panel, nor once a lobby is on its way.
    if (!m_Menu || Leaving)
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    m_Menu->setEnabled(false);
    Game_Info& info = G.Info;
    // Home can be pressed again after the offer closes or after a failed Leave; the flag keeps the
    // same fail from counting twice.
    if (!Counted) {
        // Saved with the bonus it leads to, not here.
        Counted = 1;
        info.Set_Special_Bonus(info.Get_Special_Bonus() + 1);
    }
    // With the limit at 10, a counter that goes from 8 to 9 leaves at once, while 9 to 10 makes
    // the offer. Offered lets the second press through, or home would lead back to the offer for
    // as long as the counter stays that high.
    if (info.Get_Special_Bonus() < SPECIAL_BONUS_AT || Offered) {
        info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_FAIL_HOME);
        Leave();
        return;
    }
    Offered = 1;
    m_Popup_Special_Bonus.Set_Visible(true);
    // An offer that cannot open would leave home pressed and the menu off for good.
    if (!m_Popup_Special_Bonus.Get_Visible()) {
        info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_FAIL_HOME);
        Leave();
    }
}

// Leaves the special-bonus counter alone and makes no offer: only failed homes count.
void Popup_Fail::Callback_Restart(eng::Ref*)
{
    if (!m_Menu || Leaving)
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    m_Menu->setEnabled(false);
    G.Info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_RETRY);
    // Whatever the ads: the ready popup offers its free booster.
    g_AD_Booster = 1;
    Leave();
}

// Home and retry both end here, with the stage result already set. Leaving is raised only once the
// replacement worked, so after a failure the buttons can be pressed again.
void Popup_Fail::Leave()
{
    if (Scene_Replace(New_Zeroed<Scene_Main>())) {
        Leaving = 1;
        return;
    }
    eng::log(eng::LogLevel::Error, "the lobby could not be built; the stage stays on its fail popup");
    // The back key can lead here before the menu has come in; then the menu stays off until
    // Callback_Menu or Skip_Entry turns it on.
    m_Menu->setEnabled(m_Menu->isVisible());
}

void Popup_Fail::Build_Panel()
{
    const eng::Size win = G.Win_Size;
    // The left margin, and next the height of the star row from which the parts below it are
    // measured. With a window and layer of 720 by 1280 they are 57.6 and 1088, so the slot's
    // middle is at 1088 - 345 = 743.
    const float c = 0.08f * win.width;
    const float y0 = 0.85f * m_Layer->getContentSize().height;

    // Kept as the sign that the panel exists, which Set_Visible, Set_Hide and Touch_Down test. It
    // has the window's size and is centred, so its children are placed in window coordinates.
    m_BG = eng::Sprite::create();
    m_BG->setContentSize(win);
    m_BG->setPosition(G.Win_Center);
    m_Layer->addChild(m_BG);
    eng::Sprite* picture = eng::Sprite::create("result_bg.png");
    picture->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    picture->setPosition(-5.f, 0.5f * win.height);
    const float ph = picture->getContentSize().height;
    // A picture without height would divide by zero. Otherwise it ends 10% taller than the window:
    // one 1000 high in a window of 1280 is scaled by 1.408.
    if (ph > 0.f)
        picture->setScale(win.height / ph * 1.1f);
    m_BG->addChild(picture);

    Faded_Label(m_Title, m_BG, TEXT_TITLE, 50.f, eng::Vec2(c, 0.91f * win.height), 0.f);
    m_Title.Set_Color(3);
    // The width is known only after the first star is made; 0 does no harm there because i is 0
    // too. Stars 60 wide stand at c - 10, c + 50 and c + 110.
    float star_width = 0.f;
    for (int i = 0; i < 3; ++i) {
        m_Star[i] = Faded_Sprite(m_BG, "icon_star_dis.png", eng::Vec2(0.f, 0.5f),
                                 eng::Vec2(c - 10.f + i * star_width, y0), 0.f);
        star_width = m_Star[i]->getContentSize().width;
    }
    m_Line = Faded_Sprite(m_BG, "line_w.png", eng::Vec2(0.f, 1.f), eng::Vec2(0.f, y0 - 50.f), 0.f);

    Faded_Label(m_Caption, m_BG, TEXT_CAPTION, 36.f, eng::Vec2(c, y0 - 90.f), CAPTION_AT);
    m_Stage_Number.Init_SPR_Number(m_BG, 1);
    m_Stage_Number.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
    // Hangs below the caption by 0.92 of its height, so the caption must have its text before this
    // line.
    m_Stage_Number.Set_Position(c, y0 - 90.f - 0.92f * m_Caption.Get_ContentSize().height);
    m_Stage_Number.Set_Num("0");
    m_Stage_Number.Set_Visible(true);
    m_Stage_Number.Set_Opacity(0);
    // The number rolls from the 0 set above to the stage number, which needs Process to run each
    // frame.
    m_Stage_Number.Fade_To(CAPTION_AT, FADE, 255, Stage_Number());

    Faded_Label(m_Message, m_BG, TEXT_MESSAGE, 36.f, eng::Vec2(c, y0 - 220.f), MESSAGE_AT);
    m_Message.Set_HorizontalAlignment(eng::TextHAlignment::LEFT);

    m_Slot = Faded_Sprite(m_BG, "slot_item.png", eng::Vec2(0.f, 0.5f), eng::Vec2(c - 5.f, y0 - 345.f), HEART_AT);
    m_Heart = eng::Sprite::createWithSpriteFrameName("icon_broken_heart.png");
    m_Heart->setPosition(At(m_Slot, 0.6f, 0.6f));
    m_Heart->setOpacity(0);
    m_Slot->addChild(m_Heart);
    // The heart's actions time the rest of the entry: Callback_Heart runs at 1.8 + 0.2 = 2.0 s and
    // Callback_Menu 2.16 s later, at 4.16 s. Stopping the heart's actions cancels both.
    m_Heart->runAction(eng::Sequence::create(eng::DelayTime::create(HEART_AT), eng::FadeIn::create(FADE),
                                             eng::CallFunc::create([this] { Callback_Heart(); }),
                                             eng::DelayTime::create(MENU_AFTER),
                                             eng::CallFunc::create([this] { Callback_Menu(); }), nullptr));
    m_Heart_Number.Init_SPR_Number(m_Slot, 1);
    m_Heart_Number.Set_AnchorPoint(eng::Vec2(1.f, 0.f));
    m_Heart_Number.Set_Position(At(m_Slot, 0.85f, 0.15f));
    m_Heart_Number.Set_Num("0");
    m_Heart_Number.Set_Visible(true);
    m_Heart_Number.Set_Opacity(0);
    m_Heart_Number.Fade_To(HEART_AT, FADE, 255, -1);

    Build_Menu();
}

void Popup_Fail::Build_Menu()
{
    const eng::Size win = G.Win_Size;
    eng::MenuItemSprite* home = Picture_Button("btn_circle_green.png", [this](eng::Ref* s) { Callback_Exit(s); });
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("icon_home.png");
    icon->setPosition(At(home, 0.5f, 0.525f));
    home->addChild(icon);
    home->setPosition(0.16f * win.width, home->getContentSize().height);

    eng::MenuItemSprite* retry = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Restart(s); });
    retry->setTag(RETRY_TAG);
    eng::Label* words = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_RETRY), "Arial", 36.f);
    words->setPosition(At(retry, 0.5f, 0.525f));
    retry->addChild(words);
    retry->setPosition(0.64f * win.width, retry->getContentSize().height);
    m_Btn_Retry = retry;

    m_Menu = Ex_Menu::create(home, retry, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu->setPosition(0.f, 0.f);
    // Invisible as well as disabled, because Set_Visible and Leave take visibility as the sign
    // that the menu may be pressed.
    m_Menu->setVisible(false);
    m_Menu->setEnabled(false);
    m_Layer->addChild(m_Menu);
}

int32_t Popup_Fail::Stage_Number()
{
    const Game_Info& info = G.Info;
    // With -1 the stage comes from a zero-based choice, so 41 shows as 42; otherwise the level is
    // shown as it is.
    return info.Get_TM_Select() != -1 ? info.Get_Level() : info.Get_Stage_Select() + 1;
}

void Popup_Fail::Callback_Heart()
{
    // Skip_Entry may call this before or after the timed run; the flag keeps the animation from
    // starting over and the banner from being shown again.
    if (Heart_Done)
        return;
    Heart_Done = 1;
    m_Avatar.Set_Visible(true);
    // The avatar's own listener loops "failure02" after it.
    if (eng::SkeletonAnimation* ch = m_Avatar.Get_CHAR())
        ch->setAnimation(0, "failure01", false);
    if (G.Banner_Fail != 0)
        m_Banner_Peckage.Set_Visible(true, 0);
}

void Popup_Fail::Callback_Menu()
{
    if (Menu_Done)
        return;
    Menu_Done = 1;
    m_Menu->setEnabled(true);
    Popup_Fade_In(m_Menu, [this] { Callback_Finish(); });
}

void Popup_Fail::Callback_Finish()
{
    // Reached from the fade or from Skip_Entry; the flag keeps the glow from being asked for
    // twice.
    if (Finish_Done)
        return;
    Finish_Done = 1;
    Popup_Glow(m_Btn_Retry, "btn_long_blue.png");
}

void Popup_Fail::Skip_Entry()
{
    // Actions stop before the opacity is written; a fade still running would overwrite the 255 on
    // a later frame.
    for (QN_Font* f : {&m_Title, &m_Caption, &m_Message}) {
        f->StopAllActions();
        f->Set_Opacity(255);
    }
    for (eng::Sprite* s : {m_Star[0], m_Star[1], m_Star[2], m_Line, m_Slot, m_Heart}) {
        // For the heart this also drops the sequence with the two timed call-backs, which is why
        // their work is done by hand below.
        s->stopAllActions();
        s->setOpacity(255);
    }
    m_Stage_Number.StopAllActions();
    // The roll may have stopped at any number on the way, so the final text is written directly.
    m_Stage_Number.Set_Num(Number_Text(Stage_Number()).c_str());
    m_Stage_Number.Set_Opacity(255);
    m_Heart_Number.StopAllActions();
    m_Heart_Number.Set_Num("-1");
    m_Heart_Number.Set_Opacity(255);
    Callback_Heart();
    // The menu's own fade may be under way: it stands at once.
    Menu_Done = 1;
    // A fade stopped here no longer reaches its call-back, so Callback_Finish is called directly
    // at the end.
    m_Menu->stopAllActions();
    m_Menu->setVisible(true);
    m_Menu->setEnabled(true);
    m_Menu->setOpacity(255);
    Callback_Finish();
}
