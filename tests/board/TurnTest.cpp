/*
 * Plays whole turns on small boards and checks what each costs, what it leaves on the board and
 * how the stage ends. Start builds a Stage from a Fixture_Stage, sets the move count and enters
 * STAGE_PLAY; then an Autoplay makes the swaps while a Frame_Stepper moves the scene on, mostly
 * through the callback handed to the player. Outcomes are read from three places: the Stage
 * itself, the g_Scene_Stage record of scene calls, and the host calls caught by ScriptedHost.
 * Start has to come before the player acts, and tests that build several boards call Next_Case
 * between them.
 */
#include "Board_Fixture.h"

#include <cstdlib>
#include <functional>

#include "autoplay/Autoplay.h"
#include "Frame_Stepper.h"
#include "board/Board_Codes.h"
#include "support/ScriptedHost.h"

namespace {

class Turn : public Board_Fixture
{
protected:
    void SetUp() override
    {
        Board_Fixture::SetUp();
        // The Java signature takes a string and an int and returns void, so an empty HostValue is
        // the whole answer.
        Host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
    }

    // Counts the analytics calls whose printed arguments hold name. The quotes are part of the
    // search, so "WIN" is not found inside a longer word; each hit adds the comparison's true as
    // 1.
    int Events(const std::string& name)
    {
        int n = 0;
        for (const ScriptedHost::Call& c : Host.callsTo("sendEventToFirebaseAnalytics"))
            n += eng::describeArgs(c.args).find("\"" + name + "\"") != std::string::npos;
        return n;
    }

    // The tests below see 1 logged on a win and 3 on a loss.
    int UI(int v) { return Count(g_Scene_Stage.Log, "Set_UI " + std::to_string(v)); }

    // A quiet background (no line, no move) with the puts over it.
    static std::string Quiet(std::initializer_list<Put> puts) { return Striped(puts); }

    // Adds nine spawn entries before Build turns the fixture into a Stage. Moves is set before
    // STAGE_PLAY, so play begins with the count the test asked for.
    Stage& Start(Fixture_Stage& f, int moves)
    {
        for (int row = 0; row < 9; ++row)
            f.Spawn(0, 8, row);
        Stage& st = Build(f);
        g_Scene_Stage.Moves = moves;
        st.Set_State(STAGE_PLAY);
        return st;
    }

    // A new fixture object is made for each test, so the recorded calls start from none.
    ScriptedHost Host;
};

} // namespace

TEST_F(Turn, ScriptedSwapsResolveRefillRestAndSpendAMove)
{
    Fixture_Stage f;
    f.Goal(0, 1, 500).Header(4, 10, 3000).Area(0, Grid("_"));
    Stage& st = Start(f, 10);
    Frame_Stepper step(*Scene, 11);
    Autoplay player(*Scene, [&step] { step.Step(); });
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(player.Turn());
        EXPECT_EQ(g_Scene_Stage.Moves, 10 - turn);
        EXPECT_EQ(st.Get_State(), STAGE_PLAY);
        EXPECT_TRUE(st.CHK_Match_Ready());
        // All 81 slots must hold a block again: a hole would mean the turn was reported over
        // before the refill had ended.
        for (int i = 0; i < 81; ++i)
            EXPECT_NE(st.Get_Area()->Get_Slot_Index(i, false)->Get_Block(), nullptr);
    }
    EXPECT_GT(g_Scene_Stage.Score, 0);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Moves_Pre").size(), 3u);
}

TEST_F(Turn, RunningOutOfMovesLosesOnce)
{
    Fixture_Stage f;
    f.Goal(0, 1, 500).Header(4, 3, 3000).Area(0, Grid("_"));
    Stage& st = Start(f, 3);
    Frame_Stepper step(*Scene, 5);
    Autoplay player(*Scene, [&step] { step.Step(); });
    Autoplay_Result r = player.Play();
    EXPECT_EQ(r.Result, STAGE_LOST);
    EXPECT_EQ(r.Moves_Played, 3);
    EXPECT_EQ(g_Scene_Stage.Moves, 0);
    // Thirty frames past the end give a second announcement the time to show up; the counts of one
    // below would then fail.
    step.Steps(30);
    EXPECT_EQ(UI(3), 1);
    EXPECT_EQ(Events("LOSE"), 1);
    EXPECT_EQ(Events("WIN"), 0);
    EXPECT_EQ(st.Get_State(), STAGE_LOST);
}

TEST_F(Turn, TheLastMoveCanWinAndIsStillSpent)
{
    Fixture_Stage f;
    // Swapping (5,4) with (4,4) puts three reds side by side at (4,2) to (4,4), enough for the
    // goal of 3 with the only move.
    f.Goal(0, 1, 3).Header(4, 1, 3000).Area(0, Quiet({{4, 2, "r"}, {4, 3, "r"}, {5, 4, "r"}}));
    Stage& st = Start(f, 1);
    Frame_Stepper step(*Scene, 5);
    Autoplay player(*Scene, [&step] { step.Step(); });
    Autoplay_Result r = player.Play();
    EXPECT_EQ(r.Result, STAGE_WON);
    // The counter stands at 0 and the result is still a win, so the goal has to be judged ahead of
    // the spent moves.
    EXPECT_EQ(g_Scene_Stage.Moves, 0);
    step.Steps(30);
    EXPECT_EQ(UI(1), 1);
    EXPECT_EQ(UI(3), 0);
    EXPECT_EQ(Events("WIN"), 1);
    EXPECT_EQ(Events("LOSE"), 0);
    EXPECT_EQ(st.Get_State(), STAGE_WON);
}

