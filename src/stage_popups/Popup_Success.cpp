// The stage-clear screen: the reward of the first show (20 gold, times the
// streak, times the box's gold result, once more for a reward ad), the
// chapter's costume parts, the timed entry and its skip tap, share, and next
// with the review offer.
#include "stage_popups/Popup_Success.h"

#include <string>
#include <vector>

#include "core/Game_Info.h"
#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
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
#include "story/SceneStory.h"

namespace {

// Over everything of the stage.
const int32_t POPUP_Z = 99999;

const int32_t TEXT_SCORE = 36;
const int32_t TEXT_NEXT = 64;
const int32_t TEXT_STAGE = 107;
const int32_t TEXT_AD = 112;
const int32_t TEXT_TITLE = 114;
const int32_t TEXT_STARS = 164;
const int32_t TEXT_COSTUME = 282;

const int32_t BUTTON_TAG = 100;
const int32_t STAR_Z = 100;
const int32_t AVATAR_Z = 1001;
const int32_t GOLD_NUMBER_Z = 1000;
const int32_t BOX_PICTURE_Z = 10000;
// The title's slide, stopped alone by the skip: its neon keeps running.
const int32_t TITLE_MOVE_TAG = 7;

// Taken from Game_Info, so the figures shown here stay the ones the stage's reward is counted
// with.
const int32_t BASE_REWARD = Game_Info::Won_Reward::BASE_GOLD;
const int32_t BOX_GOLD_SMALL = Game_Info::Won_Reward::BOX_GOLD_SMALL;
const int32_t BOX_GOLD_BIG = Game_Info::Won_Reward::BOX_GOLD_BIG;
// The last main stage: after it the story of the time machine.
const int32_t LAST_STAGE = 500;
// Reward ids that stand for no costume part: Build_Slots gives each a fixed icon before it looks
// at the part's record.
const int32_t SPECIAL_TIMETRIP = 10000;
const int32_t SPECIAL_SKILL = 20000;

// Seconds from the show.
const float STAR_AT = 0.45f;
// The three stars set off at 0.45, 0.65 and 0.85 seconds.
const float STAR_STEP = 0.2f;
const float STAGE_AT = 1.5f;
const float SCORE_AT = 2.0f;
const float STARS_CAPTION_AT = 2.4f;
const float SLOTS_AT = 2.6f;
const float FADE = 0.2f;
// Counted from the moment the gold begins to roll. The box picture needs 1 + 0.2 + 0.15 + 0.1 =
// 1.45 seconds, so it is gone before the buttons come.
const float MENU_AFTER = 2.3f;

const char* const STREAK_ANIMATION = "winning_streak_01";

// The slots come in from the left, past their place and back.
eng::ActionInterval* Slot_Slide(float c, float y)
{
    Popup_Slide slide;
    slide.Over = eng::Vec2(c - 35.f, y);
    slide.Back = eng::Vec2(c + 10.f, y);
    // Skip_Entry sets the slots to this same x, c - 5. Change both together, or a skipped entry
    // ends in a different place.
    slide.Rest = eng::Vec2(c - 5.f, y);
    slide.Time[0] = 0.15f;
    slide.Time[1] = 0.1f;
    slide.Time[2] = 0.1f;
    slide.First = Popup_Slide::Ease::None;
    return Popup_Slide_Legs(slide);
}

bool Is_Review_Stage(int32_t stage)
{
    // An empty list offers no review at any stage, and a stage listed twice changes nothing.
    for (int32_t s : G.Edit.Review_Stage)
        if (s == stage)
            return true;
    return false;
}

} // namespace

