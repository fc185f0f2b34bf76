/*
 * Checks how a stage is set up from its map: what each cell holds, which colours the random fill
 * may pick and which border pieces are drawn. Most tests describe a map with Fixture_Stage and
 * text grids, pass it to Build and read the result back through Cell; the mask test saves and
 * loads its map by hand, and the fill search runs directly on a plain array. Positions are given
 * col first, where col counts lines upward from the bottom and row counts along a line. A test
 * that builds more than once calls Next_Case between the builds.
 */
#include "Board_Fixture.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "support/board/Board_Text.h"
#include "board/Board_Codes.h"
#include "board/ICE.h"
#include "board/SLATE.h"
#include "board/Slot_Mgr.h"

namespace {

using Board_Setup = Board_Fixture;

// A line of three ready to match anywhere in the area?
bool Ready_Line(Area* a)
{
    // Gives -1 for a missing slot, an empty one, kind 0 and kinds above 6, so a timebomb breaks a
    // line here even if it matches by colour. Since c is at least 1 when neighbours are compared,
    // a -1 can't pass for a match.
    auto colour = [&](int col, int row) -> int {
        Slot* s = a->Get_Slot(col, row, false);
        CBlock* b = s ? s->Get_Block() : nullptr;
        if (!b || b->Get_Kind() > 6 || b->Get_Kind() == 0)
            return -1;
        return b->Get_Kind();
    };
    // A line is found from its lowest or leftmost cell, so starts beyond 6 are skipped: from 6 the
    // three cells are 6, 7 and 8, the last on the board.
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            int c = colour(col, row);
            if (c < 0)
                continue;
            if (row <= 6 && colour(col, row + 1) == c && colour(col, row + 2) == c)
                return true;
            if (col <= 6 && colour(col + 1, row) == c && colour(col + 2, row) == c)
                return true;
        }
    return false;
}

} // namespace

// Code n is laid at (n / 9, n % 9), and the checking loop has to count in the same order to meet
// the right block.
TEST_F(Board_Setup, EveryCellHoldsTheBlockItsCodeGives)
{
    // The digit of a token lands in different fields: m4, k2 and s3 carry it as life, while for t
    // it goes into the kind (t17 gives 140 + 17 = 157, t60 gives 200).
    struct Code
    {
        const char* token;
        uint8_t kind, fix, special;
        int32_t life;
    } codes[] = {
        {"r", 1, 0, 0, 1},    {"p", 6, 0, 0, 1},      {"m1", 10, 1, 0, 1},   {"m4", 10, 1, 0, 4},  {"h", 30, 0, 0, 1},
        {"r|", 1, 0, 1, 1},   {"p|", 6, 0, 1, 1},     {"y-", 3, 0, 2, 1},    {"b*", 5, 0, 3, 1},   {"k1", 90, 1, 0, 1},
        {"k2", 90, 1, 0, 2},  {"c", 100, 0, 0, 1},    {"s1", 140, 0, 0, 1},  {"s3", 140, 0, 0, 3}, {"v1", 145, 0, 0, 1},
        {"v3", 146, 0, 0, 1}, {"t17", 157, 0, 0, 18}, {"t60", 200, 0, 0, 3}, {"z", 230, 0, 0, 1},  {"j2", 102, 0, 0, 1},
    };
    std::string text = Grid(".");
    Area_Text a = Area_From_Text(text);
    int n = 0;
    for (const Code& c : codes) {
        // Each token is parsed as a grid filled with itself, and one cell is copied out. Index 80,
        // cell (8, 8), has to stay free for the colour bomb added after the loop.
        a.At(n / 9, n % 9) = Area_From_Text(Grid(c.token)).At(0, 0);
        ++n;
    }
    // and a colour bomb, whose colour is drawn at random
    a.At(8, 8) = Area_From_Text(Grid("w")).At(0, 0);
    Fixture_Stage f;
    f.Goal(0, 1, 5).Header(3, 20, 3000).Area(0, Format_Area_Text(a));
    Stage& st = Build(f);
    n = 0;
    for (const Code& c : codes) {
        SCOPED_TRACE(c.token);
        Slot* s = Cell(n / 9, n % 9);
        ++n;
        // ASSERT leaves the test before a null block is used; the EXPECT checks after it carry on,
        // so one run can report several wrong fields.
        ASSERT_NE(s->Get_Block(), nullptr);
        CBlock* b = s->Get_Block();
        EXPECT_EQ(b->Get_Kind(), c.kind);
        EXPECT_EQ(b->Get_Fix(), c.fix);
        EXPECT_EQ(b->Get_Bomb(), c.special);
        EXPECT_EQ(b->Get_Life(), c.life);
        EXPECT_EQ(b->Get_State(), BLOCK_REST);
        EXPECT_FLOAT_EQ(b->Get_Pos_X(), s->Get_Pos_X());
    }
    // t17 is code 16, hence 16 / 9 = 1 and 16 % 9 = 7. A code inserted before it in the table
    // would move it.
    EXPECT_EQ(Cell(1, 7)->Get_Block()->Get_Kind_Ex(), 1); // t17 matches red
    CBlock* bomb = Cell(8, 8)->Get_Block();
    EXPECT_EQ(bomb->Get_Bomb(), SPECIAL_COLOR_BOMB);
    EXPECT_GE(bomb->Get_Kind(), 1);
    EXPECT_LE(bomb->Get_Kind(), 6);
    EXPECT_EQ(st.Get_Color_Count(), 3);
}

