// The stage scene's frame loop (nothing before the entry, one loading step a
// frame with the input off, the time step of the first running frame, the
// start banner, the busy chain, the reward-ad answer), its touch and
// back-key routing, its answer to the application going to the background,
// and the switches its popups lock it with.
#include <string>
#include <vector>

#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "platform/base/Clock.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/ScriptedHost.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

const int RUNNING = 10;

// The calls of the log that end with suffix, in order.
std::vector<std::string> Calls_Ending(const std::string& suffix)
{
    std::vector<std::string> out;
    for (const std::string& c : g_Neighbours.Calls)
        if (c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(c);
    return out;
}

// A cover that takes two seconds to hide: the last loading frame is a slow one.
class Slow_Cover : public eng::Sprite
{
public:
    static Slow_Cover* create()
    {
        auto* s = new Slow_Cover();
        s->init();
        s->autorelease();
        return s;
    }
    void setVisible(bool visible) override
    {
        if (!visible)
            eng::Clock::instance().advance(2.0);
        eng::Sprite::setVisible(visible);
    }
};

class Scene_Frame : public Stage_Test
{
protected:
    // Two areas: the board flies over them after loading, then shows its intro.
    static Fixture_Stage Two_Areas()
    {
        Fixture_Stage f = Plain_Stage();
        f.Area(1, "r o y g r o y g r\n"
                  "o y g r o y g r o\n"
                  "y g r o y g r o y\n"
                  "g r o y g r o y g\n"
                  "r o y g r o y g r\n"
                  "o y g r o y g r o\n"
                  "y g r o y g r o y\n"
                  "g r o y g r o y g\n"
                  "r o y g r o y g r\n");
        return f;
    }

    // The middle of cell (row from the left, line from the bottom) of a
    // single area, in screen points.
    static eng::Vec2 Cell(int row, int col)
    {
        return eng::Vec2(G.Area_Origin.x + 76.f * row + 38.f, G.Area_Origin.y + 76.f * col + 38.f);
    }

    // A menu of the test's own before the display builds Menu_Bottom.
    static void Plant_Menu(Scene_Stage_Peek* scene)
    {
        Ex_Menu* menu = Ex_Menu::create();
        scene->addChild(menu);
        scene->Menu_Bottom = menu;
    }

    static bool Touch_Down(Scene_Stage* scene, const eng::Vec2& p)
    {
        eng::Touch t;
        t.setTouchInfo(0, p);
        return scene->onTouchBegan(&t, nullptr);
    }
    static void Touch_Move(Scene_Stage* scene, const eng::Vec2& p)
    {
        eng::Touch t;
        t.setTouchInfo(0, p);
        scene->onTouchMoved(&t, nullptr);
    }
    static void Touch_Up(Scene_Stage* scene, const eng::Vec2& p)
    {
        eng::Touch t;
        t.setTouchInfo(0, p);
        scene->onTouchEnded(&t, nullptr);
    }

    static std::string Label(Scene_Stage_Peek* scene)
    {
        return scene->m_Loading_Label.Front_Label ? scene->m_Loading_Label.Front_Label->getString() : "";
    }

    static int Banners() { return static_cast<int>(g_Neighbours.Of("Popup_Stage_Start::On_Start").size()); }
};

} // namespace

TEST_F(Scene_Frame, NothingRunsBeforeTheEntry)
{
    Select(Plain_Stage());
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    g_Neighbours.Calls.clear();
    for (int i = 0; i < 5; ++i)
        scene->updateTime_Process(DT);
    EXPECT_EQ(scene->Entered, 0);
    EXPECT_EQ(scene->Phase, 0);
    EXPECT_EQ(scene->Load_Step, 0);
    EXPECT_TRUE(scene->Input_On);
    EXPECT_EQ(scene->Layer_UI, nullptr);
    EXPECT_TRUE(g_Neighbours.Calls.empty());
}

