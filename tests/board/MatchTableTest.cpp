/*
 * Runs the stage's match scan over hand-drawn 9 x 9 boards and compares what it did to the blocks
 * with a drawn answer. Lay empties the current area and places the blocks of a text, Set_Up_Case
 * adds base flags and falling states, Match scans, and Outcome writes the block states back as
 * text in the layout Tidy gives the expected drawing. A test builds its stage once and may lay
 * several boards on it, so block pointers have to be fetched after the laying. Throughout, col is
 * the line counted from the bottom and row the place along it from the left.
 */
#include "Board_Fixture.h"

#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

#include "support/board/Board_Text.h"
#include "board/Board_Codes.h"
#include "board/JAM.h"

namespace {

using Match_Table = Board_Fixture;

// {4, 2} is the third cell from the left on the fifth line from the bottom, in the argument order
// of Get_Slot.
struct Cell_Ref
{
    int col, row;
};

// Puts exactly the blocks of a text area on the current area, whatever the
// fill left there: plain colours, timebombs and specials.
void Lay(Stage& st, const std::string& text)
{
    Area* a = st.Get_Area();
    // A failed ASSERT returns from Lay only; the calling test runs on with whatever board is there
    // by then.
    ASSERT_NE(a, nullptr);
    Area_Text t = Area_From_Text(text);
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            Slot* s = a->Get_Slot(col, row, true);
            // The old block is freed even where the text leaves the cell empty, so nothing from
            // the fill or the previous case can join a line.
            if (s && s->Get_Block())
                s->Get_Block()->Set_State(BLOCK_FREE, 0);
            const Cell_Text& c = t.At(col, row);
            // The cell stays empty if the text has it out of play or without a kind, and also if
            // the area does not use the slot: a drawing cannot add cells to the area it is laid
            // on.
            if (!c.Use || c.Kind == 0 || !s || !s->Get_Use())
                continue;
            CBlock* b = st.Block_Add(a, s, c.Kind, 0, c.Special, 1, s->Get_Pos_X(), s->Get_Pos_Y(), false);
            ASSERT_NE(b, nullptr);
            // The cover, such as the & of a chained block, goes onto the finished block, after
            // Block_Add has given it its kind and special.
            if (c.Cover)
                b->Set_Overlap_Kind(c.Cover);
        }
}

// Gives null for a missing slot and for an empty one alike. The loops over the whole board test
// for that; calls that use the result directly rely on a block having been laid there.
CBlock* Block(Stage& st, int col, int row)
{
    Slot* s = st.Get_Area()->Get_Slot(col, row, true);
    return s ? s->Get_Block() : nullptr;
}

// What the scan did to each block, one token a cell, top line first:
//   .  nothing (or no block)          x  destroyed where it stands
//   < > ^ v  destroyed, sliding left, right, up or down toward the new special
//   o  destroyed, flying to the centre of a 2 x 2 square
//   1 2 3 5  becoming that special    F  firing the special it carries
std::string Outcome(Stage& st)
{
    // Each cell adds two characters, its token and a blank or line end, so a board is 9 * 18 = 162
    // characters long and cell (col, row) has its token at (8 - col) * 18 + row * 2. Tidy depends
    // on this when it pairs cells by position.
    std::string out;
    for (int col = 8; col >= 0; --col) {
        for (int row = 0; row < 9; ++row) {
            CBlock* b = Block(st, col, row);
            char t = '.';
            // Adding the code to '0' gives one character for codes 0 to 9, so special 3 shows as
            // '3' and the fixed width holds.
            if (b && b->Get_State() == BLOCK_MAKE_SPECIAL)
                t = static_cast<char>('0' + b->Get_Bomb());
            else if (b && b->Get_State() == BLOCK_EXPLODE)
                t = 'F';
            else if (b && b->Get_State() == BLOCK_DESTROY) {
                // The direction is read for destroyed blocks only. A block that turns special or
                // fires shows that instead, whatever direction it holds.
                switch (b->Get_Bomb_Make_Direction()) {
                case DIR_LEFT: t = '<'; break;
                case DIR_RIGHT: t = '>'; break;
                case DIR_UP: t = '^'; break;
                case DIR_DOWN: t = 'v'; break;
                case DIR_SQUARE: t = 'o'; break;
                default: t = 'x'; break;
                }
            }
            out += t;
            out += row < 8 ? " " : "\n";
        }
    }
    return out;
}

