// The end of a stage: what every result call hides and locks, the win from
// its swap through the overlay, the jump and the bonus to the success popup,
// the stars, selection and progress a win stores (Game.txt's bytes), the
// popup 0.3 s later, the heart a give-up costs, and the continue's refill
// back to play with its moves set, not added.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/Audio_Log.h"
#include "support/ScriptedHost.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

using Calls = std::vector<std::string>;

// What every result call hides first, in order.
const Calls HIDDEN = {"Avatar_Character::Set_Visible(0)", "Popup_Continue::Set_Visible(0)",
                      "Popup_Success::Set_Visible(0)",    "Popup_Roulette::Set_Visible(0)",
                      "Popup_Fail::Set_Visible(0)",       "Popup_HA_Result::Set_Visible(0, -1)"};

// Game.txt's fields, by their place in the file.
const size_t GAME_STAGE = 0;
const size_t GAME_STAGE_SELECT = 20;
const size_t GAME_STAGE_STARS = 52;
const size_t GAME_SIZE = 561;

int32_t Int32_At(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
    return static_cast<int32_t>(v);
}

class Scene_Result : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        Host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
        Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        Sheet.Add("block_move_05.png", eng::Size(76, 76));
        Sheet.Add("pendant_move.png", eng::Size(180, 140));
        Sheet.Add("btn_circle_blue.png", eng::Size(100, 90));
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        Stage_Test::TearDown();
        eng::AutoreleasePool::instance().drain();
    }

    // Match_Stage with a score of 30 to make, so its first line wins it.
    static Fixture_Stage Win_Stage()
    {
        Fixture_Stage f = Match_Stage();
        f.Goal(0, GOAL_SCORE, 30);
        return f;
    }

    // Match_Stage with a blue timebomb at the top left that goes off after one turn.
    static Fixture_Stage Timebomb_Stage()
    {
        G.Bomb_Time_Table[4][0] = 1;
        Fixture_Stage f;
        f.Goal(0, 1, 50).Header(4, 20, 3000);
        f.Area(0, "t50 o y g r o y g r\n"
                  "o y g r o y g r o\n"
                  "y g r o y g r o y\n"
                  "g r o y g r o y g\n"
                  "r o y g r o y g r\n"
                  "o y g r o y g r o\n"
                  "y g r o y g r o y\n"
                  "g r o y g r o y g\n"
                  "r r o r g y o g y\n");
        for (int row = 0; row < 9; ++row)
            f.Spawn(0, 8, row);
        return f;
    }

    // The swap of the bottom line's third and fourth cells: three reds.
    static void Swap_Bottom_Reds(Scene_Stage* scene)
    {
        Area* a = scene->Get_Stage()->Get_Area();
        Autoplay player(*scene, [] {});
        player.Swipe(a->Get_Slot(0, 2, false), a->Get_Slot(0, 3, false));
    }

    // Frames until done holds, at most cap; how many ran, or -1.
    int Frames_Until(const std::function<bool()>& done, int cap)
    {
        for (int n = 0; n <= cap; ++n) {
            if (done())
                return n;
            Frame();
        }
        return -1;
    }

    // The popups opened since the log was cleared.
    static Calls Opened()
    {
        Calls opened;
        for (const std::string& call : g_Neighbours.Calls)
            if (call.find("::Set_Visible(1") != std::string::npos)
                opened.push_back(call);
        return opened;
    }

    // The timebomb of the current area.
    static CBlock* Timebomb(Stage* board)
    {
        for (int k = 0; k < 81; ++k) {
            Slot* s = board->Get_Area()->Get_Slot_Index(k, false);
            CBlock* b = s ? s->Get_Block() : nullptr;
            if (b && b->Get_Kind() >= KIND_TIMEBOMB_FIRST && b->Get_Kind() <= KIND_TIMEBOMB_LAST)
                return b;
        }
        return nullptr;
    }

    static bool Logged(const std::string& call)
    {
        for (const std::string& c : g_Neighbours.Calls)
            if (c == call)
                return true;
        return false;
    }

    int Events(const std::string& name)
    {
        int n = 0;
        for (const ScriptedHost::Call& c : Host.callsTo("sendEventToFirebaseAnalytics"))
            n += c.args[0].s == name;
        return n;
    }

    // Times Game.txt was written in what the log said.
    int Game_Saves(const std::string& said) const
    {
        const std::string line = "kzq: saved " + Data() + "/Game.txt ";
        int n = 0;
        for (size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1))
            ++n;
        return n;
    }

    ScriptedHost Host;
    Goal_Frames Sheet;
};

} // namespace

