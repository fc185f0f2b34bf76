// The stage's head-up display: where its nodes stand, the moves counter with
// its blink and its alarm, move blocks that arrive before any swap, the score
// with its stars and gauge, the buttons that answer only while the board
// waits for a move, the reward-ad shuffle button from its offer to the
// host's answer, the stage label's text and the bottom bar the hammer popup
// hides.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Stage.h"
#include "core/_G.h"
#include "core/host/JNI_Entries.h"
#include "core/ui/Ex_Menu.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/host/HostEntries.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/Audio_Log.h"
#include "support/ScriptedHost.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

// The display's pictures, each of a size of its own, so a place tells whose it is.
struct Test_Frame
{
    const char* Name;
    float W, H;
};
const Test_Frame FRAMES[] = {
    {"btn_circle_blue.png", 100, 90},  {"btn_circle_yellow.png", 96, 84}, {"btn_pupple.png", 200, 80},
    {"pendant_move.png", 180, 140},    {"pendant_score.png", 240, 100},   {"gauge_score.png", 300, 20},
    {"icon_pause.png", 40, 40},        {"icon_ad.png", 50, 50},           {"item_hammer_normal.png", 60, 60},
    {"item_hammer_cross.png", 62, 62}, {"item_hammer_color.png", 64, 64}, {"icon_gold3.png", 44, 44},
    {"no_w_min.png", 20, 32},
};

class Scene_HUD : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        for (const Test_Frame& f : FRAMES)
            Sheet.Add(f.Name, eng::Size(f.W, f.H));
        for (int d = 0; d <= 9; ++d) {
            char name[16];
            std::snprintf(name, sizeof(name), "no_%02d.png", d);
            Sheet.Add(name, eng::Size(24, 32));
        }
        Texts({{34, "Stage %d"}, {35, "Moves"}, {36, "Score"}, {490, "Shuffle"}});
        // the host's answers to an ad reach G through the entry points, in the frame
        Define_Host_Entries();
        eng::HostEntries::attachToDirector();
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        eng::HostEntries::instance().clearQueue();
        Stage_Test::TearDown();
        eng::AutoreleasePool::instance().drain();
    }

    // A text table of these ids, the same text in every language.
    static void Texts(const std::map<int, std::string>& texts)
    {
        Load_Texts(std::vector<std::pair<int, std::string>>(texts.begin(), texts.end()));
    }

    static std::string Text_Of(const QN_Font& label) { return label.Front_Label ? label.Front_Label->getString() : ""; }
    static int Shown_Moves(Scene_Stage_Peek* scene) { return static_cast<int>(scene->m_Moves_Number.Get_Current()); }
    static bool Blinking(Scene_Stage_Peek* scene)
    {
        eng::Sprite* digit = scene->m_Moves_Number.Get_Digit(0);
        return digit && digit->getNumberOfRunningActions() > 0;
    }
    static eng::Node* Pause_Button(Scene_Stage_Peek* scene) { return scene->Menu_Bottom->getChildren().at(0); }

    Goal_Frames Sheet;
};

} // namespace