// The expected outcome, with the blanks between tokens tidied; a '?' in it
// stands for whatever the block's own entry makes of it.
std::string Tidy(const std::string& text, const std::string& seen = "")
{
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string tok, l;
        while (ls >> tok)
            l += (l.empty() ? "" : " ") + tok;
        // Blank lines drop out, and a line of nine tokens becomes 18 characters, just as Outcome
        // writes it.
        if (!l.empty())
            out += l + "\n";
    }
    // Position alone pairs a '?' with its cell: the one at (0, 2) in the second case is at 8 * 18
    // + 4 = 148 in both strings. Without a second argument the '?' stays as it is.
    for (size_t i = 0; i < out.size() && i < seen.size(); ++i)
        if (out[i] == '?')
            out[i] = seen[i];
    return out;
}

// One board with its drawn answer. Tests below pick entries of the table by index (1, 5 and 6), so
// a new case belongs at the end of the table.
struct Match_Case
{
    const char* name;
    const char* board;
    // Worked on the five along the bottom line: the flagged block at (0, 6) becomes the 5, the
    // four to its left slide right toward it, and the blue above it at (1, 6) goes with an x. The
    // blue at (7, 6) stays, because the orange at (2, 6) ends the run.
    const char* outcome;
    // Cells whose blocks took part in the last swap or fell in since the last
    // rest; with none listed every block counts as just placed (all flagged).
    std::vector<Cell_Ref> base = {};
    // A falling block can hold back a line it is not yet part of. In r r r r with the first one
    // falling, the other three would be enough for a line, yet nothing is marked; with a purple
    // block falling in that place the three reds go.
    std::vector<Cell_Ref> falling = {};
};

// '.' cells of a board are out of play, so only the drawn blocks exist.
const Match_Case kCases[] = {
    {"a timebomb lines up with its colour",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\nr t14 r . . . . . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\nx x x . . . . . .\n"},
    {"a special in a line fires; a chained one is handed to the destroy",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\no o- o . . . . . .\n. . . . . . . . .\ny y y*& . . . . . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\nx F x . . . . . .\n. . . . . . . . .\nx x ? . . . . . .\n"},
    {"cascade: in a column the first new block makes the rocket",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     "r . . . . . . . .\nr . . . . . . . .\nr . . . . . . . .\nr . . . . . . . .\n. . . . . . . . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     "v . . . . . . . .\n2 . . . . . . . .\n^ . . . . . . . .\n^ . . . . . . . .\n. . . . . . . . .\n",
     {{3, 0}, {2, 0}}},
    {"horizontal five: both sides gather, the column stops at another colour",
     ". . . . . . . . .\n. . . . . . . . .\n. . r . . . . . .\n. . g . . . . . .\n"
     "r r r r r . . . .\n. . r . . . . . .\n. . b . . . . . .\n. . r . . . . . .\n. . . . . . . . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     "> > 5 < < . . . .\n. . x . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     {{4, 2}}},
    {"horizontal five on the bottom line takes its column's colour above",
     ". . . . . . y . .\n. . . . . . b . .\n. . . . . . b . .\n. . . . . . r . .\n"
     ". . . . . . o . .\n. . . . . . r . .\n. . . . . . o . .\n. . . . . . b . .\n. . b b b b b . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . x . .\n. . > > > > 5 . .\n",
     {{0, 6}}},
    {"vertical five around the swapped block",
     ". . . . . . . . .\n. y . . . . . . .\n. y . . . . . . .\n. y . . . . . . .\n"
     ". y . . . . . . .\n. y . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     ". . . . . . . . .\n. v . . . . . . .\n. v . . . . . . .\n. 5 . . . . . . .\n"
     ". ^ . . . . . . .\n. ^ . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     {{5, 1}}},
    {"T with a chained block in an arm: the arm goes on past it",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . g g& g . . . .\n. . . . g . . . .\n. . . . g . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . > ? 3 . . . .\n. . . . ^ . . . .\n. . . . ^ . . . .\n. . . . . . . . .\n. . . . . . . . .\n"},
    {"a line waits for a block of its colour still falling in before it",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     "r r r r . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     {},
     {{4, 0}}},
    {"a column waits for a block of its colour still falling in above it",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . g . . . .\n. . . . g . . . .\n"
     ". . . . g . . . .\n. . . . g . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     {},
     {{6, 4}}},
    {"a falling block of another colour holds nothing",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     "p r r r . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". x x x . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
     {},
     {{4, 0}}},
};

void Set_Up_Case(Stage& st, const Match_Case& c)
{
    Lay(st, c.board);
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (CBlock* b = Block(st, col, row))
                b->Set_Bomb_Make_Base(c.base.empty() ? 1 : 0);
    for (const Cell_Ref& r : c.base)
        if (CBlock* b = Block(st, r.col, r.row))
            b->Set_Bomb_Make_Base(1);
    // Falling is a state and the base flag a separate value, so a block can have both, as in the
    // waiting cases, which list no base and therefore flag every block.
    for (const Cell_Ref& r : c.falling)
        if (CBlock* b = Block(st, r.col, r.row))
            b->Set_State(BLOCK_FALL, 0);
}

} // namespace

TEST_F(Match_Table, BoardsToMarksNewSpecialsAndGatheringDirections)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 100000).Area(0, Grid("r"));
    Stage& st = Build(f);
    // One stage serves all cases, since Lay clears what the case before left behind.
    for (const Match_Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Set_Up_Case(st, c);
        // The '?' is not filled in yet and counts as something happening. An answer made of dots
        // alone means that Match has to return false, as in the waiting cases.
        bool any = Tidy(c.outcome).find_first_not_of(". \n") != std::string::npos;
        EXPECT_EQ(st.Match(), any);
        std::string seen = Outcome(st);
        // A '?' takes the token actually seen, so that cell passes with any outcome; the chained
        // special gets a check of its own after the loop.
        EXPECT_EQ(seen, Tidy(c.outcome, seen));
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row)
                if (CBlock* b = Block(st, col, row))
                    EXPECT_EQ(b->Get_Match(), MARK_NONE) << col << "," << row;
    }
    // the chained special was not fired
    Set_Up_Case(st, kCases[1]);
    st.Match();
    // Table entry 1 has its chained special at (0, 2). Any state but firing is accepted here.
    EXPECT_NE(Block(st, 0, 2)->Get_State(), BLOCK_EXPLODE);
}