// The refill's copy of the moves panel and its sprite on Layer_Dim (step 2),
// the black overlay and the success avatar (step 11), all hidden.
TEST_F(Scene_Result, LoadingBuildsTheOverlayTheAvatarAndTheRefill)
{
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->m_Black, nullptr);
    EXPECT_EQ(scene->m_Black->getParent(), scene->Layer_UI);
    EXPECT_EQ(scene->m_Black->getLocalZOrder(), 1000);
    EXPECT_FALSE(scene->m_Black->isVisible());
    EXPECT_EQ(scene->m_Black->getPosition(), eng::Vec2(360.f, 640.f));
    EXPECT_EQ(scene->m_Black->getContentSize(), eng::Size(720.f, 1280.f));
    EXPECT_EQ(scene->m_Black->getColor(), eng::Color3B(0, 0, 0));

    eng::SkeletonAnimation* avatar = scene->m_Success_Avatar.Get_CHAR();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->getParent(), scene->Layer_UI);
    EXPECT_FALSE(avatar->isVisible());
    EXPECT_EQ(g_Neighbours.State(&scene->m_Success_Avatar).Calls,
              (Calls{"Avatar_Character::Init_Avatar_Character(2)", "Avatar_Character::Set_Parts",
                     "Avatar_Character::Set_Z(1001)", "Avatar_Character::Set_Visible(0)"}));

    ASSERT_NE(scene->m_Moves_Panel_2, nullptr);
    EXPECT_EQ(scene->m_Moves_Panel_2->getParent(), scene->Layer_Dim);
    EXPECT_EQ(scene->m_Moves_Panel_2->getPosition(), scene->m_Moves_Node->getPosition());
    EXPECT_EQ(scene->Refill_Target_Pos,
              scene->m_Moves_Panel_2->convertToWorldSpace(scene->m_Moves_Number_2.Get_Position()));
    EXPECT_EQ(scene->Refill_Target_Pos, scene->Moves_Target_Pos);
    ASSERT_NE(scene->m_Refill, nullptr);
    EXPECT_EQ(scene->m_Refill->getParent(), scene->Layer_Dim);
    EXPECT_EQ(scene->m_Refill->getLocalZOrder(), 100);
    EXPECT_FALSE(scene->m_Refill->isVisible());
}

// Every result call hides the avatar, the companion and the result popups,
// opens its own next step and leaves the input off and the menu disabled.
TEST_F(Scene_Result, EveryResultHidesOpensItsStepAndLocksTheInput)
{
    struct Case
    {
        uint8_t Ui;
        int HA;
        Calls Opened;
        int Hearts_Taken;
    } cases[] = {
        {0, -1, {}, 0},
        {1, -1, {}, 0},
        {2, 3, {}, 0},
        {3, -1, {"Popup_Continue::Set_Visible(1)"}, 0},
        {4, -1, {"Popup_Fail::Set_Visible(1)"}, 1},
        {4, 3, {"Popup_HA_Result::Set_Visible(1, 0)"}, 0},
        {5, -1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Ui) + (c.HA == -1 ? "" : " in the hidden area"));
        Write_Companions();
        Scene_Stage_Peek* scene = Playing();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->m_Companion, nullptr);
        scene->m_Companion->setVisible(true);
        G.Info.Set_HA_Stage_Select(c.HA);
        G.Info.Set_Heart(5);
        const int hearts = G.Info.Get_Heart();
        g_Neighbours.Calls.clear();
        scene->Set_UI(c.Ui);
        Calls want = HIDDEN;
        want.insert(want.end(), c.Opened.begin(), c.Opened.end());
        EXPECT_EQ(g_Neighbours.Calls, want);
        EXPECT_FALSE(scene->m_Companion->isVisible());
        EXPECT_FALSE(scene->Input_On);
        EXPECT_FALSE(scene->Menu_Bottom->isEnabled());
        EXPECT_EQ(G.Info.Get_Heart(), hearts - c.Hearts_Taken);
        Next_Case();
    }
}