// Each node where its rule puts it, measured on the hidden blue button, with
// its parent, z order and tag; the winning streak's mark only with a streak.
TEST_F(Scene_HUD, NodesStandWhereTheLayoutPutsThem)
{
    for (int streak : {1, 3}) {
        G.Info.Set_Victory_Combo_Bonus(streak);
        Scene_Stage_Peek* scene = Loaded();
        ASSERT_NE(scene, nullptr);
        const float W = 720.f, H = 1280.f, w = 100.f, h = 90.f;

        ASSERT_NE(scene->Menu_Bottom, nullptr);
        EXPECT_EQ(scene->Menu_Bottom->getParent(), scene->Layer_UI);
        EXPECT_EQ(scene->Menu_Bottom->getPosition(), eng::Vec2(0.f, 0.f));
        EXPECT_EQ(Pause_Button(scene)->getPosition(), eng::Vec2(0.7f * w, H - 0.7f * h));
        // colour at the right edge, then cross and normal 1.17 widths apart
        const float colour_x = W - 15.f - 0.5f * 100.f;
        const eng::Vec2 hammers[3] = {eng::Vec2(colour_x - 2 * 1.17f * 100.f, 0.7f * 90.f),
                                      eng::Vec2(colour_x - 1.17f * 100.f, 0.7f * 90.f),
                                      eng::Vec2(colour_x, 0.7f * 90.f)};
        for (int i = 0; i < 3; ++i) {
            eng::Node* b = scene->Menu_Bottom->getChildByTag(1001 + i);
            ASSERT_NE(b, nullptr) << i;
            EXPECT_NEAR(b->getPositionX(), hammers[i].x, 1e-3) << i;
            EXPECT_NEAR(b->getPositionY(), hammers[i].y, 1e-3) << i;
            EXPECT_EQ(scene->m_Hammer_Pos[i], b->getPosition()) << i;
        }

        eng::Node* moves = scene->Get_Moves_Node();
        ASSERT_NE(moves, nullptr);
        EXPECT_EQ(moves->getParent(), scene->Layer_UI);
        EXPECT_EQ(moves->getLocalZOrder(), 110000);
        EXPECT_EQ(moves->getPosition(), eng::Vec2(W - 0.53f * 180.f, H - 0.7f * h));
        EXPECT_EQ(scene->Get_Moves_Position(), moves->getPosition());
        // the moves number at (0.5, 0.33) of the panel, in world points
        EXPECT_EQ(scene->Moves_Target_Pos, moves->convertToWorldSpace(eng::Vec2(90.f, 0.33f * 140.f)));
        int marks = 0;
        for (eng::Node* child : moves->getChildren())
            if (child->getPosition() == eng::Vec2(-0.22f * 180.f - 15.f, 70.f))
                ++marks;
        EXPECT_EQ(marks, streak >= 2 ? 1 : 0) << streak;

        EXPECT_EQ(scene->m_Stage_Label.Position, eng::Vec2(0.7f * w + 0.6f * 96.f, H - 0.7f * h));
        EXPECT_EQ(scene->m_Stage_Label.Parent, scene->Layer_UI);

        eng::Node* score = scene->Layer_UI->getChildByTag(1000);
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->getLocalZOrder(), 10);
        EXPECT_EQ(score->getPosition(), eng::Vec2(0.55f * 240.f, hammers[0].y));
        EXPECT_EQ(scene->m_Score_Label.Parent, score);
        eng::Sprite* gage = scene->m_Score_Gage.Get_SPR();
        ASSERT_NE(gage, nullptr);
        EXPECT_EQ(gage->getParent(), scene->Layer_UI);
        EXPECT_EQ(gage->getLocalZOrder(), 9);
        EXPECT_NEAR(gage->getPositionX(), score->getBoundingBox().getMinX() + 0.02f * 240.f, 1e-3);
        EXPECT_NEAR(gage->getPositionY(), score->getBoundingBox().getMinY() + 0.2f * 100.f, 1e-3);

        ASSERT_NE(scene->m_AD_Button, nullptr);
        EXPECT_EQ(scene->m_AD_Menu->getParent(), scene->Layer_UI);
        EXPECT_EQ(scene->m_AD_Button->getAnchorPoint(), eng::Vec2(1.f, 0.f));
        EXPECT_EQ(scene->m_AD_Button->getPosition(), eng::Vec2(W - 16.f, 2.f * 80.f));
        EXPECT_FALSE(scene->m_AD_Button->isVisible());
        Next_Case();
    }
}