TEST_F(Turn, ATimebombAtZeroLosesWithMovesLeft)
{
    G.Bomb_Time_Table[4][0] = 1; // blue timebombs of unit 0 start at 1
    Fixture_Stage f;
    // One line of three reds stays far below the goal of 50 and nine moves remain, which leaves
    // the bomb to end the stage.
    f.Goal(0, 1, 50).Header(4, 10, 3000).Area(0, Quiet({{4, 2, "r"}, {4, 3, "r"}, {5, 4, "r"}, {0, 8, "t50"}}));
    Stage& st = Start(f, 10);
    Frame_Stepper step(*Scene, 5);
    Autoplay player(*Scene, [&step] { step.Step(); });
    // The bomb must start at 1 for the first turn to bring it to 0; a longer life would also break
    // the count of 9 moves left.
    ASSERT_EQ(Cell(0, 8)->Get_Block()->Get_Life(), 1);
    Autoplay_Result r = player.Play();
    EXPECT_EQ(r.Result, STAGE_LOST);
    EXPECT_EQ(g_Scene_Stage.Moves, 9);
    EXPECT_EQ(Events("LOSE"), 1);
    (void)st;
}

TEST_F(Turn, ASwapWithoutALineGoesBackAndCostsNothing)
{
    Fixture_Stage f;
    // The yellows give the quiet board one possible match, by swapping (0,2) with (1,2), well away
    // from the cells swiped here.
    f.Goal(0, 1, 50).Header(4, 10, 3000).Area(0, Quiet({{0, 0, "y"}, {0, 1, "y"}, {1, 2, "y"}}));
    Stage& st = Start(f, 10);
    Frame_Stepper step(*Scene, 5);
    Autoplay player(*Scene, [&step] { step.Step(); });
    // Pointers are kept, not colours, so the checks after the swap prove that the very same blocks
    // came back.
    CBlock* a = Cell(4, 4)->Get_Block();
    CBlock* b = Cell(4, 5)->Get_Block();
    player.Swipe(Cell(4, 4), Cell(4, 5));
    EXPECT_EQ(st.Get_State(), STAGE_SWAP);
    EXPECT_TRUE(step.Until([&] { return st.Get_State() == STAGE_PLAY && st.CHK_Match_Ready(); }, 120));
    EXPECT_EQ(Cell(4, 4)->Get_Block(), a);
    EXPECT_EQ(Cell(4, 5)->Get_Block(), b);
    EXPECT_EQ(g_Scene_Stage.Moves, 10);
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Moves").empty());
    // one press, one swap: a second drag without lifting does nothing
    player.Swipe(Cell(4, 4), Cell(4, 5));
    step.Step();
    eng::Vec2 q(Cell(5, 4)->Get_Pos_X(), Cell(5, 4)->Get_Pos_Y());
    st.Touch_Move(q);
    EXPECT_EQ(Cell(5, 4)->Get_Block()->Get_State(), BLOCK_REST);
    // with no move left nothing is selected
    step.Until([&] { return st.Get_State() == STAGE_PLAY && st.CHK_Match_Ready(); }, 120);
    // Set only once the board is ready again, so that the null below comes from the empty counter
    // and not from a swap under way.
    g_Scene_Stage.Moves = 0;
    eng::Vec2 p(Cell(2, 2)->Get_Pos_X(), Cell(2, 2)->Get_Pos_Y());
    EXPECT_EQ(st.Touch_Down(p), nullptr);
}

