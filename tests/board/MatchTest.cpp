/*
 * Runs Match on full boards that hold one prepared red, orange or yellow figure and checks the
 * state, special and direction of chosen cells. Background supplies a filling without lines, so a
 * true answer comes from the figure laid over it. After Build the tests adjust what the scan
 * reads, such as base flags, scores, a falling state or the stage number, and then call Match.
 * Where a test loops over cases, each builds a stage of its own and ends with Next_Case.
 */
#include "Board_Fixture.h"

#include "board/Board_Codes.h"

namespace {

using Matching = Board_Fixture;

// A background of green, blue and purple without any line; the cases put
// red, orange and yellow over it. Yellow X X _ X on the top line is a move, so
// the initial fill's move guarantee leaves the board as given.
std::string Background(std::initializer_list<Board_Fixture::Put> puts)
{
    return Board_Fixture::Striped({{8, 5, "y"}, {8, 6, "y"}, {8, 8, "y"}}, puts);
}

// What one cell must hold after the scan. Direction 200 belongs to a block that does not gather.
// Seen from the new special, a block on its right has 201, on its left 202, below it 203 and above
// it 204: the L with its corner at (2, 2) gives 201 to (2, 4) and 204 to (4, 2).
struct Want
{
    int col, row;
    uint8_t state, special, direction;
};

} // namespace