// The first frame after the entry turns the input off; then one loading step
// a frame, the label following it; the frame of step 18 turns the input on
// and lifts the cover, and the popups run only from the next frame.
TEST_F(Scene_Frame, InputIsOffFromTheFirstFrameUntilTheFrameOfTheLastStep)
{
    Select(Plain_Stage());
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    Plant_Menu(scene);
    Frame();
    ASSERT_EQ(scene->Entered, 1);
    EXPECT_EQ(scene->Phase, 0);
    EXPECT_TRUE(scene->Input_On);

    Frame();
    EXPECT_EQ(scene->Phase, 1);
    EXPECT_EQ(scene->Load_Step, 0);
    EXPECT_FALSE(scene->Input_On);
    EXPECT_FALSE(scene->Menu_Bottom->isEnabled());

    const int percent[19] = {1, 7, 10, 15, 20, 27, 32, 38, 42, 45, 52, 59, 69, 72, 75, 88, 100, 100, 100};
    const std::string text = G.Text.Get_Text(248);
    for (int step = 0; step <= 18; ++step) {
        g_Neighbours.Calls.clear();
        Frame();
        EXPECT_EQ(scene->Load_Step, step + 1) << step;
        EXPECT_EQ(Label(scene), text + " " + std::to_string(percent[step]) + "%") << step;
        EXPECT_TRUE(Calls_Ending("::Process").empty()) << step;
        const bool last = step == 18;
        EXPECT_EQ(scene->Phase, last ? RUNNING : 1) << step;
        EXPECT_EQ(scene->Input_On, last) << step;
        EXPECT_EQ(scene->Menu_Bottom->isEnabled(), last) << step;
        EXPECT_EQ(scene->m_Cover->isVisible(), !last) << step;
        EXPECT_EQ(scene->m_Loading_Label.Get_Visible(), !last) << step;
    }

    g_Neighbours.Calls.clear();
    Frame();
    EXPECT_EQ(Calls_Ending("::Process"),
              (std::vector<std::string>{"Popup_Item_Use::Process", "Popup_Success::Process", "Popup_Fail::Process",
                                        "Popup_Roulette::Process", "Popup_HA_Result::Process",
                                        "Popup_Continue::Process", "Popup_Pause::Process"}));
}

// However long the last loading frame takes, the first running frame is
// handed one frame's step.
TEST_F(Scene_Frame, FirstRunningFrameLeavesOutASlowLoadingFrame)
{
    Select(Plain_Stage());
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    scene->m_Cover = Slow_Cover::create();
    scene->addChild(scene->m_Cover, 9991);
    for (int i = 0; i < 40 && scene->Phase != RUNNING; ++i)
        Frame();
    ASSERT_EQ(scene->Phase, RUNNING);
    EXPECT_EQ(g_Neighbours.Pause.Step, -1.f);

    Frame();
    EXPECT_NEAR(g_Neighbours.Pause.Step, DT, 0.002f);
    EXPECT_NEAR(g_Neighbours.Item_Use.Step, DT, 0.002f);
}

// The banner starts once, in the first running frame in which the board shows
// its intro: at once for one area, after the flight over two, never for a
// board that skipped its intro.
TEST_F(Scene_Frame, BannerStartsOnceWhenTheBoardFirstShowsItsIntro)
{
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_INTRO);
    EXPECT_EQ(scene->Start_Armed, 1);
    EXPECT_EQ(Banners(), 0);
    Frame();
    EXPECT_EQ(Banners(), 1);
    EXPECT_EQ(scene->Start_Armed, 2);
    Frames(60);
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_INTRO);
    EXPECT_EQ(Banners(), 1);

    Next_Case();
    scene = Loaded(Two_Areas());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_FLIGHT);
    int frames = 0;
    while (frames < 1200 && scene->Get_Stage()->Get_State() != STAGE_INTRO) {
        Frame();
        ++frames;
        ASSERT_EQ(Banners(), 0) << frames;
    }
    ASSERT_EQ(scene->Get_Stage()->Get_State(), STAGE_INTRO);
    Frame();
    EXPECT_EQ(Banners(), 1);
    Frames(30);
    EXPECT_EQ(Banners(), 1);

    Next_Case();
    scene = Loaded();
    ASSERT_NE(scene, nullptr);
    scene->Get_Stage()->Set_State(STAGE_PLAY);
    Frames(60);
    EXPECT_EQ(Banners(), 0);
    EXPECT_EQ(scene->Start_Armed, 1);
}