// The stage has two colours, so a bomb of a kind above 2 in some seed shows that the draw isn't
// bound by the header's count.
TEST_F(Board_Setup, ColourBombsDrawFromAllSixColoursWhateverTheCount)
{
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        Fixture_Stage f;
        f.Goal(0, 1, 5).Header(2, 20, 3000).Area(0, Grid(".", {{0, 0, "w"}}));
        Build(f);
        seen.insert(Cell(0, 0)->Get_Block()->Get_Kind());
        Next_Case();
    }
    // The set is sorted, so its last element is the greatest kind drawn and its first the least.
    EXPECT_GT(*seen.rbegin(), 2);
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_LE(*seen.rbegin(), 6);
}

// Seeds 1, 2 and 3 give 5, 6 and 4 colours, and the cycle repeats for thirty different fills.
TEST_F(Board_Setup, NoReadyLineAfterTheFillAndTheMapsOwnBlocksRespected)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        // with three colours the map's own reds can leave a cell no colour that passes
        int colours = 4 + static_cast<int>(seed % 3);
        Fixture_Stage f;
        // map-given reds: a cell left of a red never turns red, nor one above two reds
        f.Goal(0, 1, 5)
            .Header(static_cast<uint8_t>(colours), 20, 3000)
            .Area(0, Grid("_", {{4, 4, "r"}, {0, 2, "r"}, {1, 2, "r"}, {6, 6, "t12"}}));
        Stage& st = Build(f);
        Area* a = st.Get_Area();
        EXPECT_FALSE(Ready_Line(a));
        // Ready_Line can't see these cases: a red next to a single red is only a pair, and it
        // ignores the timebomb at (6, 6). The fill has to avoid them all the same, so they are
        // checked cell by cell.
        EXPECT_NE(Cell(4, 3)->Get_Block()->Get_Kind(), 1);
        EXPECT_NE(Cell(4, 5)->Get_Block()->Get_Kind(), 1);
        EXPECT_NE(Cell(2, 2)->Get_Block()->Get_Kind(), 1);
        EXPECT_NE(Cell(6, 5)->Get_Block()->Get_Kind(), 1); // a red timebomb counts as red
        for (int i = 0; i < 81; ++i) {
            CBlock* b = a->Get_Slot_Index(i, false)->Get_Block();
            ASSERT_NE(b, nullptr);
            // The timebomb's kind lies above 6 and is left out; the map's own reds are 1 and fit
            // under any count.
            if (b->Get_Kind() <= 6)
                EXPECT_LE(b->Get_Kind(), colours);
        }
        Next_Case();
    }
}