void Popup_Success::Init_Popup_Success(Scene_Stage* scene)
{
    // Makes just the two hidden layers, the review popup and the avatar. The panel waits for the
    // first show, because it reads the stage's result while it is built.
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Scene = scene;
    m_Layer = eng::Layer::create();
    m_Layer->setVisible(false);
    // A layer of its own beside m_Layer: Set_Hide hides m_Layer while the review shows, and a
    // review placed inside it would vanish too.
    m_Review_Layer = eng::Layer::create();
    m_Review_Layer->setVisible(false);
    if (scene) {
        scene->addChild(m_Layer, POPUP_Z);
        scene->addChild(m_Review_Layer, POPUP_Z);
    }
    m_Booster_Bonus = 0;
    Once_Box = 0;
    m_Popup_Review.Init_Popup_Review(this, m_Review_Layer);

    m_Avatar.Init_Avatar_Character(m_Layer, eng::Vec2(-50.f, 0.f), 3, nullptr);
    m_Avatar.Set_Visible(false);
    m_Avatar.Set_Z(AVATAR_Z);
    m_Avatar.Set_Parts();
    // On narrow screens the avatar moves further left. At a half width of 430 the formula gives
    // 430 - 480 = -50, the x set above, so there is no jump at the limit. A screen 720 wide gives
    // 360 - 480 = -120.
    const float half = 0.5f * G.Win_Size.width;
    if (half < 430.f)
        m_Avatar.Set_Pos(eng::Vec2(half - 480.f, 0.f));
}

void Popup_Success::Set_Visible(bool show)
{
    if (!m_Layer)
        return;
    if (!show) {
        // The stage hides every result popup at each hand-off: only one that
        // shows gives the display back.
        const bool was = m_Layer->isVisible();
        m_Layer->setVisible(false);
        m_Review_Layer->setVisible(false);
        if (was && m_Scene)
            m_Scene->Set_Hide(false);
        m_Avatar.Set_Visible(false);
        return;
    }
    AD_Pending = 0;
    G.Sound_Play("SOUND_STAGE_WIN.wav", false);
    G.Info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_WON);
    Skip = 0;
    if (m_Scene)
        m_Scene->Set_Hide(true);
    m_Layer->setVisible(true);
    m_Review_Layer->setVisible(true);
    // m_BG is null until the panel is built, so the rewards are granted and the entry is started
    // by the first show alone. A later show brings the same panel back.
    if (!m_BG)
        Grant_Rewards();
    m_Avatar.Set_Visible(false);
}

bool Popup_Success::Get_Visible()
{
    return m_Layer && m_Layer->isVisible();
}

void Popup_Success::Set_Hide(bool hide)
{
    // m_BG is made before the menu in the same build, so a set m_BG also vouches for m_Menu here.
    if (!m_BG)
        return;
    m_BG->setVisible(!hide);
    m_Layer->setVisible(!hide);
    m_Menu->setEnabled(!hide);
}

void Popup_Success::Process(float dt)
{
    // The numbers roll from here, so the owner has to call this each frame. The ad's answer is
    // polled just while this popup has an ad out.
    m_Num_Stage.Process(dt);
    m_Num_Score.Process(dt);
    m_Num_Star.Process(dt);
    m_Num_Gold.Process(dt);
    if (!AD_Pending)
        return;
    const Reward_AD_Wait::Answer answer = m_AD_Wait.Poll(dt);
    if (answer != Reward_AD_Wait::Answer::Waiting)
        AD_Answered(answer == Reward_AD_Wait::Answer::Granted);
}

void Popup_Success::Touch_Down(const eng::Vec2& p)
{
    if (!m_BG || !m_Layer->isVisible() || !Touch_On)
        return;
    // The tap that skips the entry is no press of an ad button it brings out.
    const bool ad_shown = m_AD_Button->isVisible();
    // One tap finishes the whole entry. Skip then stays 1, and later taps go on to the ad button
    // alone.
    if (m_BG->isVisible() && Skip == 0)
        Skip_Entry();
    if (!ad_shown || !m_AD_Button->isVisible())
        return;
    // The ad button is a child of the gold slot, so its box is in the slot's coordinates and the
    // touch has to be converted into them.
    if (!m_AD_Button->getBoundingBox().containsPoint(m_Slot_Gold->convertToNodeSpace(p)))
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    // Asked again at the press, because the connection or the ad may have gone since the button
    // appeared. The button then stays for another try.
    if (!isOnlineJNI() || !isRewardADReadyJNI())
        return;
    // From here until AD_Answered both the menu and the touches are off. AD_Pending makes Process
    // poll for the answer that turns them on again.
    AD_Pending = 1;
    m_AD_Wait.Start();
    m_Menu->setEnabled(false);
    Touch_On = 0;
    showRewardADJNI();
    m_AD_Button->setVisible(false);
}

bool Popup_Success::CHK_Back_Key()
{
    if (m_Popup_Review.CHK_Back_Key())
        return true;
    if (!Get_Visible())
        return false;
    // Works like the next button, even while the entry still plays. Grant_Rewards has saved its
    // rewards by then, so leaving early does not lose them.
    Callback_Next(nullptr);
    return true;
}