// A touch goes to the popups in their order, to the alarm avatar, and is
// claimed by the scene when it takes input or a popup wants it.
TEST_F(Scene_Frame, TouchGoesRoundInOrderAndIsClaimedByTheTable)
{
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    scene->m_Alarm_Avatar.Init_Avatar_Character(scene->Layer_UI, eng::Vec2(), 1, nullptr);
    ASSERT_NE(scene->m_Alarm_Avatar.Get_CHAR(), nullptr);
    const eng::Vec2 p(100.f, 200.f);

    g_Neighbours.Calls.clear();
    Touch_Down(scene, p);
    EXPECT_EQ(g_Neighbours.Calls,
              (std::vector<std::string>{"Popup_Continue::Touch_Down(100, 200)", "Popup_Success::Touch_Down(100, 200)",
                                        "Popup_Fail::Touch_Down(100, 200)", "Popup_Stage_Start::CHK_Back_Key",
                                        "Popup_Roulette::Touch_Down(100, 200)", "Popup_Item_Use::Touch_Down(100, 200)",
                                        "Avatar_Character::Set_Visible(0)"}));
    EXPECT_FALSE(scene->m_Alarm_Avatar.Get_CHAR()->isVisible());
    // hidden, it is left alone
    g_Neighbours.Calls.clear();
    Touch_Down(scene, p);
    EXPECT_TRUE(g_Neighbours.Of("Avatar_Character").empty());

    g_Neighbours.Calls.clear();
    Touch_Move(scene, p);
    Touch_Up(scene, p);
    EXPECT_EQ(g_Neighbours.Calls,
              (std::vector<std::string>{"Popup_Continue::Touch_Move(100, 200)", "Popup_Roulette::Touch_Move(100, 200)",
                                        "Popup_Item_Use::Touch_Move(100, 200)", "Popup_Continue::Touch_Up(100, 200)",
                                        "Popup_Roulette::Touch_Up(100, 200)", "Popup_Item_Use::Touch_Up(100, 200)"}));

    struct
    {
        bool Input, Wheel_Visible, Hammer_Wants, Continue_Wants, Claimed;
    } cases[] = {
        {false, false, false, false, false}, {true, false, false, false, true}, {false, true, false, false, true},
        {false, false, true, false, true},   {false, false, false, true, true},
    };
    for (const auto& c : cases) {
        scene->Input_On = c.Input;
        g_Neighbours.Roulette.Visible = c.Wheel_Visible;
        g_Neighbours.Item_Use.Touch_Use = c.Hammer_Wants;
        g_Neighbours.Continue.Touch_Use = c.Continue_Wants;
        EXPECT_EQ(Touch_Down(scene, p), c.Claimed) << c.Input << c.Wheel_Visible << c.Hammer_Wants << c.Continue_Wants;
    }
}

// Moves and releases reach the board only while the scene takes input; the
// press always does, through the hammer popup.
TEST_F(Scene_Frame, MovesAndReleasesReachTheBoardOnlyWithInputOn)
{
    for (bool input : {true, false}) {
        Scene_Stage_Peek* scene = Playing();
        ASSERT_NE(scene, nullptr) << input;
        Stage* board = scene->Get_Stage();
        Frames(2);
        ASSERT_EQ(board->Get_Hint_Started(), 1);
        scene->Set_Run(input);

        // a release off the board resets the board's hint, when it gets there
        Touch_Down(scene, eng::Vec2(5.f, 5.f));
        Touch_Up(scene, eng::Vec2(5.f, 5.f));
        EXPECT_EQ(board->Get_Hint_Started(), input ? 0 : 1) << input;

        // a press and a move onto the neighbour swap, when the move gets there
        Touch_Down(scene, Cell(2, 0));
        Touch_Move(scene, Cell(3, 0));
        EXPECT_EQ(board->Get_State(), input ? STAGE_SWAP : STAGE_PLAY) << input;
        Next_Case();
    }
}

// A tap fires the remaining bonus rockets at once in state 13 and ends the
// camera flight in state 15; in play it does neither.
TEST_F(Scene_Frame, TapSkipsTheBonusRocketsAndTheFlight)
{
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    scene->Get_Stage()->Set_State(STAGE_PLAY);
    Touch_Down(scene, eng::Vec2(5.f, 5.f));
    EXPECT_EQ(scene->Get_Stage()->Get_Skip_Bonus_Bomb(), 0);
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_PLAY);
    scene->Get_Stage()->Set_State(STAGE_BONUS_MOVES);
    Touch_Down(scene, eng::Vec2(5.f, 5.f));
    EXPECT_EQ(scene->Get_Stage()->Get_Skip_Bonus_Bomb(), 1);

    Next_Case();
    scene = Loaded(Two_Areas());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Get_Stage()->Get_State(), STAGE_FLIGHT);
    Touch_Down(scene, eng::Vec2(5.f, 5.f));
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_INTRO);
    EXPECT_EQ(scene->Get_Stage()->Get_Skip_Bonus_Bomb(), 0);
}