// The search has to end with some colour even when none fits, or a crowded map would leave a cell
// without a block.
TEST_F(Board_Setup, FillSearchEndsWhenEveryColourIsRejected)
{
    // two colours, red on both sides and below: the search keeps the last candidate
    uint8_t grid[81] = {};
    // The index is col * 9 + row, so cell (4, 4) has a 1 on its left, a 2 on its right and 1s in
    // the two cells below it.
    grid[4 * 9 + 3] = 1;
    grid[4 * 9 + 5] = 2;
    grid[3 * 9 + 4] = 1;
    grid[2 * 9 + 4] = 1;
    uint8_t list[2] = {2, 1};
    // 2 is refused for the right neighbour and 1 for the left one and the pair below; with the
    // list used up, the last one tried, 1, is returned.
    uint8_t c = Stage::Fill_Colour(grid, 4, 4, list, 2, 0);
    EXPECT_EQ(c, 1);
    uint8_t ok_list[3] = {1, 2, 3};
    EXPECT_EQ(Stage::Fill_Colour(grid, 4, 4, ok_list, 3, 0), 3); // 1 and 2 rejected, the next tried
    EXPECT_EQ(Stage::Fill_Colour(grid, 4, 4, ok_list, 3, 2), 3);
    // A list length of 0 gives 0, which is no colour.
    EXPECT_EQ(Stage::Fill_Colour(grid, 4, 4, ok_list, 0, 0), 0);
}

// One map sets each kind of cell feature once, and neighbouring or same-numbered cells in the
// other area show that it doesn't leak.
TEST_F(Board_Setup, CellsSpawnsLinksDishesAndLayersFromTheMap)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_LIVE_SLATE, 3).Area(0, Grid("r", {{3, 3, "r^"}, {0, 0, "."}})).Area(1, Grid("_"));
    f.Spawn(0, 8, 0).Spawn(1, 8, 4).Link(0, 0, 4, 1, 8, 4).Link(1, 0, 0, 1, 8, 8).Dish(1, 0, 5);
    f.Top(0, 5, 5, TOP_FROST).Top(0, 6, 6, 112).Top(0, 7, 7, TOP_CHAIN).Top(0, 0, 0, 244).Direction(1, 2, 2, DIR_RIGHT);
    Stage& st = Build(f);
    EXPECT_EQ(Cell(8, 0, 0)->Get_Create(), 1);
    // The same position in area 1 has no spawn, as spawns belong to one area.
    EXPECT_EQ(Cell(8, 1, 0)->Get_Create(), 0);
    EXPECT_EQ(Cell(0, 4, 0)->Get_Connected_Area(), 1);
    EXPECT_EQ(Cell(0, 4, 0)->Get_Connected_Col(), 8);
    EXPECT_TRUE(Cell(0, 5, 1)->Get_Box());
    EXPECT_NE(Cell(3, 3, 0)->Get_ICE(), nullptr);
    EXPECT_EQ(Cell(2, 2, 1)->Get_Direction(), DIR_RIGHT);
    EXPECT_EQ(Cell(2, 3, 1)->Get_Direction(), DIR_DOWN);
    // The map puts a top layer on this cell too, but the text has "." there: the slot exists with
    // use 0, and the layer creates no block.
    EXPECT_EQ(Cell(0, 0, 0)->Get_Use(), 0);
    EXPECT_EQ(Cell(0, 0, 0)->Get_Block(), nullptr);
    CBlock* frost = Cell(5, 5, 0)->Get_Block();
    EXPECT_EQ(frost->Get_Overlap_Kind(), COVER_FROST);
    EXPECT_EQ(frost->Get_Fix(), 1);
    CBlock* box = Cell(6, 6, 0)->Get_Block();
    EXPECT_EQ(box->Get_Overlap_Kind(), 112);
    EXPECT_EQ(box->Get_Life(), 3);
    EXPECT_EQ(Cell(7, 7, 0)->Get_Block()->Get_Overlap_Kind(), COVER_CHAIN);
    // the spawn at (8, 0) keeps bullets off its 3 x 3, outside positions included
    for (int row = -1; row <= 1; ++row)
        for (int col = 7; col <= 9; ++col)
            EXPECT_TRUE(st.Is_Slot_Exception(row, col)) << row << "," << col;
    // Is_Slot_Exception takes row before col, unlike Cell. Row 2 is one step outside the rows -1
    // to 1 kept around the spawn at row 0. The last check, (3, 1), is likewise cell (1, 3),
    // diagonal to the link that starts at (0, 4).
    EXPECT_FALSE(st.Is_Slot_Exception(2, 8));
    // a link into its own area (area 1, (0,0) to (8,8)) excludes around its start
    EXPECT_TRUE(st.Is_Slot_Exception(1, 1));
    // a link into another area does not
    EXPECT_FALSE(st.Is_Slot_Exception(3, 1));
}