TEST_F(Matching, LinesMarksSpecialsAndGatheringDirections)
{
    const uint8_t D = BLOCK_DESTROY, M = BLOCK_MAKE_SPECIAL, R = BLOCK_REST;
    struct Case
    {
        const char* name;
        // The arrays behind these lists live as long as cases does, so the lists must not be kept
        // beyond this test.
        std::initializer_list<Put> puts;
        std::vector<Want> want;
    } cases[] = {
        {"row of three",
         {{4, 2, "r"}, {4, 3, "r"}, {4, 4, "r"}},
         {{4, 2, D, 0, 200}, {4, 3, D, 0, 200}, {4, 4, D, 0, 200}, {4, 5, R, 0, 200}}},
        {"column of three",
         {{2, 6, "o"}, {3, 6, "o"}, {4, 6, "o"}},
         {{2, 6, D, 0, 200}, {3, 6, D, 0, 200}, {4, 6, D, 0, 200}}},
        {"row of four: rocket on the first",
         {{4, 2, "r"}, {4, 3, "r"}, {4, 4, "r"}, {4, 5, "r"}},
         {{4, 2, M, 1, 200}, {4, 3, D, 0, 201}, {4, 5, D, 0, 201}}},
        {"column of four: turned rocket on the top",
         {{1, 1, "y"}, {2, 1, "y"}, {3, 1, "y"}, {4, 1, "y"}},
         {{4, 1, M, 2, 200}, {3, 1, D, 0, 203}, {1, 1, D, 0, 203}}},
        {"row of five: colour bomb",
         {{6, 0, "r"}, {6, 1, "r"}, {6, 2, "r"}, {6, 3, "r"}, {6, 4, "r"}},
         {{6, 0, M, 5, 200}, {6, 4, D, 0, 201}}},
        {"row of five takes the reds along its base's column",
         {{6, 0, "r"}, {6, 1, "r"}, {6, 2, "r"}, {6, 3, "r"}, {6, 4, "r"}, {7, 0, "r"}},
         {{6, 0, M, 5, 200}, {7, 0, D, 0, 200}, {8, 0, R, 0, 200}}},
        {"column of five",
         {{0, 8, "o"}, {1, 8, "o"}, {2, 8, "o"}, {3, 8, "o"}, {4, 8, "o"}},
         {{4, 8, M, 5, 200}, {0, 8, D, 0, 203}}},
        {"T: bomb on the shared cell",
         {{5, 3, "r"}, {5, 4, "r"}, {5, 5, "r"}, {4, 4, "r"}, {3, 4, "r"}},
         {{5, 4, M, 3, 200}, {5, 3, D, 0, 202}, {5, 5, D, 0, 201}, {4, 4, D, 0, 203}, {3, 4, D, 0, 203}}},
        {"L: bomb on the corner",
         {{2, 2, "y"}, {2, 3, "y"}, {2, 4, "y"}, {3, 2, "y"}, {4, 2, "y"}},
         {{2, 2, M, 3, 200}, {2, 4, D, 0, 201}, {4, 2, D, 0, 204}}},
        {"column of four across a row of three: bomb",
         {{4, 1, "r"}, {4, 2, "r"}, {4, 3, "r"}, {3, 2, "r"}, {2, 2, "r"}, {1, 2, "r"}},
         {{4, 2, M, 3, 200}, {3, 2, D, 0, 203}, {1, 2, D, 0, 203}}},
        {"column of four beside a row: the top block makes the turned rocket",
         {{4, 1, "r"}, {4, 2, "r"}, {4, 3, "r"}, {5, 2, "r"}, {3, 2, "r"}, {2, 2, "r"}},
         {{5, 2, M, 2, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_Stage f;
        f.Goal(0, 1, 50).Area(0, Background(c.puts));
        Stage& st = Build(f);
        EXPECT_TRUE(st.Match());
        for (const Want& w : c.want) {
            SCOPED_TRACE(testing::Message() << w.col << "," << w.row);
            CBlock* b = Cell(w.col, w.row)->Get_Block();
            // A destroyed cell may be empty by now; for the other states the block has to be
            // there.
            if (w.state == BLOCK_DESTROY && !b)
                continue; // freed at once would be fine too
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Get_State(), w.state);
            EXPECT_EQ(b->Get_Bomb(), w.special);
            EXPECT_EQ(b->Get_Bomb_Make_Direction(), w.direction);
            EXPECT_EQ(b->Get_Match(), MARK_NONE); // handed on
        }
        // A second scan must find neither a leftover mark nor the same line again, though blocks
        // of the first may still be on the board.
        EXPECT_FALSE(st.Match()); // nothing left to mark
        Next_Case();
    }
}

TEST_F(Matching, TheBaseIsTheFlaggedBlockAndInACascadeTheFirstNewOne)
{
    struct Case
    {
        const char* name;
        // Flags run from this row through row 5, so 4 flags two blocks and 3 flags three. The
        // first flagged one in scan order becomes the special.
        int flagged_row; // -1: none flagged
        int base_row;
    } cases[] = {{"swapped block in the middle", 4, 4},
                 {"no swapped block: the first scanned", -1, 2},
                 {"a new block after old ones", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_Stage f;
        f.Goal(0, 1, 50).Area(0, Background({{4, 2, "r"}, {4, 3, "r"}, {4, 4, "r"}, {4, 5, "r"}}));
        Stage& st = Build(f);
        // All 81 blocks start without a flag, whatever the fill gave them. With -1 it stays so,
        // and the first block of the line, at row 2, is chosen.
        for (int i = 0; i < 81; ++i)
            st.Get_Area()->Get_Slot_Index(i, false)->Get_Block()->Set_Bomb_Make_Base(0);
        if (c.flagged_row >= 0)
            for (int row = c.flagged_row; row <= 5; ++row)
                Cell(4, row)->Get_Block()->Set_Bomb_Make_Base(1);
        ASSERT_TRUE(st.Match());
        EXPECT_EQ(Cell(4, c.base_row)->Get_Block()->Get_Bomb(), SPECIAL_ROCKET_COL);
        EXPECT_EQ(Cell(4, c.base_row)->Get_Block()->Get_State(), BLOCK_MAKE_SPECIAL);
        Next_Case();
    }
}

TEST_F(Matching, ALineBesideAFallingBlockOfItsColourWaits)
{
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{4, 2, "r"}, {4, 3, "r"}, {4, 4, "r"}, {4, 6, "r"}}));
    Stage& st = Build(f);
    // The falling red is at row 6, with a background block between it and the line on rows 2 to 4,
    // and the line is held all the same.
    Cell(4, 6)->Get_Block()->Set_State(BLOCK_FALL);
    EXPECT_FALSE(st.Match());
    EXPECT_EQ(Cell(4, 2)->Get_Block()->Get_State(), BLOCK_REST);
    // Waiting left the line untouched, so once this red rests the same board matches.
    Cell(4, 6)->Get_Block()->Set_State(BLOCK_REST);
    EXPECT_TRUE(st.Match());
}

