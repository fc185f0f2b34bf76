/*
 * Drives the stage through its bonus states on a small board. The first tests call one step
 * function at a time with a fixed frame time, so that each delay can be counted in frames; a later
 * one runs the whole chain through the scene until the result is shown. Outcomes are read from the
 * blocks' marks and from the counters and call log of g_Scene_Stage. The last test covers the
 * other way on, play resumed after a lost stage.
 */
#include "Board_Fixture.h"
#include "support/board/Board_Place.h"
#include "Frame_Stepper.h"
#include "autoplay/Autoplay.h"

#include <cstdlib>

namespace {

constexpr float DT = Frame_Stepper::DT;

class Bonus : public Board_Fixture
{
protected:
    // The red grid only gives the area its cells; Place_Blocks then puts the text's blocks on
    // them. Column 8 is the top line, and every row gets a spawn there.
    Stage& Board(const std::string& text)
    {
        Fixture_Stage f;
        f.Goal(0, GOAL_SCORE, 1000).Header(4, 20, 3000).Area(0, Grid("r"));
        for (int row = 0; row < 9; ++row)
            f.Spawn(0, 8, row);
        Stage& s = Build(f);
        Place_Blocks(s, text);
        return s;
    }

    // Only three free blocks: everything else is metal, and one is chained.
    static std::string Three_Free() { return Grid("m1", {{8, 0, "r"}, {4, 4, "o"}, {0, 8, "y"}, {2, 2, "g&"}}); }

    // Frames of a step function until pred holds, at most max.
    template <class Step, class Pred>
    int Frames_Until(Step step, Pred pred, int max = 600)
    {
        // The condition is tested before each step, so one that already holds gives 0. Reaching
        // the cap returns max without a failure, which is why callers check the state themselves
        // afterwards.
        int n = 0;
        while (!pred() && n < max) {
            step();
            ++n;
        }
        return n;
    }
};

} // namespace

TEST_F(Bonus, RemainingSpecialsGoOffTopLineFirstEveryPointOneFiveSeconds)
{
    Stage& s =
        Board(Still_Board({{8, 6, "o|"}, {6, 1, "y-&"}, {5, 0, "r*"}, {5, 4, "o-~"}, {3, 2, "r!4"}, {1, 7, "y@"}}));
    s.Set_State(STAGE_BONUS_SPECIALS);
    // The timer starts below zero, so the first special waits 0.15 s as well, 9 frames at 60 a
    // second.
    EXPECT_EQ(s.Get_Step_Timer(), -0.15f);
    struct Mark
    {
        int col, row, frame;
    };
    std::vector<Mark> marks;
    // Three specials need about 27 frames; the rest of the second would show a fourth one going
    // off.
    for (int frame = 1; frame <= 60; ++frame) {
        s.Bonus_Special_Step(DT);
        for (int col = 8; col >= 0; --col)
            for (int row = 0; row < 9; ++row) {
                CBlock* b = Cell(col, row)->Get_Block();
                bool seen = false;
                // A mark can last for several frames, so a cell is recorded only in the first
                // frame it is seen.
                for (const Mark& m : marks)
                    seen = seen || (m.col == col && m.row == row);
                if (b->Get_Match() == MARK_DESTROY && !seen)
                    marks.push_back({col, row, frame});
            }
    }
    // the chained, the frozen and the second-blast bomb are left alone
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].col, 8);
    EXPECT_EQ(marks[1].col, 5);
    EXPECT_EQ(marks[1].row, 0);
    EXPECT_EQ(marks[2].col, 1);
    // One frame of tolerance covers the rounding in a timer summed from float steps.
    EXPECT_NEAR(marks[0].frame, 9, 1);
    EXPECT_NEAR(marks[1].frame - marks[0].frame, 9, 1);
    EXPECT_NEAR(marks[2].frame - marks[1].frame, 9, 1);
    EXPECT_EQ(s.Get_State(), STAGE_BONUS_SPECIALS);
}