// The counter draws a new value, raises the alarm when it becomes 5 while the
// board plays, and blinks from 5 down to 1.
TEST_F(Scene_HUD, MovesCounterBlinksFromFiveAndRaisesTheAlarmOnlyInPlay)
{
    struct
    {
        const char* Name;
        int32_t From, To;
        uint8_t State;
        bool Alarm, Blink;
    } cases[] = {
        {"6 to 5 in play", 6, 5, STAGE_PLAY, true, true},
        {"5 to 4", 5, 4, STAGE_PLAY, false, true},
        {"1 to 0", 1, 0, STAGE_RESOLVE, false, false},
        {"the same value twice", 5, 5, STAGE_PLAY, false, true},
        {"a continue to 5, still lost", 0, 5, STAGE_LOST, false, true},
        {"6 to 5 while the board resolves", 6, 5, STAGE_RESOLVE, true, true},
        {"6 to 5 after a win", 6, 5, STAGE_WON, false, true},
        {"below zero, with its sign", 1, -2, STAGE_PLAY, false, false},
    };
    for (const auto& c : cases) {
        Scene_Stage_Peek* scene = Loaded();
        ASSERT_NE(scene, nullptr) << c.Name;
        eng::SkeletonAnimation* alarm = scene->m_Alarm_Avatar.Get_CHAR();
        ASSERT_NE(alarm, nullptr) << c.Name;
        scene->Set_Moves(c.From, false);
        scene->Get_Stage()->Set_State(c.State);
        scene->m_Alarm_Avatar.Set_Visible(false);
        alarm->clearTracks();
        g_Neighbours.Calls.clear();

        scene->Set_Moves(c.To, false);
        EXPECT_EQ(scene->Get_Moves(), c.To) << c.Name;
        EXPECT_EQ(scene->Moves_Shown, c.To) << c.Name;
        EXPECT_EQ(Shown_Moves(scene), c.To) << c.Name;
        EXPECT_EQ(Blinking(scene), c.Blink) << c.Name;
        EXPECT_EQ(alarm->isVisible(), c.Alarm) << c.Name;
        EXPECT_EQ(g_Neighbours.Of("Avatar_Character::Set_Visible(1)").size(), c.Alarm ? 1u : 0u) << c.Name;
        eng::TrackEntry* played = alarm->getCurrent(0);
        EXPECT_EQ(played ? played->getAnimationName() : "", c.Alarm ? "5left" : "") << c.Name;
        Next_Case();
    }
}

// A character without a skeleton shows no alarm at all.
TEST_F(Scene_HUD, AlarmNeedsASkeleton)
{
    g_Neighbours.Avatar_Skeleton = false;
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    scene->Get_Stage()->Set_State(STAGE_PLAY);
    g_Neighbours.Calls.clear();
    scene->Set_Moves(5, false);
    EXPECT_TRUE(g_Neighbours.Of("Avatar_Character::Set_Visible").empty());
    EXPECT_TRUE(Blinking(scene));
}

// A move block that reaches the panel raises the shown number and the moves
// by one, by the calls its flight makes. In a turn without a swap (a hammer
// before the first one, after a continue or the five-moves booster) it counts
// on from the moves themselves; after a swap, from the preview.
TEST_F(Scene_HUD, MoveBlockAddsOneToWhatTheCounterShows)
{
    struct
    {
        const char* Name;
        int32_t Set_To; // by the rule of Set_Moves before the block; -1 none
        int32_t Shop;   // moves added by Set_Shop before the block
        bool Swap;      // the board's preview of the swap's cost
        int32_t Shown, Moves;
    } cases[] = {
        {"the map's budget, before the first swap", -1, 0, false, 21, 21},
        {"after a continue", 5, 0, false, 6, 6},
        {"after the five-moves booster", 25, 0, false, 26, 26},
        {"after moves from the shop", -1, 3, false, 24, 24},
        {"in a turn with a swap", -1, 0, true, 20, 21},
    };
    for (const auto& c : cases) {
        Scene_Stage_Peek* scene = Loaded();
        ASSERT_NE(scene, nullptr) << c.Name;
        ASSERT_EQ(scene->Get_Moves(), 20) << c.Name;
        if (c.Set_To >= 0)
            scene->Set_Moves(c.Set_To, false);
        if (c.Shop)
            scene->Set_Shop(0, c.Shop);
        if (c.Swap)
            scene->Set_Moves_Pre(scene->Get_Moves() - 1);
        const int32_t shown_before = scene->Moves_Shown;

        scene->Set_Moves_Pre(scene->Get_Moves_Pre() + 1);
        scene->Set_Moves_Only(scene->Get_Moves() + 1);
        EXPECT_EQ(Shown_Moves(scene), c.Shown) << c.Name;
        EXPECT_EQ(scene->Get_Moves(), c.Moves) << c.Name;
        // the alarm and the blink go by the real count, which the preview leaves
        EXPECT_EQ(scene->Moves_Shown, shown_before) << c.Name;
        Next_Case();
    }
}