void Popup_Success::Set_CHK_Booster_Bonus(int32_t v)
{
    // Read by Skip_Entry, where 1 brings the box's bonus forward. Init sets it to 0, so a value
    // has to be given after Init.
    m_Booster_Bonus = v;
}

void Popup_Success::Set_Reward_Avatar(int32_t first, int32_t second)
{
    // Has to be set before the first show, because Build_Slots reads the ids once. A first id of 0
    // means no costume reward, whatever the second one is.
    Reward_Avatar[0] = first;
    Reward_Avatar[1] = second;
}

void Popup_Success::Callback_Share(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Share_View();
}

void Popup_Success::Callback_Next(eng::Ref*)
{
    // Set once a scene change has succeeded, so another press or back key does not start a second
    // one.
    if (Left)
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Game_Info& info = G.Info;
    // On a review stage the first press opens the review and stays. Review_Offered lets the next
    // press through to the scene change, whether the player rated or closed it.
    if (!Review_Offered && info.Get_Review() == 0 && Is_Review_Stage(info.Get_Stage_Select())) {
        Review_Offered = 1;
        m_Popup_Review.Set_Visible(true);
        Cloud_Batch batch;
        batch.Add("Save_Count", info.Get_Save_Count());
        batch.Add("Review", info.Get_Review());
        return;
    }
    Cloud_Batch batch;
    batch.Add("Save_Count", info.Get_Save_Count());
    batch.Add("Stage", info.Get_Stage());
    batch.Add("Stage_Select", info.Get_Stage_Select());
    batch.Close();
    if (m_Menu)
        m_Menu->setEnabled(false);
    g_Stage = 1;
    bool left;
    if (info.Get_Stage_Select() == LAST_STAGE) {
        G.Story_Index = 5;
        // Any value but -1 here makes Start_Entry and Skip_Entry show the level instead of the
        // selected stage, so the saved choice matters beyond the story scene.
        info.Set_TM_Select(4);
        info.Save_Level();
        left = Scene_Replace(new SceneStory());
    } else {
        left = Scene_Replace(New_Zeroed<Scene_Main>());
    }
    if (left) {
        Left = 1;
        return;
    }
    // Nothing to go to: the popup stays, and next may be pressed again.
    eng::log(eng::LogLevel::Error, "the scene after the won stage could not be built; the stage stays");
    if (m_Menu)
        m_Menu->setEnabled(true);
}

void Popup_Success::Grant_Rewards()
{
    Game_Info& info = G.Info;
    info.Set_GP_Appear(info.Get_GP_Appear() + 1);
    info.Save_GP_Appear();
    // The stage's end granted the gold already; the popup counts it up.
    const Game_Info::Won_Reward& won = info.Get_Won_Reward();
    // The gold count passes through three values of the reward. With a Gold_Base of 20, a
    // Gold_Streak of 60 and a final Gold of 300, the slot opens at 20, rolls to 60 in
    // Callback_Finish and to 300 in Callback_Box_Bonus.
    info.Set_Gold_Count(won.Gold_Base);
    const int32_t progress = info.Get_Stage();
    if (progress == 200 || progress == 300 || progress == 400) {
        // Progress 200, 300 and 400 give the records 0, 1 and 2. A missing record grants no parts,
        // and the popup goes on.
        if (const CR_Reward_Info* record = info.Get_CR_REWARD_INFO(progress / 100 - 2)) {
            info.Add_Parts(record->Part_ID[0]);
            info.Add_Parts(record->Part_ID[1]);
            info.Save_Parts();
        }
    }
    // The batch with the gold before the reward: the full save below carries the new gold.
    Gold_Batch(won.Gold_Before);
    Build_Panel();
    // Set after the build but before any step of the entry runs, so Callback_Finish finds the
    // streak's amount.
    info.Set_Gold_Count(won.Gold_Streak);
    // Raised after the panel is built, so Build_Slots has asked for the streak's frame before this
    // win is counted.
    info.Set_Victory_Combo_Bonus(info.Get_Victory_Combo_Bonus() + 1);
    info.Save(true, true);
}