TEST_F(Matching, SquaresOnlyFromStage500AndALineGoesFirst)
{
    for (int stage : {499, 500}) {
        SCOPED_TRACE(stage);
        Fixture_Stage f;
        f.Goal(0, 1, 50).Area(0, Background({{4, 2, "r"}, {4, 3, "r"}, {5, 2, "r"}, {5, 3, "r"}}));
        Stage& st = Build(f);
        // The number is set after Build, so the two runs differ in what the scan is allowed to
        // match and not in the reds on the board.
        G.Info.Set_Stage_Select(stage);
        EXPECT_EQ(st.Match(), stage == 500);
        if (stage == 500) {
            int leaders = 0;
            for (auto p : {std::make_pair(4, 2), std::make_pair(4, 3), std::make_pair(5, 2), std::make_pair(5, 3)}) {
                CBlock* b = Cell(p.first, p.second)->Get_Block();
                EXPECT_EQ(b->Get_Bomb_Make_Direction(), DIR_SQUARE);
                // Blocks of a square carry 2 here, those of a row of three carry 3, as checked
                // further down.
                EXPECT_EQ(b->Get_Bomb_Make_Count(), 2);
                EXPECT_EQ(b->Get_State(), BLOCK_DESTROY);
                // The value is 1 on a leader and 0 elsewhere, so the sum counts the leaders.
                leaders += b->Get_Auto_Move();
            }
            EXPECT_EQ(leaders, 1);
            EXPECT_EQ(Cell(5, 2)->Get_Block()->Get_Auto_Move(), 1); // the first of the square in scan order
        }
        Next_Case();
    }
    // a third red completes the square's upper pair into a row of three: pass 1 takes
    // that row, and the lower pair makes no square with the row's blocks
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{5, 2, "r"}, {5, 3, "r"}, {5, 4, "r"}, {4, 2, "r"}, {4, 3, "r"}}));
    Stage& st = Build(f);
    // Squares are allowed at this stage, so the lower pair is left alone because of the row and
    // not because of the number.
    G.Info.Set_Stage_Select(600);
    EXPECT_TRUE(st.Match());
    EXPECT_EQ(Cell(5, 4)->Get_Block()->Get_Bomb_Make_Direction(), DIR_NONE);
    EXPECT_EQ(Cell(5, 4)->Get_Block()->Get_State(), BLOCK_DESTROY);
    EXPECT_EQ(Cell(5, 4)->Get_Block()->Get_Bomb_Make_Count(), 3);
    for (int row : {2, 3}) {
        EXPECT_EQ(Cell(4, row)->Get_Block()->Get_Bomb_Make_Direction(), DIR_NONE);
        EXPECT_EQ(Cell(4, row)->Get_Block()->Get_Match(), MARK_NONE);
    }
}

TEST_F(Matching, AnOldSpecialTakenAsBaseFiresFirst)
{
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{4, 2, "r*"}, {4, 3, "r"}, {4, 4, "r"}, {4, 5, "r"}}));
    Stage& st = Build(f);
    g_Scene_Stage.Log.clear();
    ASSERT_TRUE(st.Match());
    // Stops the test before the [0] below would read an empty list.
    ASSERT_FALSE(g_Scene_Stage.Calls("Set_Effect_Explosion").empty());
    float x = Cell(4, 2)->Get_Pos_X(), y = Cell(4, 2)->Get_Pos_Y();
    char buf[96];
    std::snprintf(buf, sizeof(buf), "Set_Effect_Explosion %g %g 2", double(x), double(y));
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Explosion")[0], buf);
    // The old bomb has gone off and the block now holds the new special. Written the other way
    // round, the new code would replace the old one before its explosion.
    EXPECT_EQ(Cell(4, 2)->Get_Block()->Get_Bomb(), SPECIAL_ROCKET_COL);
}

TEST_F(Matching, PlainDestroyScoresWithTheComboAndCountsTheColourGoal)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Background({{4, 2, "r"}, {4, 3, "r"}, {4, 4, "r"}}));
    Stage& st = Build(f);
    G.Edit.Score_Block = 20;
    G.Edit.Score_Combo = 10;
    // Giving all blocks the same score makes the sum below independent of the fill.
    for (int i = 0; i < 81; ++i)
        st.Get_Area()->Get_Slot_Index(i, false)->Get_Block()->Set_Score(20);
    G.Combo_Score = 0;
    g_Scene_Stage.Log.clear();
    ASSERT_TRUE(st.Match());
    EXPECT_EQ(G.Combo_Score, 10);
    // Had the combo risen first, the score would be 3 * (20 + 10) = 90.
    EXPECT_EQ(g_Scene_Stage.Score, 60); // three plain blocks at 0 + 20 each: the combo rises after the scan
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Tresure 1").size(), 3u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Match").size(), 3u);
    // The block is hidden but still in its cell right after the scan.
    EXPECT_FALSE(Cell(4, 2)->Get_Block()->Get_Visible());
    // It is 1 after three blocks, so it works as a flag and not as a count.
    EXPECT_EQ(G.Sound_Block_Explosion, 1);
}