// The stars and the gauge follow the score against the map's grade scores;
// a map without them draws an empty gauge; any score keeps its sign.
TEST_F(Scene_HUD, ScoreGivesItsStarsGaugeAndLabel)
{
    struct
    {
        int32_t Grade[3];
        int32_t Score;
        uint8_t Stars;
        float Gauge; // the share of the gauge's length shown
    } cases[] = {
        {{1000, 2000, 3000}, 999, 1, 999.f / 3000.f},
        {{1000, 2000, 3000}, 2000, 2, 2000.f / 3000.f},
        {{1000, 2000, 3000}, 3000, 3, 1.f},
        {{1000, 2000, 3000}, 45000, 3, 1.f},
        {{1000, 2000, 3000}, -40, 1, 0.f},
        {{0, 0, 0}, 500, 3, 0.f},
        {{1000, 2000, 3000}, -2147483647 - 1, 1, 0.f},
    };
    for (const auto& c : cases) {
        Select(Plain_Stage());
        Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
        ASSERT_NE(scene, nullptr);
        // the map's grades, read after step 0 loaded it
        ASSERT_FALSE(scene->Stage_Loading());
        MAP_INFO& m = G.Info.Map.Map_Info;
        m.Rank_Score_1 = c.Grade[0];
        m.Rank_Score_2 = c.Grade[1];
        m.Rank_Score_3 = c.Grade[2];
        ASSERT_TRUE(Run_Loading(scene));
        EXPECT_EQ(Text_Of(scene->m_Score_Label), "0");
        EXPECT_EQ(scene->m_Score_Gage.Get_Length(), 0.f);

        scene->Set_Score(c.Score, true);
        const std::string name = std::to_string(c.Score) + " of " + std::to_string(c.Grade[2]);
        EXPECT_EQ(scene->Get_Score(), c.Score) << name;
        EXPECT_EQ(G.Info.Get_Star_Count(), c.Stars) << name;
        EXPECT_NEAR(scene->m_Score_Gage.Get_Length(), c.Gauge * 300.f, 1e-3) << name;
        EXPECT_EQ(Text_Of(scene->m_Score_Label), std::to_string(c.Score)) << name;
        Next_Case();
    }
}