// The back key: nothing while loading or while a purchase waits inside its
// minute (after it, the key is back though the purchase stays out); the first
// popup in the order that takes it wins; with none, the pause popup is asked.
TEST_F(Scene_Frame, BackKeyGoesToTheFirstPopupThatTakesItElseThePause)
{
    const std::vector<std::string> order = {
        "Popup_Continue::CHK_Back_Key", "Popup_Success::CHK_Back_Key",   "Popup_Roulette::CHK_Back_Key",
        "Popup_Fail::CHK_Back_Key",     "Popup_HA_Result::CHK_Back_Key", "Popup_Item_Use::CHK_Back_Key",
    };
    auto first = [&order](size_t n) { return std::vector<std::string>(order.begin(), order.begin() + n); };
    std::vector<std::string> none_took = order;
    none_took.push_back("Popup_Pause::CHK_Back_Key");

    // while loading
    Select(Plain_Stage());
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    Frames(5);
    ASSERT_EQ(scene->Phase, 1);
    g_Neighbours.Calls.clear();
    scene->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
    EXPECT_TRUE(Calls_Ending("CHK_Back_Key").empty());
    Next_Case();

    struct
    {
        const char* Name;
        int Key;
        float Purchase; // < 0: none; else the frame time it has waited
        int32_t IAB_Result;
        Neighbour_Double Stage_Neighbours::*Takes;
        std::vector<std::string> Asked;
    } cases[] = {
        {"a purchase waits", 6, 1.f, 0, nullptr, {}},
        // the store never answered: the menus came back, and so does the key
        {"a purchase past its wait", 6, 61.f, 0, nullptr, none_took},
        {"a store word with nothing pending", 6, -1.f, 0, nullptr, none_took},
        {"another key", 5, -1.f, -1, nullptr, {}},
        {"the continue popup takes it", 6, -1.f, -1, &Stage_Neighbours::Continue, first(1)},
        {"the success popup takes it", 6, -1.f, -1, &Stage_Neighbours::Success, first(2)},
        {"the wheel takes it", 6, -1.f, -1, &Stage_Neighbours::Roulette, first(3)},
        {"the fail popup takes it", 6, -1.f, -1, &Stage_Neighbours::Fail, first(4)},
        {"the hidden-area result takes it", 6, -1.f, -1, &Stage_Neighbours::HA_Result, first(5)},
        {"the hammer popup takes it", 6, -1.f, -1, &Stage_Neighbours::Item_Use, first(6)},
        {"none takes it", 6, -1.f, -1, nullptr, none_took},
    };
    ScriptedHost host;
    host.answer("purchaseIAB", "(I)V", eng::HostValue());
    const int seller = 0;
    scene = Loaded();
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        G.Purchase = Purchase_Cycle();
        if (c.Purchase >= 0.f) {
            testing::internal::CaptureStderr();
            ASSERT_TRUE(G.Purchase.Start(&seller, PRODUCT_SUPER_PACKAGE, nullptr));
            G.Purchase.Poll(&seller, c.Purchase);
            testing::internal::GetCapturedStderr();
        }
        g_Neighbours.Continue.Back_Key = g_Neighbours.Success.Back_Key = g_Neighbours.Roulette.Back_Key = false;
        g_Neighbours.Fail.Back_Key = g_Neighbours.HA_Result.Back_Key = g_Neighbours.Item_Use.Back_Key = false;
        if (c.Takes)
            (g_Neighbours.*c.Takes).Back_Key = true;
        G.IAB_Result = c.IAB_Result;
        g_Neighbours.Calls.clear();
        scene->onKeyReleased(c.Key, nullptr);
        EXPECT_EQ(Calls_Ending("CHK_Back_Key"), c.Asked) << c.Name;
    }
}