TEST_F(Turn, CombinationTable)
{
    struct Case
    {
        const char* moved;
        const char* other;
        // Get_Bomb of each block after the swap. The moved block takes the joint effect and its
        // partner drops to 0, except that a row rocket met by a colour bomb keeps its own.
        uint8_t moved_special, other_special;
        uint8_t moved_match, other_match;
        // A colour bomb takes its partner's kind: "r@" swapped with "y" becomes 3, while "r|" with
        // "b-" stays 1.
        int moved_kind; // -1: drawn at random
        // How many target updates the swap logs at once: two for a pair of colour bombs, none for
        // the other pairs.
        int goal_53;
    } cases[] = {
        {"r@", "b@", SPECIAL_COLOR_COLOR, 0, MARK_DESTROY, MARK_DESTROY, -1, 2},
        {"r@", "y", SPECIAL_COLOR_BOMB, 0, 0, 0, 3, 0},
        {"r@", "y-", SPECIAL_COLOR_BOMB, SPECIAL_ROCKET_ROW, 0, 0, 3, 0},
        {"r|", "b-", SPECIAL_ROCKET_ROCKET, 0, 0, MARK_DESTROY, 1, 0},
        {"r|", "b*", SPECIAL_ROCKET_BOMB, 0, 0, MARK_DESTROY, 1, 0},
        {"r*", "b*", SPECIAL_BOMB_BOMB, 0, 0, MARK_DESTROY, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " with " + c.other);
        Fixture_Stage f;
        f.Goal(0, GOAL_COLOR_BOMB, 9)
            .Header(4, 10, 3000)
            .Area(0, Quiet({{0, 0, "y"}, {0, 1, "y"}, {1, 2, "y"}, {4, 4, c.moved}, {4, 5, c.other}}));
        Stage& st = Start(f, 10);
        Frame_Stepper step(*Scene, 5);
        Autoplay player(*Scene, [&step] { step.Step(); });
        CBlock* m = Cell(4, 4)->Get_Block();
        CBlock* t = Cell(4, 5)->Get_Block();
        player.Swipe(Cell(4, 4), Cell(4, 5));
        // The checks run while the stage is still in STAGE_SWAP, before the effects play out and
        // the two blocks can be destroyed.
        EXPECT_EQ(st.Get_State(), STAGE_SWAP);
        EXPECT_EQ(m->Get_Slot(), Cell(4, 5));
        EXPECT_EQ(m->Get_Bomb(), c.moved_special);
        EXPECT_EQ(t->Get_Bomb(), c.other_special);
        EXPECT_EQ(m->Get_Match(), c.moved_match);
        EXPECT_EQ(t->Get_Match(), c.other_match);
        if (c.moved_kind >= 0)
            EXPECT_EQ(m->Get_Kind(), c.moved_kind);
        EXPECT_EQ(static_cast<int>(g_Scene_Stage.Calls("Set_Target_Count 0 53").size()), c.goal_53);
        Next_Case();
    }
}

TEST_F(Turn, TheSameSeedAndSwapsGiveTheSameBoard)
{
    std::vector<std::string> runs[2];
    for (int run = 0; run < 2; ++run) {
        // The board's fill draws from rand as well as the stepper's seed, so both are set alike
        // for each run.
        std::srand(77);
        Fixture_Stage f;
        f.Goal(0, 1, 500).Header(5, 6, 3000).Area(0, Grid("_"));
        Start(f, 6);
        Frame_Stepper step(*Scene, 77);
        Autoplay player(*Scene, [&step] { step.Step(); });
        for (int turn = 0; turn < 4; ++turn) {
            if (!player.Turn())
                break;
            runs[run].push_back(player.Board_Text());
        }
        Next_Case();
    }
    // Without this, two runs that both stopped early would compare equal and prove nothing.
    ASSERT_EQ(runs[0].size(), 4u);
    EXPECT_EQ(runs[0], runs[1]);
}

// Asked before each frame, the player makes the swaps its stepped form makes
// and ends the same; while the caller's scene takes no input it only waits.
TEST_F(Turn, ThePerFrameFormPlaysAsTheSteppedOne)
{
    auto play = [this](bool per_frame, bool ready) {
        // Called at the start, not the end, so the last game's Moves can still be read after play
        // returns.
        Next_Case();
        std::srand(11); // the fill draws from it too
        Fixture_Stage f;
        f.Goal(0, 1, 500).Header(4, 6, 3000).Area(0, Grid("_"));
        Stage& st = Start(f, 6);
        Frame_Stepper step(*Scene, 11);
        Autoplay player(*Scene, [&step] { step.Step(); });
        if (!per_frame)
            return player.Play();
        Autoplay frames(*Scene);
        Slot* from = nullptr;
        Slot* to = nullptr;
        // The cap ends a game that never finishes, and it is the full length of the run that is
        // not ready.
        for (int i = 0; i < 6000; ++i) {
            Autoplay::Move move = frames.Frame(from, to, ready);
            if (move == Autoplay::Move::ENDED)
                break;
            if (move == Autoplay::Move::SWIPE)
                frames.Swipe(from, to);
            step.Step();
        }
        // ENDED breaks out before the step, so the player's own count must match the frames really
        // stepped.
        EXPECT_EQ(frames.Result().Frames, ready ? step.Frames() : 6000);
        (void)st;
        return frames.Result();
    };
    Autoplay_Result stepped = play(false, true);
    Autoplay_Result framed = play(true, true);
    EXPECT_EQ(stepped.Result, STAGE_LOST);
    EXPECT_EQ(framed.Result, stepped.Result);
    EXPECT_EQ(framed.Moves_Played, 6);
    EXPECT_EQ(framed.Score, stepped.Score);
    EXPECT_EQ(framed.Frames, stepped.Frames);
    EXPECT_EQ(framed.Longest_Resolution, stepped.Longest_Resolution);
    Autoplay_Result idle = play(true, false);
    EXPECT_EQ(idle.Moves_Played, 0);
    EXPECT_EQ(idle.Result, 0);
    EXPECT_EQ(g_Scene_Stage.Moves, 6);
}