TEST_F(Board_Setup, MasksMarkTheirUnionAndReversedCornersMarkNothing)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("."));
    Map_Stage m = f.Build();
    DATA_AREA_INFO& a = m.Area[0];
    // Both corners belong to a mask, so {0, 0} to {2, 2} covers 3 x 3 cells. The third mask runs
    // from col 5 back to 4 and the fourth from row 6 back to 5.
    a.Mask_Total = 4;
    a.Mask_From.reset(new MAP_POINT[4]{{0, 0}, {1, 1}, {5, 2}, {7, 6}});
    a.Mask_To.reset(new MAP_POINT[4]{{2, 2}, {3, 3}, {4, 8}, {8, 5}});
    ASSERT_EQ(Map_File::Save(Images() + "/", 1, m), 6);
    G.Info.Set_Stage_Select(0);
    Scene.reset(new Scene_Stage());
    Stage& st = *Scene->Get_Stage();
    ASSERT_TRUE(st.Load());
    st.Init_Stage(Scene.get());
    Area* area = st.Get_Area();
    int used = 0;
    // A "." cell inside a mask still has a slot, so counting slots measures the masks alone,
    // whatever the text holds.
    for (int i = 0; i < 81; ++i)
        used += area->Get_Slot_Index(i, false) != nullptr;
    EXPECT_EQ(used, 9 + 9 - 4); // two overlapping 3 x 3 squares
    EXPECT_NE(area->Get_Slot(3, 3, false), nullptr);
    EXPECT_EQ(area->Get_Slot(5, 5, false), nullptr); // reversed in col
    EXPECT_EQ(area->Get_Slot(7, 6, false), nullptr); // reversed in row
}

// With several areas the stage starts in another state, with the camera on the last area and only
// that area's blocks visible.
TEST_F(Board_Setup, OneAreaStartsInIntroSeveralStartOnTheLastArea)
{
    Fixture_Stage one;
    one.Goal(0, 1, 5).Area(0, Grid("_"));
    Stage& a = Build(one);
    EXPECT_EQ(a.Get_State(), STAGE_INTRO);
    EXPECT_EQ(a.Get_Area_Index(), 0);
    EXPECT_FLOAT_EQ(a.Get_Camera_X(), 0.0f);
    EXPECT_EQ(a.Get_Run(), 1);
    Next_Case();
    Fixture_Stage two;
    two.Goal(0, 1, 5).Area(0, Grid("_")).Area(1, Grid("_"));
    Stage& b = Build(two);
    EXPECT_EQ(b.Get_State(), STAGE_BUILT);
    EXPECT_EQ(b.Get_Area_Index(), 1);
    EXPECT_FLOAT_EQ(b.Get_Camera_X(), G.Camera_X(1));
    EXPECT_TRUE(Cell(4, 4, 1)->Get_Block()->Get_Visible());
    EXPECT_FALSE(Cell(4, 4, 0)->Get_Block()->Get_Visible());
    EXPECT_FLOAT_EQ(Stage::Tile_Scale(2, 2), 0.4f);
    EXPECT_FLOAT_EQ(Stage::Tile_Scale(3, 3), 0.6f);
    EXPECT_FLOAT_EQ(Stage::Tile_Scale(2, 3), 1.0f);
}

namespace {

// Keeps the order of the list, so the expected vectors also fix the order in which a cell's pieces
// come.
std::vector<int> Pieces_At(const std::vector<Stage::Border_Piece>& all, int col, int row)
{
    std::vector<int> out;
    for (const Stage::Border_Piece& p : all)
        if (p.Col == col && p.Row == row)
            out.push_back(p.Piece);
    return out;
}

} // namespace

