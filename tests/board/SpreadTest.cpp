// Spreading petrified blocks and frost at the end of a turn, the slot
// exceptions, and the board-wide queries.
#include "Board_Fx.h"

using Spread = Board_Fx;

TEST_F(Spread, APetrifiedBlockSpreadsToItsFirstAbleNeighbour)
{
    struct Case
    {
        const char* text_left;  // (4, 3)
        const char* text_right; // (4, 5)
        const char* text_up;    // (5, 4)
        const char* text_down;  // (3, 4)
        int col, row;           // the cell that turns to stone
    } cases[] = {
        {"r", "r", "r", "r", 4, 3},   // left first
        {"r~", "r", "r", "r", 4, 5},  // a covered block is passed over
        {"r|", "m1", "g", "r", 5, 4}, // so are specials and obstacles
        {"t11", "h", "s2", "b", 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text_left);
        Area& a = Board(
            Grid("p",
                 {{4, 4, "k2"}, {4, 3, c.text_left}, {4, 5, c.text_right}, {5, 4, c.text_up}, {3, 4, c.text_down}}),
            GOAL_ROCK, 10);
        CBlock* target = Block_At(a, c.col, c.row);
        int before = St().Get_Count_Rock();
        EXPECT_TRUE(St().Find_Rock(0, 0));
        EXPECT_EQ(target->Get_Kind(), KIND_ROCK);
        EXPECT_EQ(target->Get_Fix(), 1);
        EXPECT_EQ(St().Get_Count_Rock(), before + 1);
        EXPECT_EQ(View(St()).Rock_Col(), 4);
        EXPECT_EQ(View(St()).Rock_Row(), 4);
    }
}

TEST_F(Spread, EachLineOfTheSearchStartsAgainAtTheStartRow)
{
    // the only petrified block lies left of the start row, one line up
    Area& a = Board(Grid("p", {{5, 1, "k1"}}), GOAL_ROCK, 10);
    EXPECT_FALSE(St().Find_Rock(4, 4));
    EXPECT_EQ(View(St()).Rock_Col(), 9);
    EXPECT_TRUE(St().Find_Rock(0, 0));
    EXPECT_EQ(Block_At(a, 5, 0)->Get_Kind(), KIND_ROCK);
    // the turn's spread from that start falls back to (0, 0) by itself
    View(St()).Set_Rock_Start(4, 4);
    St().Make_Rock();
    EXPECT_EQ(Block_At(a, 6, 0)->Get_Kind(), KIND_ROCK);
}

TEST_F(Spread, AHurtPetrifiedBlockStopsThatTurnsSpread)
{
    Area& a = Board(Grid("p", {{4, 4, "k2"}, {4, 5, "r"}}), GOAL_ROCK, 10);
    // a block destroyed beside it hurts it
    Block_At(a, 4, 5)->Set_State(BLOCK_DESTROY);
    ASSERT_EQ(Block_At(a, 4, 4)->Get_Life(), 1);
    ASSERT_EQ(View(St()).Rock_Hit(), 1);
    int before = St().Get_Count_Rock();
    St().Make_Rock();
    EXPECT_EQ(St().Get_Count_Rock(), before);
    EXPECT_EQ(View(St()).Rock_Hit(), 0);
    // the next turn it spreads again
    St().Make_Rock();
    EXPECT_EQ(St().Get_Count_Rock(), before + 1);
}

TEST_F(Spread, OnGoal91APetrifiedBlockOfLifeOneHardens)
{
    Area& a = Board(Grid("m1", {{4, 4, "k2"}, {4, 3, "k1"}}), GOAL_ROCK_2, 10);
    EXPECT_TRUE(St().Find_Rock(0, 0));
    EXPECT_EQ(Block_At(a, 4, 3)->Get_Life(), 2);
    EXPECT_EQ(St().Get_Count_Rock(), 2);
}

TEST_F(Spread, SpawnCellsAndExceptionsAreNeverPetrifiedOrFrozen)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_ROCK, 10).Area(0, Grid("r")).Spawn(0, 8, 8);
    g_Scene_Stage.Reset();
    Stage& s = Build(f);
    Area& a = *s.Get_Area();
    // the 3 x 3 square around the spawn cell is an exception
    Place_Area(s, a, Grid("m1", {{6, 7, "k2"}, {7, 7, "r"}, {7, 6, "b~"}, {8, 8, "r"}}));
    EXPECT_FALSE(s.Find_Rock(0, 0));
    EXPECT_FALSE(s.Find_Frost(0, 0));
    EXPECT_EQ(Block_At(a, 7, 7)->Get_Kind(), 1);
    EXPECT_EQ(Block_At(a, 7, 7)->Get_Overlap_Kind(), COVER_NONE);
    Place_Area(s, a, Grid("m1", {{6, 7, "k2"}, {7, 7, "r"}, {5, 7, "r"}}));
    EXPECT_TRUE(s.Find_Rock(0, 0));
    EXPECT_EQ(Block_At(a, 5, 7)->Get_Kind(), KIND_ROCK);
}