TEST_F(Bonus, MovesBeyondTheListedBlocksAreSpentWithoutScore)
{
    Stage& s = Board(Three_Free());
    // Five moves meet three listed blocks: three moves make a rocket and score 3 x 300 = 900, the
    // other two are only counted down.
    g_Scene_Stage.Moves = 5;
    G.Edit.Score_Move = 300;
    std::srand(2);
    // The list is made before the state that uses it is entered. The chained block at (2, 2) is
    // not listed, which leaves three.
    s.Make_Bonus_List();
    ASSERT_EQ(s.Get_Bonus_Count(), 3);
    s.Set_State(STAGE_BONUS_MOVES);
    int frames = Frames_Until([&] { s.Bonus_Move_Step(DT); }, [&] { return s.Get_State() != STAGE_BONUS_MOVES; });
    EXPECT_EQ(s.Get_State(), STAGE_BONUS_END);
    EXPECT_EQ(s.Get_Step_Timer(), -0.15f);
    EXPECT_NEAR(frames * DT, 0.15 + 4 * 0.1, 0.1); // 0.15 s, then a move every 0.1 s
    EXPECT_EQ(g_Scene_Stage.Moves, 0);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Moves").size(), 5u);
    EXPECT_EQ(g_Scene_Stage.Score, 900);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Score").size(), 3u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Number").size(), 3u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Twinkle").size(), 3u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_ANI 0").size(), 3u);
    for (int i = 0; i < 3; ++i) {
        uint8_t sp = s.Get_Bonus(i)->Get_Bomb();
        // The direction may fall either way, so both rockets are accepted.
        EXPECT_TRUE(sp == SPECIAL_ROCKET_COL || sp == SPECIAL_ROCKET_ROW) << i;
    }
    EXPECT_EQ(Cell(2, 2)->Get_Block()->Get_Bomb(), SPECIAL_NONE);
}

TEST_F(Bonus, ATapSpendsEveryMoveInOneStep)
{
    Stage& s = Board(Three_Free());
    g_Scene_Stage.Moves = 7;
    s.Make_Bonus_List();
    s.Set_State(STAGE_BONUS_MOVES);
    // One ordinary step comes first, so the tap arrives while the opening delay is still running.
    s.Bonus_Move_Step(DT);
    s.Set_Skip_Bonus_Bomb(1); // the player taps
    // The condition stops at the first change of the counter. Finding 0 there, and not 6, shows
    // that all seven moves went in a single step.
    int frames = Frames_Until([&] { s.Bonus_Move_Step(DT); }, [&] { return g_Scene_Stage.Moves < 7; });
    EXPECT_EQ(g_Scene_Stage.Moves, 0); // all in the frame of the first step
    EXPECT_EQ(s.Get_State(), STAGE_BONUS_END);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Moves").size(), 7u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Score").size(), 3u);
    // The delay is 9 frames and one of them ran before the tap.
    EXPECT_NEAR(frames, 8, 1);
}

TEST_F(Bonus, TheEndFiresEveryRocketLeftWithSixColoursForTheRefill)
{
    Stage& s = Board(Still_Board({{7, 7, "o|"}, {6, 1, "y-&"}, {2, 2, "r*~"}}));
    s.Set_State(STAGE_BONUS_END);
    // Listed in the order they are expected to fire, from column 8 downwards.
    const std::pair<int, int> rockets[3] = {{7, 7}, {6, 1}, {2, 2}};
    // Frames count from 1, so 0 can stand for not fired yet.
    int fired[3] = {};
    for (int frame = 1; frame <= 60; ++frame) {
        s.Bonus_End_Step(DT);
        for (int i = 0; i < 3; ++i) {
            CBlock* b = Cell(rockets[i].first, rockets[i].second)->Get_Block();
            // marked, or already handed on by the match scan
            if (!fired[i] && (b->Get_Match() == MARK_DESTROY || b->Get_State() != BLOCK_REST))
                fired[i] = frame;
        }
    }
    EXPECT_EQ(s.Get_Color_Count(), 6);
    // top line first, here the chained and the frozen go off too
    EXPECT_NEAR(fired[0], 9, 1);
    EXPECT_NEAR(fired[1] - fired[0], 9, 1);
    // the first step only breaks the frost (a frozen block stays); the next one fires the bomb
    EXPECT_NEAR(fired[2] - fired[1], 18, 2);
    EXPECT_EQ(g_Scene_Stage.UI, 0); // not before the rockets have gone off and the board rests
}