TEST_F(Match_Table, GatheringBlocksStopAtTheNewSpecialsPlace)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 100000).Area(0, Grid("r"));
    Stage& st = Build(f);
    Set_Up_Case(st, kCases[6]); // the T
    ASSERT_TRUE(st.Match());
    CBlock* bomb = Block(st, 4, 4);
    EXPECT_EQ(bomb->Get_Bomb(), SPECIAL_BOMB);
    EXPECT_EQ(bomb->Get_Bomb_Make_Create(), 1);
    // A block sliding along a line is given the new special's X to stop at, one sliding along a
    // column its Y. In the T that is the left arm and the stem, both heading for (4, 4).
    EXPECT_EQ(Block(st, 4, 2)->Get_Bomb_Make_Coordinate(), bomb->Get_Pos_X());
    EXPECT_EQ(Block(st, 2, 4)->Get_Bomb_Make_Coordinate(), bomb->Get_Pos_Y());

    Set_Up_Case(st, kCases[5]); // vertical five
    ASSERT_TRUE(st.Match());
    CBlock* colour = Block(st, 5, 1);
    // Two blocks above the flagged one and two below share the same stopping height, and each
    // carries the length of the whole line, 5, not its own distance.
    for (int col : {7, 6, 4, 3}) {
        EXPECT_EQ(Block(st, col, 1)->Get_Bomb_Make_Coordinate(), colour->Get_Pos_Y()) << col;
        EXPECT_EQ(Block(st, col, 1)->Get_Bomb_Make_Count(), 5) << col;
    }
}

TEST_F(Match_Table, SquareLeaderCentreAndGoldBox)
{
    // two squares side by side: the left one on plain road, the right one on gold
    Fixture_Stage f;
    f.Goal(0, GOAL_GOLD, 10)
        .Area(0, Grid(".", {{4, 1, "r:"},
                            {4, 2, "r:"},
                            {3, 1, "r:"},
                            {3, 2, "r:"},
                            {4, 5, "b$"},
                            {4, 6, "b$"},
                            {3, 5, "b"},
                            {3, 6, "b"}}));
    Stage& st = Build(f);
    // Plain blocks replace the built ones in the same cells. The ground belongs to the slots and
    // outlives the change, which the next two checks confirm.
    Lay(st,
        Grid(".",
             {{4, 1, "r"}, {4, 2, "r"}, {3, 1, "r"}, {3, 2, "r"}, {4, 5, "b"}, {4, 6, "b"}, {3, 5, "b"}, {3, 6, "b"}}));
    ASSERT_EQ(Cell(4, 5)->Get_JAM()->Get_CHK(), 1);
    ASSERT_EQ(Cell(4, 1)->Get_JAM()->Get_CHK(), 0);
    // Squares count from stage 500 on. Below that Match would find nothing here, as neither colour
    // has three in a line.
    G.Info.Set_Stage_Select(700);
    ASSERT_TRUE(st.Match());

    // scanned from the top line: A, B on line 4, the square below them
    CBlock* red[4] = {Block(st, 4, 1), Block(st, 4, 2), Block(st, 3, 1), Block(st, 3, 2)};
    CBlock* blue[4] = {Block(st, 4, 5), Block(st, 4, 6), Block(st, 3, 5), Block(st, 3, 6)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(red[i]->Get_Auto_Move(), i == 0 ? 1 : 0);
        EXPECT_EQ(blue[i]->Get_Auto_Move(), i == 0 ? 1 : 0);
        EXPECT_EQ(red[i]->Get_Boom_Effect(), 0);
        // Gold lies under both upper blue cells, yet the effect goes to the leader alone; the red
        // square, without gold, gets none.
        EXPECT_EQ(blue[i]->Get_Boom_Effect(), i == 0 ? BOOM_GOLD : 0);
        // every block flies to the square's centre: 38 px right of A and 38 px below it
        EXPECT_EQ(red[i]->Get_Vec2_Center_X(), red[0]->Get_Pos_X() + 38);
        // Y grows upward, so below means minus: with A at (100, 400) all four reds aim for (138,
        // 362).
        EXPECT_EQ(red[i]->Get_Vec2_Center_Y(), red[0]->Get_Pos_Y() - 38);
    }
}