// The pause and hammer buttons work only while the board waits for a move.
TEST_F(Scene_HUD, PauseAndHammerButtonsWorkOnlyWhileTheBoardWaits)
{
    for (uint8_t state : {STAGE_PLAY, STAGE_SWAP, STAGE_RESOLVE, STAGE_SHUFFLE, STAGE_BONUS_MOVES}) {
        Scene_Stage_Peek* scene = Loaded();
        ASSERT_NE(scene, nullptr);
        scene->Get_Stage()->Set_State(state);
        const bool waits = state == STAGE_PLAY;
        g_Neighbours.Calls.clear();
        Audio_Recorder()->clear();
        for (int i = 0; i < 3; ++i)
            static_cast<eng::MenuItem*>(scene->Menu_Bottom->getChildByTag(1001 + i))->activate();
        const std::vector<std::string> touched = {"Popup_Item_Use::Item_Touch(0)", "Popup_Item_Use::Item_Touch(1)",
                                                  "Popup_Item_Use::Item_Touch(2)"};
        EXPECT_EQ(g_Neighbours.Of("Popup_Item_Use::Item_Touch"), waits ? touched : std::vector<std::string>())
            << int(state);
        EXPECT_TRUE(scene->Input_On) << int(state);

        static_cast<eng::MenuItem*>(Pause_Button(scene))->activate();
        EXPECT_EQ(g_Neighbours.Of("Popup_Pause::Set_Visible"),
                  waits ? std::vector<std::string>{"Popup_Pause::Set_Visible(1)"} : std::vector<std::string>{})
            << int(state);
        EXPECT_EQ(scene->Input_On, !waits) << int(state);
        EXPECT_EQ(scene->Menu_Bottom->isEnabled(), !waits) << int(state);
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), waits ? 4 : 0) << int(state);
        Next_Case();
    }
}

// The shuffle button is offered when play begins from stage index 15 on with
// an ad ready, sliding in from beyond the right edge, and leaves at the first swap.
TEST_F(Scene_HUD, ShuffleButtonIsOfferedFromIndexFifteenWithAnAdReady)
{
    struct
    {
        int Index;
        bool Ready, Shown;
    } cases[] = {{14, true, false}, {15, true, true}, {15, false, false}, {200, true, true}};
    for (const auto& c : cases) {
        ScriptedHost host;
        host.answer("isRewardADReady", "()I", eng::HostValue::Int(c.Ready ? 1 : 0));
        // play begins as the booster chain ends
        Scene_Stage_Peek* scene = Playing(Match_Stage(), c.Index);
        ASSERT_NE(scene, nullptr) << c.Index;
        eng::MenuItemSprite* button = scene->m_AD_Button;
        EXPECT_EQ(button->isVisible(), c.Shown) << c.Index << c.Ready;
        Frames(30);
        EXPECT_NEAR(button->getPositionX(), 720.f - 16.f, 1e-3) << c.Index;
        EXPECT_EQ(button->getPositionY(), 160.f) << c.Index;

        // a hidden button is left where it is
        scene->Block_Exchange();
        EXPECT_EQ(scene->m_AD_Menu->isEnabled(), !c.Shown) << c.Index;
        Frames(31);
        EXPECT_NEAR(button->getPositionX(), c.Shown ? 720.f + 2.f * 200.f : 720.f - 16.f, 1e-3) << c.Index;
        EXPECT_FALSE(button->isVisible()) << c.Index;
        Next_Case();
    }
}

// Game_Start puts the button beyond the edge whatever it shows, and slides it in.
TEST_F(Scene_HUD, ShuffleButtonSlidesInFromBeyondTheEdge)
{
    Scene_Stage_Peek* scene = Loaded(Plain_Stage(), 20);
    ASSERT_NE(scene, nullptr);
    ScriptedHost host;
    host.answer("isRewardADReady", "()I", eng::HostValue::Int(1));
    scene->Game_Start();
    EXPECT_TRUE(scene->m_AD_Button->isVisible());
    EXPECT_EQ(scene->m_AD_Button->getPositionX(), 720.f + 2.f * 200.f);
    Frames(15);
    const float half_way = scene->m_AD_Button->getPositionX();
    EXPECT_LT(half_way, 720.f + 400.f);
    EXPECT_GT(half_way, 720.f - 16.f);
}