void Popup_Success::Build_Panel()
{
    const eng::Size win = G.Win_Size;
    // The left column starts at 8% of the width, and the rows hang at fixed distances below y0. A
    // screen of 720 by 1280 gives c = 57.6 and y0 = 1088, which puts the stage caption at y 998.
    const float c = 0.08f * win.width;
    const float y0 = 0.85f * win.height;

    m_BG = eng::Sprite::create();
    m_BG->setContentSize(win);
    m_BG->setPosition(G.Win_Center);
    m_Layer->addChild(m_BG);
    eng::Sprite* picture = eng::Sprite::create("result_bg.png");
    picture->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    picture->setPosition(-5.f, 0.5f * win.height);
    // A height of 0 would divide by zero, so such a picture keeps its scale. Otherwise it becomes
    // a tenth taller than the screen: at 1280 a picture of 1000 is scaled by 1.408.
    const float ph = picture->getContentSize().height;
    if (ph > 0.f)
        picture->setScale(win.height / ph * 1.1f);
    m_BG->addChild(picture);

    m_Title.Init_QN_Font(m_Layer, G.Text.Get_Text(TEXT_TITLE), 50.f);
    m_Title.Set_Color(2);
    m_Title.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
    // With its left edge on the screen's right border the title starts just out of sight.
    // Start_Entry slides it in.
    m_Title.Set_Position(eng::Vec2(win.width, 0.91f * win.height));
    m_Title.NeonSign();

    // One star for each star of this stage, flying in from three corners.
    const float star_w = eng::Sprite::createWithSpriteFrameName("icon_star_dis.png")->getContentSize().width;
    const eng::Vec2 from[3] = {eng::Vec2(0.15f * win.width, 0.2f * win.height),
                               eng::Vec2(0.5f * win.width, 0.25f * win.height),
                               eng::Vec2(0.85f * win.width, 0.3f * win.height)};
    // Capped at three, the size of the star arrays.
    const int stars = G.Info.Get_Star_Count() > 3 ? 3 : G.Info.Get_Star_Count();
    for (int i = 0; i < 3; ++i) {
        // Targets are set for all three places, but m_Star stays null for a star not won, and the
        // later loops skip it. With c = 57.6 and a star 100 wide the centres are 97.6, 197.6 and
        // 297.6.
        m_Star_Target[i] = eng::Vec2(c - 10.f + (i + 0.5f) * star_w, y0);
        if (i >= stars)
            continue;
        m_Star[i] = eng::Sprite::createWithSpriteFrameName("icon_star.png");
        m_Star[i]->setPosition(from[i]);
        m_Star[i]->setScale(8.f);
        m_Star[i]->setOpacity(0);
        m_Layer->addChild(m_Star[i], STAR_Z);
    }

    for (float y : {y0 - 50.f, y0 - 265.f}) {
        eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("line_w.png");
        line->setAnchorPoint(eng::Vec2(0.f, 1.f));
        line->setPosition(0.f, y);
        m_Layer->addChild(line);
    }

    struct Row
    {
        QN_Font* Caption;
        int32_t Text;
        float Y;
        SPR_Number* Number;
    } rows[] = {{&m_Caption_Stage, TEXT_STAGE, y0 - 90.f, &m_Num_Stage},
                {&m_Caption_Score, TEXT_SCORE, y0 - 195.f, &m_Num_Score},
                {&m_Caption_Star, TEXT_STARS, y0 - 305.f, nullptr}};
    for (const Row& r : rows) {
        r.Caption->Init_QN_Font(m_Layer, G.Text.Get_Text(r.Text), 36.f);
        r.Caption->Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
        r.Caption->Set_Position(eng::Vec2(c, r.Y));
        r.Caption->Set_Opacity(0);
        // The star row has just a caption: its count stands in the star slot below.
        if (!r.Number)
            continue;
        r.Number->Init_SPR_Number(m_Layer, 1);
        r.Number->Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
        r.Number->Set_Position(c, r.Y - 0.92f * r.Caption->Get_ContentSize().height);
        r.Number->Set_Num("0");
        r.Number->Set_Opacity(0);
        r.Number->Set_Visible(true);
    }

    Build_Slots(c, y0);
    Build_Buttons();
    // Comes last, because it runs actions on the stars, captions and slots made above.
    Start_Entry(c, y0);
}