TEST_F(Board_Setup, BorderPiecesOfAFullAreaAndTheSeam)
{
    Fixture_Stage one;
    one.Goal(0, 1, 5).Area(0, Grid("_"));
    Stage& a = Build(one);
    std::vector<Stage::Border_Piece> p = a.Border_Pieces(0);
    // Edges are 1 top, 3 right, 5 bottom and 7 left; the even number is the corner between two of
    // them, and it follows its edges.
    EXPECT_EQ(Pieces_At(p, 8, 0), (std::vector<int>{1, 7, 0}));
    EXPECT_EQ(Pieces_At(p, 8, 8), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Pieces_At(p, 0, 8), (std::vector<int>{5, 3, 4}));
    EXPECT_EQ(Pieces_At(p, 0, 0), (std::vector<int>{5, 7, 6}));
    EXPECT_EQ(Pieces_At(p, 8, 4), (std::vector<int>{1}));
    EXPECT_EQ(Pieces_At(p, 4, 8), (std::vector<int>{3}));
    EXPECT_TRUE(Pieces_At(p, 4, 4).empty());
    EXPECT_EQ(p.size(), 4u * 3 + 4u * 7); // four corners and 28 edge cells, no inner corner
    EXPECT_NE(a.Get_Area()->Get_Boarder(), nullptr);
    Next_Case();

    Fixture_Stage two;
    two.Goal(0, 1, 5).Area(0, Grid("_")).Area(1, Grid("_"));
    Stage& b = Build(two);
    std::vector<Stage::Border_Piece> left = b.Border_Pieces(0), right = b.Border_Pieces(1);
    EXPECT_EQ(Pieces_At(left, 4, 8), std::vector<int>());    // seam side: no edge
    // Alone, this corner had 1, 3 and 2; the neighbouring area takes away the right edge and the
    // corner with it.
    EXPECT_EQ(Pieces_At(left, 8, 8), (std::vector<int>{1})); // top edge runs on
    EXPECT_EQ(Pieces_At(right, 4, 0), std::vector<int>());
    EXPECT_EQ(Pieces_At(right, 0, 0), (std::vector<int>{5}));
    EXPECT_EQ(Stage::Border_Neighbour_Position(4, 0), 5);
    EXPECT_EQ(Stage::Border_Neighbour_Position(4, 3), 1);
    EXPECT_EQ(Stage::Border_Neighbour_Position(2, 0), -1);
}

TEST_F(Board_Setup, BorderPiecesOfAnLShapeAndADiagonalCell)
{
    // an L: the left column and the bottom line, two cells thick
    Fixture_Stage f;
    // The first text line is the top one, col 8, so the two full lines at the end are cols 1 and
    // 0.
    f.Goal(0, 1, 5).Area(0, "r r . . . . . . .\n"
                            "r r . . . . . . .\n"
                            "r r . . . . . . .\n"
                            "r r . . . . . . .\n"
                            "r r . . . . . . .\n"
                            "r r . . . . . . .\n"
                            "r r . . . . . . .\n"
                            "r r r r r r r r r\n"
                            "r r r r r r r r r\n");
    Stage& st = Build(f);
    std::vector<Stage::Border_Piece> p = st.Border_Pieces(0);
    int inner = 0;
    // Pieces from 8 up are the inner corners, and this L has a single inside bend.
    for (const Stage::Border_Piece& b : p)
        inner += b.Piece >= 8;
    EXPECT_EQ(inner, 1);
    // the inside bend: the cell above it, with the field below and below right but not right
    EXPECT_EQ(Pieces_At(p, 2, 1), (std::vector<int>{3, 11}));
    Next_Case();

    Fixture_Stage d;
    d.Goal(0, 1, 5).Area(0, Grid(".", {{4, 4, "r"}, {5, 5, "r"}}));
    Stage& s2 = Build(d);
    std::vector<Stage::Border_Piece> q = s2.Border_Pieces(0);
    // A diagonal neighbour alone changes the outline: each of the two cells keeps just its top
    // edge, while the lone cell below gets four edges and then four corners.
    EXPECT_EQ(Pieces_At(q, 4, 4), (std::vector<int>{1}));
    EXPECT_EQ(Pieces_At(q, 5, 5), (std::vector<int>{1}));
    Fixture_Stage lone;
    Next_Case();
    lone.Goal(0, 1, 5).Area(0, Grid(".", {{4, 4, "r"}}));
    Stage& s3 = Build(lone);
    EXPECT_EQ(Pieces_At(s3.Border_Pieces(0), 4, 4), (std::vector<int>{1, 3, 5, 7, 0, 2, 4, 6}));
}