// A press of the shuffle button asks the host for an ad and locks the stage;
// the answer gives the input back and hides the button, and only a grant
// shuffles; no answer in 60 s counts as a cancel.
TEST_F(Scene_HUD, ShufflePressWaitsForTheAdsAnswer)
{
    struct
    {
        const char* Name;
        const char* Entry; // what the host answers, "" nothing
        float Seconds;
        bool Shuffled;
    } cases[] = {
        {"cancelled", "lumoRewardAdCanceled", 1.f, false},
        {"granted", "lumoOKtoGiveV4VCReward", 1.f, true},
        {"no answer", "", 61.f, false},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        host.answer("isRewardADReady", "()I", eng::HostValue::Int(1));
        host.answer("showRewardAD", "()V", eng::HostValue(), false);
        Scene_Stage_Peek* scene = Playing(Match_Stage(), 20);
        ASSERT_NE(scene, nullptr) << c.Name;
        ASSERT_TRUE(scene->m_AD_Button->isVisible()) << c.Name;
        Audio_Recorder()->clear();
        scene->m_AD_Button->activate();
        EXPECT_FALSE(scene->m_AD_Button->isVisible()) << c.Name;
        EXPECT_EQ(host.callsTo("showRewardAD").size(), 1u) << c.Name;
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1) << c.Name;
        EXPECT_FALSE(scene->Input_On) << c.Name;
        EXPECT_FALSE(scene->Menu_Bottom->isEnabled()) << c.Name;
        EXPECT_EQ(scene->AD_Pending, 1) << c.Name;
        EXPECT_EQ(scene->AD_Shown, 1) << c.Name;

        if (*c.Entry)
            host.fire(c.Entry);
        testing::internal::CaptureStderr();
        int shuffles = 0;
        for (float t = 0.f; t < c.Seconds; t += DT) {
            const bool before = scene->Get_Stage()->Get_State() == STAGE_SHUFFLE;
            Frame();
            shuffles += !before && scene->Get_Stage()->Get_State() == STAGE_SHUFFLE;
        }
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(scene->AD_Pending, 0) << c.Name;
        EXPECT_TRUE(scene->Input_On) << c.Name;
        EXPECT_TRUE(scene->Menu_Bottom->isEnabled()) << c.Name;
        EXPECT_FALSE(scene->m_AD_Button->isVisible()) << c.Name;
        EXPECT_EQ(shuffles, c.Shuffled ? 1 : 0) << c.Name;
        Next_Case();
    }
}

// The ad's own trip to the background opens no pause popup; the next one does.
TEST_F(Scene_HUD, FirstBackgroundAfterAShufflePressOpensNoPause)
{
    ScriptedHost host;
    host.answer("isRewardADReady", "()I", eng::HostValue::Int(1));
    host.answer("showRewardAD", "()V", eng::HostValue(), false);
    Scene_Stage_Peek* scene = Playing(Match_Stage(), 20);
    ASSERT_NE(scene, nullptr);
    scene->m_AD_Button->activate();
    g_Neighbours.Calls.clear();
    G.Cur_Scene_Stage->Background();
    EXPECT_TRUE(g_Neighbours.Of("Popup_Pause::Set_Visible").empty());
    G.Cur_Scene_Stage->Background();
    EXPECT_EQ(g_Neighbours.Of("Popup_Pause::Set_Visible"), std::vector<std::string>{"Popup_Pause::Set_Visible(1)"});
}