void Popup_Success::Build_Slots(float c, float y0)
{
    auto slot = [this, c](float y) {
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName("slot_item.png");
        s->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        // Starts 145 to the left of its resting place. Slot_Slide brings it in after the delay.
        s->setPosition(c - 150.f, y);
        m_Layer->addChild(s);
        return s;
    };
    auto icon = [](eng::Sprite* s, const char* frame, float scale) {
        eng::Sprite* i = eng::Sprite::createWithSpriteFrameName(frame);
        i->setPosition(At(s, 0.5f, 0.5f));
        i->setScale(scale);
        s->addChild(i);
    };
    auto number = [](SPR_Number& n, eng::Sprite* s, const char* text) {
        n.Init_SPR_Number(s, 1);
        // Anchored at the lower right, so a number that gains digits grows to the left and stays
        // inside the slot.
        n.Set_AnchorPoint(eng::Vec2(1.f, 0.f));
        n.Set_Position(At(s, 0.85f, 0.15f));
        n.Set_Num(text);
        n.Set_Visible(true);
    };

    m_Slot_Star = slot(y0 - 385.f);
    icon(m_Slot_Star, "icon_star.png", 1.f);
    number(m_Num_Star, m_Slot_Star, "0");

    m_Slot_Gold = slot(y0 - 485.f);
    icon(m_Slot_Gold, "item_gold_front.png", 0.6f);
    number(m_Num_Gold, m_Slot_Gold, Number_Text(BASE_REWARD).c_str());
    // The order inside the gold slot: the streak animation at 100, the digits at 1000 and the box
    // picture at 10000 over both.
    m_Num_Gold.Set_ZOrder(GOLD_NUMBER_Z);
    m_Num_Gold.Set_Rolling_Sound(true);
    if (G.Info.Get_VCB_Frame()) {
        m_Streak = eng::SkeletonAnimation::createWithJsonFile("winning_streak.json", "winning_streak.atlas");
        // Without the animation m_Streak stays null, and Run_Gold_Sequence leaves out the crown
        // and its waiting time.
        if (m_Streak) {
            m_Streak->setPosition(At(m_Slot_Gold, 0.5f, 0.5f));
            m_Streak->setVisible(false);
            m_Slot_Gold->addChild(m_Streak, STAR_Z);
        }
    }

    m_AD_Button = eng::Sprite::createWithSpriteFrameName("img_gift_ad.png");
    m_AD_Button->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    m_AD_Button->setPosition(At(m_Slot_Gold, 1.1f, 0.5f));
    m_AD_Button->setScale(0.5f);
    // Stays hidden until Callback_Finish finds an ad ready. The pulse below repeats each second,
    // 0.7 up and 0.3 down.
    m_AD_Button->setVisible(false);
    m_AD_Button->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.7f, 0.52f), eng::ScaleTo::create(0.3f, 0.49f), nullptr)));
    eng::Label* words = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_AD), "Arial", 72.f);
    words->setAnchorPoint(eng::Vec2(0.f, 0.f));
    words->setPosition(0.75f * m_AD_Button->getContentSize().width, 0.f);
    m_AD_Button->addChild(words);
    m_Slot_Gold->addChild(m_AD_Button);

    if (Reward_Avatar[0] == 0)
        return;
    const float ys[2] = {y0 - 585.f, y0 - 685.f};
    for (int i = 0; i < 2; ++i) {
        m_Slot_Avatar[i] = slot(ys[i]);
        // The special ids are checked before the part's record. An id that matches neither leaves
        // the slot empty.
        const int32_t id = Reward_Avatar[i];
        const Part_Info* part = G.Info.Get_PART_INFO(id);
        const char* frame = id == SPECIAL_TIMETRIP ? "icon_timetrip_big.png"
                            : id == SPECIAL_SKILL  ? "icon_b_skill.png"
                            : part                 ? part->Icon_Name
                                                   : nullptr;
        if (frame)
            icon(m_Slot_Avatar[i], frame, 0.6f);
    }
}