TEST_F(Match_Table, ASpecialMadeInThisScanIsNotSetOffAgain)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 100000).Area(0, Grid("r"));
    Stage& st = Build(f);
    // a T whose shared block is the rocket pass 1 has just made
    Lay(st, Grid(".", {{4, 1, "b"}, {4, 2, "b"}, {4, 3, "b"}, {4, 4, "b"}, {3, 1, "b"}, {2, 1, "b"}}));
    // With just (4, 1) flagged on this line, the row of four puts its rocket there, on the very
    // block the column of (4, 1), (3, 1) and (2, 1) shares. That column then turns the rocket into
    // a bomb.
    for (int row = 1; row <= 4; ++row)
        Block(st, 4, row)->Set_Bomb_Make_Base(row == 1);
    g_Scene_Stage.Log.clear();
    ASSERT_TRUE(st.Match());
    // No arrow effect means the new rocket was replaced without going off.
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Arrow").empty());
    EXPECT_EQ(Block(st, 4, 1)->Get_Bomb(), SPECIAL_BOMB);
    EXPECT_EQ(Block(st, 4, 1)->Get_State(), BLOCK_MAKE_SPECIAL);

    // an older special as the crossing goes off first
    Lay(st, Grid(".", {{4, 1, "b-"}, {4, 2, "b"}, {4, 3, "b"}, {3, 1, "b"}, {2, 1, "b"}}));
    g_Scene_Stage.Log.clear();
    ASSERT_TRUE(st.Match());
    // Exactly one arrow: the rocket that was already on the board fires, and its block still
    // becomes the bomb.
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Arrow").size(), 1u);
    EXPECT_EQ(Block(st, 4, 1)->Get_Bomb(), SPECIAL_BOMB);
}

TEST_F(Match_Table, BombExplosionByTheSpecialCarried)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 100000).Area(0, Grid("r"));
    Stage& st = Build(f);
    // Moving the camera off zero lets a call in screen coordinates be told from one in board
    // coordinates.
    st.Camera_Move(10, 20);
    Lay(st, Grid(".", {{0, 0, "r|"}, {0, 2, "r-"}, {0, 4, "r*"}, {0, 6, "r@"}, {0, 8, "r"}}));
    // Writes an expected log entry from the block's own position less dx and dy. For a bomb at
    // (200, 100), a shift of 10 and 20 gives 190 and 80.
    auto at = [&](const char* what, CBlock* b, float dx, float dy, const char* tail) {
        char buf[128];
        std::snprintf(buf, sizeof(buf), "%s %g %g %s", what, double(b->Get_Pos_X() - dx), double(b->Get_Pos_Y() - dy),
                      tail);
        return std::string(buf);
    };
    CBlock* bomb = Block(st, 0, 4);
    struct Case
    {
        int row;
        // The complete log expected, in order. The bomb's last entry subtracts the camera shift;
        // its empty name leaves a leading blank, which substr(1) cuts off before the text is
        // joined.
        std::vector<std::string> calls;
    } cases[] = {
        {0, {at("Set_Effect_Arrow", Block(st, 0, 0), 0, 0, "0.3 0 -1")}},
        {2, {at("Set_Effect_Arrow", Block(st, 0, 2), 0, 0, "0.3 0 -1")}},
        {4,
         {at("Set_Effect_Circle", bomb, 0, 0, "1 0.25"), at("Set_Effect_Explosion", bomb, 0, 0, "2"),
          "Set_Effect_SPI 0 " + at("", bomb, 10, 20, "1.5").substr(1)}},
        {6, {}},
        {8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        g_Scene_Stage.Log.clear();
        st.Bomb_Explosion(Block(st, 0, c.row));
        // Comparing the whole log also shows that the r@ block and the plain one cause no effect
        // call.
        EXPECT_EQ(g_Scene_Stage.Log, c.calls);
    }
    // only the special goals take the hand-over
    EXPECT_FALSE(st.CHK_Target_Bomb(Block(st, 0, 0), SPECIAL_ROCKET_COL));
}