// A won stage's stars only rise and only in the star table, selection and
// progress move on outside the hidden area while the progress is at most 500
// and the index at most 999 (a replay's selection follows it, the progress
// never goes back), and Game.txt holds them (once) before the next
// popup opens 0.3 s later: the wheel in the hidden area, the milestone reward
// when it has something to show, else the success popup.
TEST_F(Scene_Result, AWinStoresItsProgressAndOpensTheNextPopupLater)
{
    struct Case
    {
        const char* Name;
        int S, P, HA;
        uint8_t Stored, Earned;
        bool Milestone;
        int Select_After, Progress_After;
        uint8_t Stars_After;
        bool Saved;
        Calls Opened;
    } cases[] = {
        {"41 won with 2 where 3 are stored",
         41,
         41,
         -1,
         3,
         2,
         false,
         42,
         42,
         3,
         true,
         {"Popup_Bag_CR::Set_Visible(1)", "Popup_Success::Set_Visible(1)"}},
        {"41 won with 3 where 1 is stored",
         41,
         41,
         -1,
         1,
         3,
         false,
         42,
         42,
         3,
         true,
         {"Popup_Bag_CR::Set_Visible(1)", "Popup_Success::Set_Visible(1)"}},
        {"199 with a milestone to show", 199, 199, -1, 0, 1, true, 200, 200, 1, true, {"Popup_Bag_CR::Set_Visible(1)"}},
        {"199 without one",
         199,
         199,
         -1,
         0,
         1,
         false,
         200,
         200,
         1,
         true,
         {"Popup_Bag_CR::Set_Visible(1)", "Popup_Success::Set_Visible(1)"}},
        {"a hidden-area stage", 41, 41, 3, 1, 3, false, 41, 41, 1, false, {"Popup_Roulette::Set_Visible(1)"}},
        {"a replay of 5 at progress 41 keeps the progress",
         4,
         41,
         -1,
         1,
         3,
         false,
         5,
         41,
         3,
         true,
         {"Popup_Bag_CR::Set_Visible(1)", "Popup_Success::Set_Visible(1)"}},
        {"the first time-machine win",
         650,
         500,
         -1,
         0,
         3,
         false,
         651,
         651,
         0,
         true,
         {"Popup_Bag_CR::Set_Visible(1)", "Popup_Success::Set_Visible(1)"}},
        {"the last time-machine stage first",
         999,
         500,
         -1,
         0,
         3,
         false,
         1000,
         1000,
         0,
         true,
         {"Popup_Bag_CR::Set_Visible(1)", "Popup_Success::Set_Visible(1)"}},
        {"a time-machine win at progress 600 (its gold still saved)",
         650,
         600,
         -1,
         0,
         3,
         false,
         650,
         600,
         0,
         true,
         {"Popup_Bag_CR::Set_Visible(1)", "Popup_Success::Set_Visible(1)"}},
        {"index 1000 (its gold still saved)",
         1000,
         41,
         -1,
         0,
         3,
         false,
         1000,
         41,
         0,
         true,
         {"Popup_Bag_CR::Set_Visible(1)", "Popup_Success::Set_Visible(1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene_Stage_Peek* scene = Playing();
        ASSERT_NE(scene, nullptr);
        Game_Info& info = G.Info;
        info.Set_Stage_Select(c.S);
        info.Set_Stage(c.P);
        info.Set_HA_Stage_Select(c.HA);
        // what every other stage of the table holds must stay
        for (uint16_t n = 0; n < 500; ++n)
            info.Set_Stage_Star(n, static_cast<uint8_t>(n % 4));
        info.Set_Stage_Star(static_cast<uint16_t>(c.S), c.Stored);
        info.Set_Star_Count(c.Earned);
        g_Neighbours.Bag_CR.Shows = c.Milestone;

        eng::setLogVerbose(true);
        testing::internal::CaptureStderr();
        scene->Set_UI(2);
        const std::string said = testing::internal::GetCapturedStderr();
        eng::setLogVerbose(false);
        EXPECT_EQ(info.Get_Stage_Select(), c.Select_After);
        EXPECT_EQ(info.Get_Stage(), c.Progress_After);
        for (uint16_t n = 0; n < 500; ++n)
            EXPECT_EQ(info.Get_Stage_Star(n), n == c.S ? c.Stars_After : n % 4) << "stars of " << n;
        EXPECT_EQ(Game_Saves(said), c.Saved ? 1 : 0) << said;
        const std::string game = Saved("Game.txt");
        if (c.Saved) {
            ASSERT_EQ(game.size(), GAME_SIZE);
            EXPECT_EQ(Int32_At(game, GAME_STAGE), c.Progress_After);
            EXPECT_EQ(Int32_At(game, GAME_STAGE_SELECT), c.Select_After);
            if (c.S < 500)
                EXPECT_EQ(static_cast<int>(game[GAME_STAGE_STARS + static_cast<size_t>(c.S)]), c.Stars_After);
        } else {
            EXPECT_TRUE(game.empty());
        }

        // nothing opens before 0.3 s, then the next popup does
        g_Neighbours.Calls.clear();
        Frames(17);
        EXPECT_TRUE(Opened().empty());
        Frames(3);
        EXPECT_EQ(Opened(), c.Opened);
        Next_Case();
    }
}

// A save that fails is said once, and the success popup opens all the same.
TEST_F(Scene_Result, AWinWhoseSaveFailsSaysSoAndStillOpensThePopup)
{
    Scene_Stage_Peek* scene = Playing();
    ASSERT_NE(scene, nullptr);
    G.Info.Set_Stage_Select(41);
    G.Info.Set_Stage(41);
    // a folder where the file goes: the rename over it cannot succeed
    std::filesystem::create_directories(Data() + "/Game.txt/kept");
    testing::internal::CaptureStderr();
    scene->Set_UI(2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("kzq: cannot save " + Data() + "/Game.txt"), std::string::npos) << said;
    EXPECT_NE(said.find("kzq: stage 42 was won, but the progress could not be saved\n"), std::string::npos) << said;
    EXPECT_EQ(G.Info.Get_Stage(), 42);
    Frames(20);
    EXPECT_TRUE(Logged("Popup_Success::Set_Visible(1)"));
}

// Giving up from the continue popup: the fail popup and exactly one heart for
// a normal stage; the hidden-area result (lost) and no heart in the hidden area.
TEST_F(Scene_Result, GivingUpCostsOneHeartOnlyOutsideTheHiddenArea)
{
    struct Case
    {
        int HA;
        const char* Opened;
        int Hearts_After;
    } cases[] = {{-1, "Popup_Fail::Set_Visible(1)", 4}, {2, "Popup_HA_Result::Set_Visible(1, 0)", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.HA);
        Scene_Stage_Peek* scene = Playing();
        ASSERT_NE(scene, nullptr);
        G.Info.Set_HA_Stage_Select(c.HA);
        G.Info.Set_Heart(5);
        scene->Set_UI(3);
        EXPECT_EQ(G.Info.Get_Heart(), 5);
        g_Neighbours.Calls.clear();
        scene->Callback_Result_Fail(nullptr);
        EXPECT_TRUE(Logged(c.Opened));
        EXPECT_EQ(G.Info.Get_Heart(), c.Hearts_After);
        EXPECT_EQ(!Saved("Game.txt").empty(), c.HA == -1);
        Next_Case();
    }
}

// A swap wins: the overlay dims to 150 in 0.2 s, the clear sound, the avatar
// and the companion jump, and the end of the avatar's jump starts the bonus
// (at once for an avatar without a skeleton or without a jump); the bonus
// spends the moves for score, and the success popup comes with input off.
TEST_F(Scene_Result, AWonStageJumpsPlaysItsBonusAndEndsOnTheSuccessPopup)
{
    struct Case
    {
        const char* Name;
        bool Skeleton, Jump;
        int Jump_Frames;
    } cases[] = {{"an avatar that jumps", true, true, 61},
                 {"an avatar without a skeleton", false, true, 0},
                 {"an avatar without a jump", true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Write_Companions();
        g_Neighbours.Avatar_Skeleton = c.Skeleton;
        g_Neighbours.Avatar_Jump = c.Jump;
        Scene_Stage_Peek* scene = Playing(Win_Stage());
        ASSERT_NE(scene, nullptr);
        Stage* board = scene->Get_Stage();
        Audio_Recorder()->clear();
        eng::setLogVerbose(true);
        testing::internal::CaptureStderr();

        Swap_Bottom_Reds(scene);
        ASSERT_GE(Frames_Until([&] { return board->Get_State() == STAGE_WON; }, 600), 0)
            << int(board->Get_State()) << " " << scene->Get_Moves();
        const int moves_at_win = scene->Get_Moves();
        const int score_at_win = scene->Get_Score();
        ASSERT_GT(moves_at_win, 0);
        EXPECT_TRUE(scene->m_Black->isVisible());
        EXPECT_FALSE(scene->Input_On);
        const int dim = Frames_Until([] { return Effect_Plays("SOUND_STAGE_CLEAR.wav") == 1; }, 60);
        EXPECT_NEAR(dim, 12, 2);
        EXPECT_EQ(scene->m_Black->getOpacity(), 150);
        EXPECT_EQ(scene->m_Companion->getCurrent(0)->getAnimationName(), "jump");
        if (c.Jump_Frames > 0) {
            EXPECT_TRUE(scene->m_Companion->isVisible());
            EXPECT_TRUE(scene->m_Success_Avatar.Get_CHAR()->isVisible());
            EXPECT_EQ(scene->m_Success_Avatar.Get_CHAR()->getCurrent(0)->getAnimationName(), "jump");
        }
        const int jump = Frames_Until([&] { return board->Get_State() != STAGE_WON; }, 300);
        EXPECT_NEAR(jump, c.Jump_Frames, 2);
        // the bonus, on an undimmed board: the companion and the avatar are gone
        EXPECT_EQ(board->Get_State(), STAGE_BONUS_SPECIALS);
        EXPECT_FALSE(scene->m_Companion->isVisible());
        if (eng::SkeletonAnimation* avatar = scene->m_Success_Avatar.Get_CHAR())
            EXPECT_FALSE(avatar->isVisible());
        Frames(10);
        EXPECT_FALSE(scene->m_Black->isVisible());

        ASSERT_GE(Frames_Until([] { return Logged("Popup_Success::Set_Visible(1)"); }, 60 * 60), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        eng::setLogVerbose(false);
        EXPECT_EQ(scene->Get_Moves(), 0);
        EXPECT_GT(scene->Get_Score(), score_at_win);
        EXPECT_FALSE(scene->Input_On);
        EXPECT_FALSE(scene->Menu_Bottom->isEnabled());
        EXPECT_EQ(G.Info.Get_Stage_Select(), 41);
        EXPECT_EQ(Int32_At(Saved("Game.txt"), GAME_STAGE), 41);
        EXPECT_EQ(Game_Saves(said), 1);
        EXPECT_EQ(Effect_Plays("SOUND_STAGE_CLEAR.wav"), 1);
        Next_Case();
    }
}

// Only the end of "jump" starts the bonus: "5left" ending on the success
// avatar leaves the board waiting for a move.
TEST_F(Scene_Result, TheEndOfAnotherAnimationStartsNoBonus)
{
    Scene_Stage_Peek* scene = Playing();
    ASSERT_NE(scene, nullptr);
    eng::SkeletonAnimation* avatar = scene->m_Success_Avatar.Get_CHAR();
    ASSERT_NE(avatar, nullptr);
    avatar->setAnimation(0, "5left", false);
    g_Neighbours.Calls.clear();
    Frames(static_cast<int>(AVATAR_DOUBLE_5LEFT_SECONDS * 60) + 5);
    EXPECT_EQ(avatar->getCurrent(0), nullptr); // it has ended
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_PLAY);
    EXPECT_FALSE(Logged("Popup_Continue::Set_Visible(0)"));
    EXPECT_TRUE(scene->Input_On);
}

// Lost to a timebomb with moves left: the continue popup, then the refill
// flies the move block onto the second panel and play resumes with exactly
// Continue_Moves moves, the timebomb restarted, one "RETRY" and the music.
TEST_F(Scene_Result, AContinueAfterATimebombRefillsToExactlyItsMoves)
{
    Fixture_Stage f = Timebomb_Stage();
    Scene_Stage_Peek* scene = Playing(f, 40);
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    ASSERT_NE(Timebomb(board), nullptr);
    ASSERT_EQ(Timebomb(board)->Get_Life(), 1);

    Swap_Bottom_Reds(scene);
    ASSERT_GE(Frames_Until([&] { return board->Get_State() == STAGE_LOST; }, 600), 0);
    EXPECT_TRUE(Logged("Popup_Continue::Set_Visible(1)"));
    EXPECT_EQ(scene->Get_Moves(), 19);
    CBlock* bomb = Timebomb(board);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Get_Life(), 0);
    EXPECT_EQ(G.Cur_Music, 0);
    Audio_Recorder()->clear();
    Host.clearRecords();

    scene->Set_Effect(0, 0);
    EXPECT_FALSE(scene->Input_On);
    EXPECT_FALSE(scene->Menu_Bottom->isEnabled());
    EXPECT_TRUE(scene->Layer_Dim->isVisible());
    EXPECT_EQ(static_cast<int>(scene->m_Moves_Number_2.Get_Current()), 0);
    EXPECT_FALSE(scene->m_Refill->isVisible());
    EXPECT_EQ(scene->m_Refill->getPosition(), eng::Vec2(360.f, 640.f));
    EXPECT_FLOAT_EQ(scene->m_Refill->getScale(), 0.8f);
    Frames(20);
    EXPECT_EQ(Sheet.Shown(scene->m_Refill), "block_move_05.png");
    EXPECT_EQ(Effect_Plays("SOUND_ITEM_MAKE.wav"), 1);

    // the sequence is 1.35 s long; the moves come at its end
    ASSERT_GE(Frames_Until([&] { return board->Get_State() == STAGE_PLAY; }, 120), 0);
    EXPECT_EQ(scene->m_Refill->getPosition(), scene->Refill_Target_Pos);
    EXPECT_FALSE(scene->m_Refill->isVisible());
    EXPECT_FALSE(scene->Layer_Dim->isVisible());
    EXPECT_EQ(Effect_Plays("SOUND_BLOCK_EXPLOSION.wav"), 1);
    EXPECT_EQ(scene->Get_Moves(), G.Edit.Continue_Moves);
    EXPECT_EQ(bomb->Get_Life(), bomb->Get_Life_Origin());
    EXPECT_TRUE(scene->Input_On);
    EXPECT_TRUE(scene->Menu_Bottom->isEnabled());
    EXPECT_EQ(Events("RETRY"), 1);
    EXPECT_EQ(Host.callsTo("sendEventToFirebaseAnalytics")[0].args[1].i, 40);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::PlayMusic, "MUSIC.mp3"), 1);
    EXPECT_EQ(G.Cur_Music, 2);
    // and the board takes the next swap
    EXPECT_TRUE(board->CHK_Match_Ready());
}