void Popup_Success::Build_Buttons()
{
    const eng::Size win = G.Win_Size;
    m_Share = Picture_Button("btn_share.png", [this](eng::Ref* s) { Callback_Share(s); });
    m_Share->setTag(BUTTON_TAG);
    const eng::Size ss = m_Share->getContentSize();
    // A centre 0.7 of the button's size from the edges leaves a margin of 0.2: a button 100 wide
    // ends 20 inside the screen.
    m_Share->setPosition(win.width - 0.7f * ss.width, win.height - 0.7f * ss.height);
    m_Share->setVisible(false);

    m_Next = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Next(s); });
    m_Next->setTag(BUTTON_TAG);
    const eng::Size ns = m_Next->getContentSize();
    eng::Label* words = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_NEXT), "Arial", 36.f);
    words->setPosition(At(m_Next, 0.5f, 0.525f));
    m_Next->addChild(words, 10);
    m_Next->setPosition(G.Win_Center.x, ns.height);
    m_Next->setVisible(false);
    // Disabled until Callback_Finish_Glow, so a tap during the fade-in does not leave the stage.
    m_Next->setEnabled(false);

    m_Menu = Ex_Menu::create(m_Share, m_Next, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu->setPosition(0.f, 0.f);
    m_Layer->addChild(m_Menu);

    m_Caption_Avatar.Init_QN_Font(m_Layer, G.Text.Get_Text(TEXT_COSTUME), 30.f);
    m_Caption_Avatar.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);
    m_Caption_Avatar.Set_AnchorPoint(eng::Vec2(0.5f, 0.f));
    m_Caption_Avatar.Set_Position(eng::Vec2(m_Next->getPositionX(), m_Next->getPositionY() + 0.5f * ns.height));
    m_Caption_Avatar.NeonSign();
    m_Caption_Avatar.Set_Visible(false);
}

void Popup_Success::Start_Entry(float c, float y0)
{
    const eng::Vec2 title(c, 0.91f * G.Win_Size.height);
    // The title is made of two labels, and each needs an action of its own, since one action
    // cannot run on two nodes.
    for (eng::Label* l : {m_Title.Back_Label, m_Title.Front_Label}) {
        if (!l)
            continue;
        eng::Action* move = eng::MoveTo::create(0.15f, title);
        move->setTag(TITLE_MOVE_TAG);
        l->runAction(move);
    }

    for (int i = 0; i < 3; ++i) {
        if (!m_Star[i])
            continue;
        // The delay is followed by the longest part of the spawn, 0.37 seconds. The first star
        // thus lands at 0.45 + 0.37 = 0.82, swells for 0.1 and sounds at 0.92.
        m_Star[i]->runAction(eng::Sequence::create(
            eng::DelayTime::create(STAR_AT + STAR_STEP * i),
            eng::Spawn::create(eng::FadeIn::create(0.15f), eng::EaseIn::create(eng::ScaleTo::create(0.37f, 1.f), 1.5f),
                               eng::EaseIn::create(eng::MoveTo::create(0.37f, m_Star_Target[i]), 1.5f), nullptr),
            eng::ScaleTo::create(0.1f, 1.2f),
            eng::CallFunc::create([] { G.Sound_Play("SOUND_RESULT_STAR.wav", false); }),
            eng::ScaleTo::create(0.08f, 0.9f), eng::ScaleTo::create(0.06f, 1.1f), eng::ScaleTo::create(0.04f, 1.f),
            nullptr));
    }

    Game_Info& info = G.Info;
    // A TM selection of -1 means a main stage was played. Skip_Entry makes the same choice, and
    // the two have to agree or a skip would change the number.
    const int32_t stage = info.Get_TM_Select() != -1 ? info.Get_Level() : info.Get_Stage_Select();
    m_Caption_Stage.Fade_To(STAGE_AT, FADE, 255);
    m_Num_Stage.Fade_To(STAGE_AT, FADE, 255, stage);
    m_Caption_Score.Fade_To(SCORE_AT, FADE, 255);
    m_Num_Score.Fade_To(SCORE_AT, FADE, 255, m_Scene ? m_Scene->Get_Score() : 0);
    m_Caption_Star.Fade_To(STARS_CAPTION_AT, FADE, 255);

    const int32_t stars = info.Get_Star_Count();
    m_Slot_Star->runAction(eng::Sequence::create(
        eng::DelayTime::create(SLOTS_AT), Slot_Slide(c, y0 - 385.f),
        eng::CallFunc::create([this, stars] { m_Num_Star.Set_Num_Goal(Number_Text(stars).c_str()); }), nullptr));
    Run_Gold_Sequence(c, y0 - 485.f);
    for (eng::Sprite* s : m_Slot_Avatar)
        if (s)
            s->runAction(
                eng::Sequence::create(eng::DelayTime::create(SLOTS_AT), Slot_Slide(c, s->getPositionY()), nullptr));
}