TEST_F(Match_Table, SpecialGoalsTakeTheHandOver)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_ROCKET, 5).Area(0, Grid("r"));
    Stage& st = Build(f);
    Lay(st, Grid(".", {{0, 0, "r|"}}));
    g_Scene_Stage.Log.clear();
    // The same call returns false under a score goal at the end of the previous test; the goal
    // makes the difference.
    EXPECT_TRUE(st.CHK_Target_Bomb(Block(st, 0, 0), SPECIAL_ROCKET_COL));
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Tresure").size(), 1u); // the rocket flies to its goal
}

TEST_F(Match_Table, MarkedBlocksAreHandedOnAndTheComboGrows)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 100000).Area(0, Grid("r"));
    Stage& st = Build(f);
    G.Edit.Score_Combo = 7;
    G.Combo_Score = 0;

    // blocks an effect has marked are taken on by the next scan
    Lay(st, Grid(".", {{2, 2, "o"}, {5, 5, "b|"}, {6, 6, "y"}}));
    // The marks are set by hand on a board without a line, so the result comes from the marks
    // alone.
    Block(st, 2, 2)->Set_Match(MARK_DESTROY);
    Block(st, 5, 5)->Set_Match(MARK_DESTROY);
    EXPECT_TRUE(st.Match());
    EXPECT_EQ(Block(st, 2, 2)->Get_State(), BLOCK_DESTROY);
    EXPECT_EQ(Block(st, 5, 5)->Get_State(), BLOCK_EXPLODE);
    EXPECT_EQ(Block(st, 6, 6)->Get_State(), BLOCK_REST);
    // Two blocks go in this scan but the combo rises once, from 0 to 7.
    EXPECT_EQ(G.Combo_Score, 7);

    // nothing marked: no answer, no combo
    EXPECT_FALSE(st.Match());
    // A scan that does nothing leaves the combo where it was and does not reset it.
    EXPECT_EQ(G.Combo_Score, 7);

    // the next scan of the turn that destroys raises it again
    Lay(st, Grid(".", {{0, 0, "g"}, {0, 1, "g"}, {0, 2, "g"}}));
    EXPECT_TRUE(st.Match());
    EXPECT_EQ(G.Combo_Score, 14);

    // a block that only becomes a special destroys nothing
    Lay(st, Grid(".", {{3, 3, "p"}}));
    Block(st, 3, 3)->Set_Match(MARK_SPECIAL);
    // Match returns true for a block that becomes a special too, while the combo asks for a
    // destroyed one.
    EXPECT_TRUE(st.Match());
    EXPECT_EQ(Block(st, 3, 3)->Get_State(), BLOCK_MAKE_SPECIAL);
    EXPECT_EQ(G.Combo_Score, 14);
}

TEST_F(Match_Table, AGrailOnItsDishIsCollectedByTheScanAfterAMatch)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_HOLYGRAIL, 1).Area(0, Grid("r")).Dish(0, 0, 5);
    Stage& st = Build(f);
    ASSERT_TRUE(Cell(0, 5)->Get_Box());
    // no line, no look at the dish
    Lay(st, Grid(".", {{0, 5, "h"}}));
    CBlock* grail = Block(st, 0, 5);
    EXPECT_FALSE(st.Match());
    EXPECT_EQ(grail->Get_Match(), MARK_NONE);

    Lay(st, Grid(".", {{0, 5, "h"}, {4, 0, "b"}, {4, 1, "b"}, {4, 2, "b"}}));
    // Lay has freed the earlier grail, so the pointer must be fetched again.
    grail = Block(st, 0, 5);
    EXPECT_TRUE(st.Match());
    // The blue line is what brings the dish into play. The grail gets its mark too late for this
    // scan to act on, so it is marked but still at rest; the next Match takes the mark on although
    // no new line was laid.
    EXPECT_EQ(grail->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(grail->Get_State(), BLOCK_REST);
    EXPECT_TRUE(st.Match());
    EXPECT_NE(grail->Get_State(), BLOCK_REST);
}