TEST_F(Bonus, TheWholePhaseFromStageClearToSuccessWithAndWithoutATap)
{
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tap" : "no tap");
        g_Scene_Stage.Reset();
        Stage& s = Board(Still_Board({{6, 2, "o|"}, {3, 5, "y-"}}));
        Scene->onEnter();
        g_Scene_Stage.Moves = 4;
        // An amount unlike other scores, so that the bonus numbers can be picked out of the log by
        // their ending.
        G.Edit.Score_Move = 777;
        Frame_Stepper step(*Scene, 5);
        s.Set_State(STAGE_BONUS_SPECIALS);
        bool tapped = false;
        step.Until(
            [&] {
                // The tap is given once, in the first frame that finds the board spending moves;
                // the specials before it run at normal speed in both passes.
                if (tap && !tapped && s.Get_State() == STAGE_BONUS_MOVES) {
                    s.Set_Skip_Bonus_Bomb(1);
                    tapped = true;
                }
                return g_Scene_Stage.UI == 2;
            },
            3600);
        ASSERT_EQ(g_Scene_Stage.UI, 2) << int(s.Get_State()) << " frames " << step.Frames() << " run "
                                       << int(s.Get_Run());
        EXPECT_EQ(s.Get_State(), STAGE_BONUS_DONE);
        EXPECT_EQ(g_Scene_Stage.Moves, 0);
        const std::vector<std::string>& log = g_Scene_Stage.Log;
        size_t last_move = 0, ui = 0;
        int arrows_after = 0, moves_before_ui = 0;
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i].rfind("Set_Moves ", 0) == 0) {
                last_move = i;
                ++moves_before_ui;
            }
            if (log[i] == "Set_UI 2")
                ui = i;
        }
        // Counts the arrow effects logged between the last spent move and the result, which leaves
        // out those of the two rockets placed at the start.
        for (size_t i = last_move; i < ui; ++i)
            arrows_after += log[i].rfind("Set_Effect_Arrow", 0) == 0;
        EXPECT_EQ(moves_before_ui, 4);
        int bonus_numbers = 0;
        for (const std::string& n : g_Scene_Stage.Calls("Set_Effect_Number"))
            bonus_numbers += n.size() > 4 && n.compare(n.size() - 4, 4, " 777") == 0;
        EXPECT_EQ(bonus_numbers, 4);
        EXPECT_GE(arrows_after, 4); // the four new rockets went off before the result
        EXPECT_EQ(g_Scene_Stage.Calls("Set_UI").size(), 1u);
        Next_Case();
    }
}

TEST_F(Bonus, AContinueAfterRunningOutOfMovesResumesPlay)
{
    Fixture_Stage f;
    f.Goal(0, 1, 500).Header(4, 1, 3000).Area(0, Grid("_", {{0, 0, "t14"}}));
    for (int row = 0; row < 9; ++row)
        f.Spawn(0, 8, row);
    Stage& s = Build(f);
    Scene->onEnter();
    CBlock* timebomb = Cell(0, 0)->Get_Block();
    int32_t start = timebomb->Get_Life();
    // One turn is taken off the timebomb, so that winding it back has something to restore.
    timebomb->Set_Life(start - 1, false);
    g_Scene_Stage.Moves = 0;
    s.Set_State(STAGE_LOST);
    // the continue: five more moves, the timebombs wound back, play again
    g_Scene_Stage.Moves = 5;
    s.Reset_Bomb_Time();
    s.Set_Run(1);
    s.Set_State(STAGE_PLAY);
    s.Set_Refresh_Test(false);
    EXPECT_EQ(timebomb->Get_Life(), start);
    Frame_Stepper step(*Scene, 4);
    step.Step();
    EXPECT_EQ(s.Get_Hint_Started(), 1); // the rest is searched again
    Autoplay player(*Scene, [&step] { step.Step(); });
    ASSERT_TRUE(player.Turn());
    // Five moves were granted and the turn played has spent one.
    EXPECT_EQ(g_Scene_Stage.Moves, 4);
    EXPECT_EQ(s.Get_State(), STAGE_PLAY);
}