// The stage label: text 34 with the stage number, the era's level in the time
// machine, the hidden area's name there; a text of the content is never a
// format of its own.
TEST_F(Scene_HUD, StageLabelShowsTheNumberOrTheHiddenAreasName)
{
    struct
    {
        const char* Name;
        const char* Text_34;
        int TM, Level, HA, HA_Index;
        std::string Shown;
        float Size;
    } cases[] = {
        {"a stage", "Stage %d", -1, 0, -1, 0, "Stage 41", 30.f},
        {"conversions of the content", "%s %n %d %x%%", -1, 0, -1, 0, "%s %n 41 %x%", 30.f},
        {"an era's level", "Stage %d", 2, 7, -1, 0, "Stage 7", 30.f},
        {"a hidden area", "Stage %d", -1, 0, 3, 2, "Harbour", 34.f},
        {"a hidden area without its record", "Stage %d", -1, 0, 3, 9, "", 34.f},
    };
    for (const auto& c : cases) {
        Texts({{34, c.Text_34}, {552, "Harbour"}});
        G.Info.Tables.HA[2].Name_Text = 552;
        // a hidden-area stage reads the map of its own number
        Select(Plain_Stage(), c.HA >= 0 ? c.HA : 40);
        G.Info.Set_TM_Select(c.TM);
        G.Info.Set_Level(c.Level);
        G.Info.Set_HA_Stage_Select(c.HA);
        G.Info.Set_HA_Index(c.HA_Index);
        Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
        ASSERT_NE(scene, nullptr) << c.Name;
        // step 0 reads the map, step 1 writes the label
        scene->Stage_Loading();
        scene->Stage_Loading();
        ASSERT_NE(scene->m_Stage_Label.Front_Label, nullptr) << c.Name;
        EXPECT_EQ(Text_Of(scene->m_Stage_Label), c.Shown) << c.Name;
        EXPECT_EQ(scene->m_Stage_Label.Front_Label->getSystemFontSize(), c.Size) << c.Name;
        EXPECT_EQ(scene->m_Stage_Label.Front_Label->getAnchorPoint(), eng::Vec2(0.f, 0.5f)) << c.Name;
        Next_Case();
    }
}

// The hammer popup hides the bottom bar: the three hammers, the score panel
// and its gauge, and the pause button stays.
TEST_F(Scene_HUD, BottomBarHidesTheHammersAndTheScore)
{
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    for (bool show : {false, true}) {
        scene->Set_Bottom_Visible(show);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(scene->Menu_Bottom->getChildByTag(1001 + i)->isVisible(), show) << i;
        EXPECT_EQ(scene->Layer_UI->getChildByTag(1000)->isVisible(), show);
        EXPECT_EQ(scene->m_Score_Gage.Get_SPR()->isVisible(), show);
        EXPECT_TRUE(Pause_Button(scene)->isVisible());
    }
    // one hammer, and the popup hears of it; another index goes to the popup alone
    g_Neighbours.Calls.clear();
    scene->Set_Item_Visible(1, false);
    scene->Set_Item_Visible(6, false);
    EXPECT_FALSE(scene->Menu_Bottom->getChildByTag(1002)->isVisible());
    EXPECT_TRUE(scene->Menu_Bottom->getChildByTag(1001)->isVisible());
    EXPECT_EQ(
        g_Neighbours.Of("Popup_Item_Use::Set_Visible_Item"),
        (std::vector<std::string>{"Popup_Item_Use::Set_Visible_Item(1, 0)", "Popup_Item_Use::Set_Visible_Item(6, 0)"}));
    scene->Set_Move_Visible(false);
    EXPECT_FALSE(scene->Get_Moves_Node()->isVisible());
}

// The five-moves booster drops on the moves panel where the layout put it,
// and adds its moves there.
TEST_F(Scene_HUD, FiveMovesDropLandsOnTheMovesPanel)
{
    G.Info.Set_AD_Booster(6);
    Scene_Stage_Peek* scene = Playing();
    ASSERT_NE(scene, nullptr);
    std::vector<eng::Vec2> drops;
    for (eng::Node* child : scene->getChildren())
        if (child->getLocalZOrder() == 1000 && dynamic_cast<eng::Sprite*>(child))
            drops.push_back(child->getPosition());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], scene->Get_Moves_Node()->getPosition());
    EXPECT_EQ(drops[0], eng::Vec2(720.f - 0.53f * 180.f, 1280.f - 0.7f * 90.f));
    EXPECT_EQ(scene->Get_Moves(), 25);
    EXPECT_EQ(Shown_Moves(scene), 25);
}