// Going to the background opens the pause popup only when no popup shows and
// the board waits for a move, and not on the reward ad's own trip.
TEST_F(Scene_Frame, BackgroundOpensThePauseOnlyOverAWaitingBoard)
{
    struct
    {
        const char* Name;
        bool Neighbour_Double::*Flag;
        Neighbour_Double Stage_Neighbours::*Popup;
        uint8_t State;
        int32_t AD_Shown;
        bool Opens;
        int32_t AD_Shown_After;
    } cases[] = {
        {"a waiting board", nullptr, nullptr, STAGE_PLAY, 0, true, 0},
        {"the ad's own trip", nullptr, nullptr, STAGE_PLAY, 1, false, 0},
        {"a move resolving", nullptr, nullptr, STAGE_RESOLVE, 0, false, 0},
        {"the ad's trip while a move resolves", nullptr, nullptr, STAGE_RESOLVE, 1, false, 1},
        {"continue", &Neighbour_Double::Visible, &Stage_Neighbours::Continue, STAGE_PLAY, 1, false, 1},
        {"success", &Neighbour_Double::Visible, &Stage_Neighbours::Success, STAGE_PLAY, 0, false, 0},
        {"wheel", &Neighbour_Double::Visible, &Stage_Neighbours::Roulette, STAGE_PLAY, 0, false, 0},
        {"fail", &Neighbour_Double::Visible, &Stage_Neighbours::Fail, STAGE_PLAY, 0, false, 0},
        {"hidden-area result", &Neighbour_Double::Visible, &Stage_Neighbours::HA_Result, STAGE_PLAY, 0, false, 0},
        {"hammer", &Neighbour_Double::Visible, &Stage_Neighbours::Item_Use, STAGE_PLAY, 0, false, 0},
        {"hammer's item shop", &Neighbour_Double::Visible_Sub, &Stage_Neighbours::Item_Use, STAGE_PLAY, 0, false, 0},
        {"pause", &Neighbour_Double::Visible, &Stage_Neighbours::Pause, STAGE_PLAY, 0, false, 0},
    };
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        Stage_Neighbours& n = g_Neighbours;
        for (Neighbour_Double* d : {&n.Continue, &n.Success, &n.Roulette, &n.Fail, &n.HA_Result, &n.Item_Use, &n.Pause})
            d->Visible = d->Visible_Sub = false;
        if (c.Popup)
            (g_Neighbours.*c.Popup).*c.Flag = true;
        scene->Get_Stage()->Set_State(c.State);
        scene->AD_Shown = c.AD_Shown;
        g_Neighbours.Calls.clear();
        // as the application delegate reaches it
        G.Cur_Scene_Stage->Background();
        EXPECT_EQ(g_Neighbours.Of("Popup_Pause::Set_Visible"),
                  c.Opens ? std::vector<std::string>{"Popup_Pause::Set_Visible(1)"} : std::vector<std::string>{})
            << c.Name;
        EXPECT_EQ(scene->AD_Shown, c.AD_Shown_After) << c.Name;
    }
}

// The switches the popups lock the scene with.
TEST_F(Scene_Frame, SwitchesLockTheInputTheMenuAndTheBoard)
{
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    Ex_Menu* menu = scene->Menu_Bottom;

    scene->Set_Hide(true);
    EXPECT_FALSE(scene->Layer_UI->isVisible());
    EXPECT_FALSE(board->Get_Layer()->isVisible());
    EXPECT_FALSE(board->Get_Layer_Temp()->isVisible());
    EXPECT_FALSE(scene->Input_On);
    EXPECT_FALSE(menu->isEnabled());
    scene->Set_Hide(false);
    EXPECT_TRUE(scene->Layer_UI->isVisible());
    EXPECT_TRUE(board->Get_Layer()->isVisible());
    EXPECT_TRUE(board->Get_Layer_Temp()->isVisible());
    EXPECT_TRUE(scene->Input_On);
    EXPECT_TRUE(menu->isEnabled());

    scene->Set_Run(false);
    EXPECT_FALSE(scene->Input_On);
    EXPECT_FALSE(menu->isEnabled());
    scene->Set_Run_Menu(true);
    EXPECT_FALSE(scene->Input_On);
    EXPECT_TRUE(menu->isEnabled());
    scene->Set_Run(true);
    scene->Set_Connecting(true);
    EXPECT_TRUE(scene->Input_On);
    EXPECT_FALSE(menu->isEnabled());
    scene->Set_Connecting(false);
    EXPECT_TRUE(menu->isEnabled());

    // the pause from outside: only over a waiting board with input on
    board->Set_State(STAGE_RESOLVE);
    scene->On_Pause();
    board->Set_State(STAGE_PLAY);
    scene->Set_Run(false);
    scene->On_Pause();
    EXPECT_TRUE(g_Neighbours.Of("Popup_Pause::Set_Visible").empty());
    scene->Set_Run(true);
    scene->On_Pause();
    EXPECT_EQ(g_Neighbours.Of("Popup_Pause::Set_Visible"), std::vector<std::string>{"Popup_Pause::Set_Visible(1)"});
    EXPECT_TRUE(scene->Get_Popup_Pause_Visible());
    EXPECT_FALSE(scene->Input_On);
    EXPECT_FALSE(menu->isEnabled());
}