void Popup_Success::Run_Gold_Sequence(float c, float y)
{
    // A list, because the crown's two steps are there just with a streak. Finish has to come
    // before the box: it rolls to the streak's gold, and the box then raises the count that
    // Gold_Shown() reads.
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::DelayTime::create(SLOTS_AT));
    steps.push_back(Slot_Slide(c, y));
    if (m_Streak) {
        steps.push_back(eng::CallFunc::create([this] { Callback_Crown(); }));
        steps.push_back(eng::DelayTime::create(m_Streak->getAnimationDuration(STREAK_ANIMATION)));
    }
    steps.push_back(eng::CallFunc::create([this] { Callback_Finish(); }));
    steps.push_back(eng::CallFunc::create([this] { Callback_Box_Bonus(); }));
    steps.push_back(eng::DelayTime::create(MENU_AFTER));
    steps.push_back(eng::CallFunc::create([this] { Callback_Menu(); }));
    m_Slot_Gold->runAction(eng::Sequence::create(steps));
}

void Popup_Success::Callback_Crown()
{
    if (!m_Streak)
        return;
    // Being visible also tells Skip_Entry that the crown has had its turn.
    m_Streak->setVisible(true);
    m_Streak->setAnimation(0, STREAK_ANIMATION, false);
    G.Sound_Play("SOUND_BLOCK_CHANGE_BOMB.wav", false);
}

void Popup_Success::Callback_Finish()
{
    // Reached from the gold sequence and from Skip_Entry. When the skip comes after the sequence
    // has passed this step, the flag keeps it from running twice.
    if (Once_Finish)
        return;
    Once_Finish = 1;
    m_Num_Gold.Set_Num_Goal(Number_Text(Gold_Shown()).c_str());
    m_Avatar.Set_Visible(true);
    // The avatar's own listener loops "success02" after it.
    if (eng::SkeletonAnimation* ch = m_Avatar.Get_CHAR())
        ch->setAnimation(0, "success01", false);
    if (isOnlineJNI() && isRewardADReadyJNI())
        m_AD_Button->setVisible(true);
}

void Popup_Success::Callback_Box_Bonus()
{
    const int32_t result = G.Info.Get_Random_Booster_Select();
    // Any other result of the box is no gold bonus and leaves the count alone.
    if (Once_Box || (result != BOX_GOLD_SMALL && result != BOX_GOLD_BIG))
        return;
    Once_Box = 1;
    m_Booster_Bonus = 0;
    // The stage's end granted the box's bonus with the rest: it shows now.
    const bool small = result == BOX_GOLD_SMALL;
    // The count changes at once, while the digits follow when the picture has shrunk, 1 + 0.2 +
    // 0.15 = 1.35 seconds later.
    G.Info.Set_Gold_Count(G.Info.Get_Won_Reward().Gold);

    eng::Sprite* picture =
        eng::Sprite::createWithSpriteFrameName(small ? "block_gold_5_time.png" : "block_gold_10_time.png");
    picture->setPosition(At(m_Slot_Gold, 0.5f, 0.5f));
    picture->setScale(3.f);
    picture->setVisible(false);
    m_Slot_Gold->addChild(picture, BOX_PICTURE_Z);
    picture->runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::Show::create(),
                                             eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.15f, 1.f),
                                             eng::CallFunc::create([this] {
                                                 G.Sound_Play("SOUND_LEVELUP.wav", false);
                                                 // Gold_Shown() is read at this moment, not when the
                                                 // action is made, so a doubling by an ad in between
                                                 // is included.
                                                 m_Num_Gold.Set_Num_Goal(Number_Text(Gold_Shown()).c_str());
                                             }),
                                             eng::DelayTime::create(0.1f), eng::Hide::create(), nullptr));
}

void Popup_Success::Callback_Menu()
{
    if (Once_Menu)
        return;
    Once_Menu = 1;
    m_Share->setVisible(true);
    // The button becomes usable in the callback at the end of the fade, not here.
    Popup_Fade_In(m_Next, [this] { Callback_Finish_Glow(); });
}

void Popup_Success::Callback_Finish_Glow()
{
    if (Once_Glow)
        return;
    Once_Glow = 1;
    m_Next->setEnabled(true);
    Popup_Glow(m_Next, "btn_long_blue.png");
    if (Reward_Avatar[0] != 0)
        m_Caption_Avatar.Set_Visible(true);
}

