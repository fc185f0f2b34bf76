// The pause screen: it slides in from the left over the hidden stage while the
// music waits; its switches save at once; exit hands the stage over as lost;
// the bar at the bottom sells the super package through the purchase cycle.
#include "stage_popups/Popup_Pause.h"

#include <cstdio>

#include "board/Stage.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "core/ui/Screen_Kit.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Item_Use.h"

namespace {

// Over everything of the stage.
const int32_t POPUP_Z = 99999;

const int32_t TEXT_NO_PRICE = 38;
const int32_t TEXT_EXIT = 56;
const int32_t TEXT_CONTINUE = 57;
const int32_t TEXT_TITLE = 58;
const int32_t TEXT_PACKAGE = 350;

// The board's states in which the back key opens nothing: the shuffle, the
// end of the stage and its bonus.
const uint8_t QUIET_FROM = 7;
const uint8_t QUIET_TO = 14;

// The title's height in the panel above 0.52 of the panel: the panel's centre
// on the design width, whatever the screen.
const float TITLE_BASE = 360.f;

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";

eng::Sprite* Add_Icon(eng::Node* button, const char* frame)
{
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(frame);
    icon->setPosition(At(button, 0.5f, 0.525f));
    button->addChild(icon);
    return icon;
}

const char* Switch_Icon(const char* on, const char* off, uint8_t value)
{
    return value == 0 ? off : on;
}

} // namespace

void Popup_Pause::Init_Popup_Pause(Scene_Stage* scene)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Scene = scene;
    // Without a stage the layer would have no one to hold it.
    if (!scene)
        return;
    m_Layer = eng::Layer::create();
    m_Layer->setVisible(false);
    scene->addChild(m_Layer, POPUP_Z);
}

void Popup_Pause::Set_Visible(bool show)
{
    if (!m_Layer)
        return;
    if (!show) {
        m_Layer->setVisible(false);
        G.Music_Resume();
        if (m_Scene)
            m_Scene->Set_Hide(false);
        return;
    }
    m_Layer->setVisible(true);
    G.Music_Pause();
    if (m_Scene)
        m_Scene->Set_Hide(true);
    if (!m_Menu)
        Build();

    m_Icon_Sound->setSpriteFrame(Switch_Icon("icon_sound.png", "icon_sound_off.png", G.Option.Get_Volume_Sound()));
    m_Icon_Music->setSpriteFrame(Switch_Icon("icon_bgm.png", "icon_bgm_off.png", G.Option.Get_Volume_Music()));

    m_Title.Set_Visible(false);
    Set_Run(false);
    // A show that follows a quick close starts its slide afresh.
    m_BG->stopAllActions();
    m_Layer->stopAllActions();
    const eng::Vec2 c = G.Win_Center;
    const eng::Size panel = m_BG->getContentSize();
    Popup_Slide_In(m_BG, m_Menu, m_Layer,
                   Popup_Slide_Across(eng::Vec2(-panel.width, c.y), eng::Vec2(c.x, 0.55f * G.Win_Size.height)),
                   [this] { Callback_Appear_Box(); });
}

bool Popup_Pause::Get_Visible()
{
    return m_Layer && m_Layer->isVisible();
}

void Popup_Pause::Process(float dt)
{
    G.Purchase.Poll(this, dt);
}

void Popup_Pause::Touch_Down(const eng::Vec2&) {}

void Popup_Pause::Touch_Move(const eng::Vec2&) {}

void Popup_Pause::Touch_Up(const eng::Vec2&) {}

bool Popup_Pause::CHK_Back_Key()
{
    if (Get_Visible()) {
        Set_Visible(false);
        return true;
    }
    const uint8_t state = m_Scene ? m_Scene->Get_Stage()->Get_State() : 0;
    if (state < QUIET_FROM || state > QUIET_TO)
        Set_Visible(true);
    return true;
}

void Popup_Pause::Set_Run(bool on)
{
    if (m_Menu)
        m_Menu->setEnabled(on);
    if (m_Menu_Screen)
        m_Menu_Screen->setEnabled(on);
}

void Popup_Pause::Callback_Music(eng::Ref*)
{
    if (!m_Menu)
        return;
    // The music stays paused until the popup closes.
    G.Press_Switch(_G::SWITCH_MUSIC, m_Icon_Music, false);
}

void Popup_Pause::Callback_Sound(eng::Ref*)
{
    if (!m_Menu)
        return;
    G.Press_Switch(_G::SWITCH_SOUND, m_Icon_Sound, false);
}

void Popup_Pause::Callback_Exit(eng::Ref*)
{
    if (!m_Menu)
        return;
    G.Sound_Play(SOUND_BUTTON, false);
    // The music stays paused and the stage hidden behind the result.
    m_Layer->setVisible(false);
    Set_Run(false);
    if (m_Scene)
        m_Scene->Set_UI(4);
}

void Popup_Pause::Callback_Continue(eng::Ref*)
{
    G.Sound_Play(SOUND_BUTTON, false);
    Set_Visible(false);
}

void Popup_Pause::Callback_Share(eng::Ref*)
{
    G.Sound_Play(SOUND_BUTTON, false);
    Share_View();
}

void Popup_Pause::Callback_Package(eng::Ref*)
{
    G.Sound_Play(SOUND_BUTTON, false);
    // One purchase at a time: nothing while one waits for the store; past its
    // wait the cycle refuses a new one and says so.
    if (G.Purchase.Is_Waiting())
        return;
    Set_Run(false);
    if (!G.Purchase.Start(this, PRODUCT_SUPER_PACKAGE,
                          [this](int product, Purchase_Answer answer) { Purchase_Heard(product, answer); }))
        Set_Run(true);
}