TEST_F(Spread, FrostSpreadsOncePerTurnUnlessFrostWasHurt)
{
    Area& a = Board(Grid("m1", {{2, 2, "b~"}, {2, 3, "r"}, {2, 4, "r"}, {3, 3, "y"}}));
    ASSERT_TRUE(St().Is_Frost());
    St().Make_Frost();
    EXPECT_EQ(Block_At(a, 2, 3)->Get_Overlap_Kind(), COVER_FROST);
    EXPECT_EQ(Block_At(a, 2, 3)->Get_Fix(), 1);
    EXPECT_EQ(View(St()).Frost_Col(), 2);
    // the next search starts from the frost that spread last
    St().Make_Frost();
    EXPECT_EQ(Block_At(a, 2, 4)->Get_Overlap_Kind(), COVER_FROST);
    // frost hurt this turn: nothing spreads
    Block_At(a, 3, 3)->Set_State(BLOCK_DESTROY);
    ASSERT_EQ(View(St()).Frost_Hit(), 1);
    ASSERT_EQ(Block_At(a, 2, 3)->Get_Overlap_Kind(), COVER_NONE);
    St().Make_Frost();
    EXPECT_EQ(View(St()).Frost_Hit(), 0);
    EXPECT_EQ(Block_At(a, 2, 3)->Get_Overlap_Kind(), COVER_NONE);
    // without frost at rest nothing happens either
    Board(Grid("m1", {{2, 2, "r"}}));
    EXPECT_FALSE(St().Is_Frost());
}

TEST_F(Spread, TheExceptionListHoldsAtMost128DistinctCells)
{
    Board(Grid("r"));
    int before = St().Get_Slot_Exception_Count();
    for (int i = 0; i < 200; ++i)
        St().Add_Slot_Exception(i, 100 + i % 3);
    St().Add_Slot_Exception(0, 100);
    EXPECT_EQ(St().Get_Slot_Exception_Count(), 128);
    EXPECT_EQ(before, 0);
    EXPECT_TRUE(St().Is_Slot_Exception(127, 100 + 127 % 3));
    EXPECT_FALSE(St().Is_Slot_Exception(128, 100 + 128 % 3));
}

TEST_F(Spread, QueriesCoverEveryAreaOrTheCurrentOne)
{
    G.Bomb_Time_Table[0][5] = 9;
    Fixture_Stage f;
    f.Goal(0, GOAL_ROCK, 10)
        .Area(0, Grid("r", {{1, 1, "k2"}, {2, 2, "t15"}}))
        .Area(1, Grid("r", {{3, 3, "k1"}, {4, 4, "t15"}}));
    g_Scene_Stage.Reset();
    Stage& s = Build(f);
    Place_Area(s, *s.Get_Area(0), Grid("r", {{1, 1, "k2"}, {2, 2, "t15"}}));
    Place_Area(s, *s.Get_Area(1), Grid("r", {{3, 3, "k1"}, {4, 4, "t15"}}));
    EXPECT_EQ(s.Get_Count_Rock(), 2);
    CBlock* near = Block_At(*s.Get_Area(0), 2, 2);
    CBlock* far = Block_At(*s.Get_Area(1), 4, 4);
    near->Set_Life(1, false);
    far->Set_Life(2, false);
    s.Reset_Bomb_Time();
    EXPECT_EQ(near->Get_Life(), 9);
    EXPECT_EQ(far->Get_Life(), 9);
    // Get_Slot looks at the current area only, by index and kind
    s.Set_Area_Index(0);
    EXPECT_EQ(s.Get_Slot(1 * 9 + 1, KIND_ROCK), s.Get_Area(0)->Get_Slot(1, 1, false));
    EXPECT_EQ(s.Get_Slot(1 * 9 + 1, 1), nullptr);
    EXPECT_EQ(s.Get_Slot(81, 1), nullptr);
    EXPECT_EQ(s.Get_Slot(-1, 1), nullptr);
}