void Popup_Success::Skip_Entry()
{
    Skip = 1;
    for (int i = 0; i < 3; ++i) {
        if (!m_Star[i])
            continue;
        // Stopped before the final values are set, because a running action would overwrite them
        // in the next frame.
        m_Star[i]->stopAllActions();
        m_Star[i]->setOpacity(255);
        m_Star[i]->setScale(1.f);
        m_Star[i]->setPosition(m_Star_Target[i]);
    }
    const float c = 0.08f * G.Win_Size.width;
    for (eng::Label* l : {m_Title.Back_Label, m_Title.Front_Label})
        if (l)
            l->stopActionByTag(TITLE_MOVE_TAG);
    m_Title.Set_Position(eng::Vec2(c, 0.91f * G.Win_Size.height));
    for (QN_Font* caption : {&m_Caption_Stage, &m_Caption_Score, &m_Caption_Star}) {
        caption->StopAllActions();
        caption->Set_Opacity(255);
    }
    Game_Info& info = G.Info;
    const int32_t stage = info.Get_TM_Select() != -1 ? info.Get_Level() : info.Get_Stage_Select();
    m_Num_Stage.Stop_Action_Num();
    m_Num_Stage.Set_Num(Number_Text(stage).c_str());
    m_Num_Score.Stop_Action_Num();
    m_Num_Score.Set_Num(Number_Text(m_Scene ? m_Scene->Get_Score() : 0).c_str());
    for (eng::Sprite* s : {m_Slot_Star, m_Slot_Gold, m_Slot_Avatar[0], m_Slot_Avatar[1]}) {
        if (!s)
            continue;
        // This also ends the gold sequence on m_Slot_Gold with the steps it has left. The direct
        // calls below make up for them: Callback_Finish, Callback_Menu, the box and the crown.
        s->stopAllActions();
        s->setPositionX(c - 5.f);
    }
    m_Num_Star.Set_Num(Number_Text(info.Get_Star_Count()).c_str());
    Callback_Finish();
    Callback_Menu();
    // Has to come before the gold's final Set_Num below, since it raises the count which that line
    // shows.
    if (m_Booster_Bonus == 1)
        Callback_Box_Bonus();
    // At its final value at once, the box's bonus included.
    m_Num_Gold.Set_Num(Number_Text(Gold_Shown()).c_str());
    if (Reward_Avatar[0] != 0)
        m_Caption_Avatar.Set_Visible(true);
    // A crown that is already visible was started by the sequence and is not played again.
    if (m_Streak && !m_Streak->isVisible()) {
        m_Streak->setVisible(true);
        m_Streak->setAnimation(0, STREAK_ANIMATION, false);
    }
}

int32_t Popup_Success::Gold_Shown() const
{
    // The doubling is for display and leaves the stored count as it is: a count of 60 shows as 120
    // after a granted ad.
    const int32_t reward = G.Info.Get_Gold_Count();
    return AD_Doubled ? 2 * reward : reward;
}

void Popup_Success::AD_Answered(bool granted)
{
    // Both answers give the menu and the touches back. After a cancel the ad button stays hidden,
    // as Touch_Down left it.
    AD_Pending = 0;
    m_Menu->setEnabled(true);
    Touch_On = 1;
    if (!granted)
        return;
    Game_Info& info = G.Info;
    AD_Doubled = 1;
    // The stage's end has paid this amount once, so adding it a second time makes the double. With
    // a count of 60 the player gets 60 more, and the slot rolls to 120.
    info.Set_Jewel(Game_Info::Counter_Add(info.Get_Jewel(), info.Get_Gold_Count()));
    info.Save(true, true);
    m_Num_Gold.Set_Num_Goal(Number_Text(Gold_Shown()).c_str());
    m_AD_Button->setVisible(false);
    // Sent after the save, with the new total.
    Gold_Batch(info.Get_Jewel());
}

void Popup_Success::Gold_Batch(int32_t gold)
{
    // The caller picks the amount: Grant_Rewards passes the gold from before the reward,
    // AD_Answered the total after the ad.
    Cloud_Batch batch;
    batch.Add("Save_Count", G.Info.Get_Save_Count());
    batch.Add("Gold", gold);
}