void Popup_Pause::Callback_Appear_Box()
{
    m_Title.Set_Visible(true);
    Set_Run(true);
}

void Popup_Pause::Build()
{
    const eng::Vec2 c = G.Win_Center;
    m_BG = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    m_BG->setPosition(c);
    m_BG->setOpacity(0);
    m_Layer->addChild(m_BG);
    const eng::Size panel = m_BG->getContentSize();
    const float w = panel.width;
    const float h = panel.height;

    eng::Sprite* face = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    face->setPosition(0.5f * w, 0.5f * h);
    face->setScale(0.8f);
    m_BG->addChild(face);
    eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("popup_large_line.png");
    line->setPosition(0.5f * w, 0.6f * h);
    m_BG->addChild(line);

    m_Title.Init_QN_Font(m_BG, G.Text.Get_Text(TEXT_TITLE), 36.f);
    m_Title.Set_Position(eng::Vec2(0.5f * w, TITLE_BASE + 0.52f * h));

    eng::MenuItemSprite* exit = Picture_Button("btn_short_green.png", [this](eng::Ref* s) { Callback_Exit(s); });
    exit->setPosition(0.5f * w, 0.45f * h);
    const eng::Size eb = exit->getContentSize();
    m_Font_Exit.Init_QN_Font(exit, G.Text.Get_Text(TEXT_EXIT), 36.f);
    m_Font_Exit.Set_Position(At(exit, 0.5f, 0.525f));
    eng::MenuItemSprite* go = Picture_Button("btn_short_blue.png", [this](eng::Ref* s) { Callback_Continue(s); });
    go->setPosition(0.5f * w, 0.28f * h);
    m_Font_Continue.Init_QN_Font(go, G.Text.Get_Text(TEXT_CONTINUE), 36.f);
    m_Font_Continue.Set_Position(At(go, 0.5f, 0.525f));

    // The two switches span the exit button's width.
    eng::MenuItemSprite* sound = Picture_Button("btn_circle_green.png", [this](eng::Ref* s) { Callback_Sound(s); });
    sound->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    sound->setPosition(0.5f * w - 0.5f * eb.width, 0.73f * h);
    m_Icon_Sound = Add_Icon(sound, "icon_sound.png");
    eng::MenuItemSprite* music = Picture_Button("btn_circle_green.png", [this](eng::Ref* s) { Callback_Music(s); });
    music->setAnchorPoint(eng::Vec2(1.f, 0.5f));
    music->setPosition(0.5f * w + 0.5f * eb.width, 0.73f * h);
    m_Icon_Music = Add_Icon(music, "icon_bgm.png");

    m_Menu = Ex_Menu::create(music, sound, exit, go, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu->setPosition(0.f, 0.f);
    m_BG->addChild(m_Menu);

    Build_Package(c.x);
}

void Popup_Pause::Build_Package(float cx)
{
    const eng::Size win = G.Win_Size;
    eng::MenuItemSprite* share = Picture_Button("btn_share.png", [this](eng::Ref* s) { Callback_Share(s); });
    const eng::Size ss = share->getContentSize();
    share->setPosition(win.width - 0.7f * ss.width, win.height - 0.7f * ss.height);

    eng::MenuItemSprite* bar = Picture_Button("bar_super.png", [this](eng::Ref* s) { Callback_Package(s); });
    const eng::Size bs = bar->getContentSize();
    bar->setPosition(cx, 0.7f * bs.height);
    m_Font_Package.Init_QN_Font(bar, G.Text.Get_Text(TEXT_PACKAGE), 30.f);
    m_Font_Package.Set_Basic_Width(260.f);
    m_Font_Package.Set_String(G.Text.Get_Text(TEXT_PACKAGE));
    m_Font_Package.Set_AnchorPoint(eng::Vec2(0.f, 1.f));
    m_Font_Package.Set_HorizontalAlignment(eng::TextHAlignment::LEFT);
    m_Font_Package.Set_Position(At(bar, 0.18f, 0.87f));

    const char* price = G.IAB_Price[PRODUCT_SUPER_PACKAGE];
    m_Font_Price.Init_QN_Font(bar, price[0] != '\0' ? price : G.Text.Get_Text(TEXT_NO_PRICE), 28.f);
    m_Font_Price.Set_AnchorPoint(eng::Vec2(1.f, 0.f));
    m_Font_Price.Set_Position(At(bar, 0.95f, 0.12f));

    const int32_t bonus = Super_Package_Bonus(G.Gold_Bonus_Percent);
    if (bonus > 0) {
        char text[16];
        std::snprintf(text, sizeof(text), "+%d", bonus);
        m_Font_Bonus.Init_QN_Font(bar, text, 26.f);
        m_Font_Bonus.Set_Color(2);
        m_Font_Bonus.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
        m_Font_Bonus.Set_Position(At(bar, 0.39f, 0.545f));
        m_Font_Bonus.Blink();
    }

    m_Menu_Screen = Ex_Menu::create(share, bar, nullptr);
    m_Menu_Screen->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu_Screen->setPosition(0.f, 0.f);
    m_Layer->addChild(m_Menu_Screen);
}

void Popup_Pause::Purchase_Heard(int product, Purchase_Answer answer)
{
    // Granted already when it succeeded: the hammer counts show the new ones.
    if (answer == Purchase_Answer::Granted && product == PRODUCT_SUPER_PACKAGE && m_Scene) {
        Popup_Item_Use* hammers = m_Scene->Get_Popup_Item_Use();
        for (int32_t i = 0; i < 3; ++i)
            hammers->Update_Item(i);
    }
    Set_Run(true);
}