// While the hammer popup is open or swings, the scene is busy and the board
// does not end its turn; once it is done, the turn ends.
TEST_F(Scene_Frame, BoardEndsNoTurnWhileTheHammerRuns)
{
    Scene_Stage_Peek* scene = Playing();
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    g_Neighbours.Item_Use.Running = true;
    Touch_Down(scene, Cell(2, 0));
    Touch_Move(scene, Cell(3, 0));
    ASSERT_EQ(board->Get_State(), STAGE_SWAP);
    Frames(600);
    EXPECT_TRUE(scene->Get_Match_Ready_Wait());
    EXPECT_NE(board->Get_State(), STAGE_PLAY);

    g_Neighbours.Item_Use.Running = false;
    for (int i = 0; i < 600 && !board->IsPlay(); ++i)
        Frame();
    EXPECT_TRUE(board->IsPlay()) << int(board->Get_State());
    EXPECT_FALSE(scene->Get_Match_Ready_Wait());
}

// The host's answer to the ad-shuffle button's reward ad: a cancel first,
// then a grant, which shuffles the board; no answer in 60 s of the scene's
// frames counts as a cancel, and a grant after that is never granted.
TEST_F(Scene_Frame, RewardAdAnswerGivesTheInputBackAndShufflesOnlyOnAGrant)
{
    struct
    {
        const char* Name;
        int32_t OK, Cancel;
        float Seconds;   // frame time before the answer is looked at
        int32_t Late_OK; // written after that, then a second of frames
        bool Handled, Shuffled;
        int32_t OK_After, Cancel_After;
        const char* Said;
    } cases[] = {
        {"cancelled", -1, 1, 0.5f, 0, true, false, -1, 0, ""},
        {"granted", 1, 0, 0.5f, 0, true, true, -1, 0, ""},
        {"both: the cancel wins", 1, 1, 0.5f, 0, true, false, -1, 0, ""},
        {"no answer for 59 s", -1, 0, 59.f, 0, false, false, -1, 0, ""},
        {"no answer for 61 s", -1, 0, 61.f, 0, true, false, -1, 0,
         "kzq: reward ad: no answer from the host in 60 s; taken as cancelled\n"},
        {"a grant after the time-out", -1, 0, 61.f, 1, true, false, 1, 0,
         "kzq: reward ad: no answer from the host in 60 s; taken as cancelled\n"},
    };
    for (const auto& c : cases) {
        Scene_Stage_Peek* scene = Playing();
        ASSERT_NE(scene, nullptr) << c.Name;
        eng::MenuItemSprite* button =
            eng::MenuItemSprite::create(eng::Sprite::create(), eng::Sprite::create(), eng::Sprite::create());
        scene->Layer_UI->addChild(button);
        scene->m_AD_Button = button;
        // the press, as the ad-shuffle button makes it
        scene->Set_Run(false);
        scene->AD_Pending = 1;
        scene->AD_Shown = 1;
        G.Reward_AD_OK = c.OK;
        G.Reward_AD_Cancel = c.Cancel;

        testing::internal::CaptureStderr();
        for (float t = 0.f; t < c.Seconds; t += 0.5f)
            eng::Director::getInstance()->mainLoopStep(0.5f);
        if (c.Late_OK) {
            G.Reward_AD_OK = c.Late_OK;
            Frames(60);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Said) << c.Name;

        EXPECT_EQ(scene->AD_Pending, c.Handled ? 0 : 1) << c.Name;
        EXPECT_EQ(scene->Input_On, c.Handled) << c.Name;
        EXPECT_EQ(scene->Menu_Bottom->isEnabled(), c.Handled) << c.Name;
        EXPECT_EQ(button->isVisible(), !c.Handled) << c.Name;
        EXPECT_EQ(scene->Get_Stage()->Get_State(), c.Shuffled ? STAGE_SHUFFLE : STAGE_PLAY) << c.Name;
        EXPECT_EQ(G.Reward_AD_OK, c.OK_After) << c.Name;
        EXPECT_EQ(G.Reward_AD_Cancel, c.Cancel_After) << c.Name;
        // the background check after the press still knows of the ad's trip
        EXPECT_EQ(scene->AD_Shown, 1) << c.Name;
        Next_Case();
    }
}
