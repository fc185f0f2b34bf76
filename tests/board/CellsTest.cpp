/*
 * Builds small boards from grid text and checks cells and the block pool through the stage: covers
 * that wear off or grow, gold that spreads, links, look-ups and placements. A test describes the
 * board in a Fixture_Stage, Build makes it live, and Cell reaches single cells. Effects, sounds
 * and goal counts are read back from the shared g_Scene_Stage and G, so tests with several boards
 * call Next_Case between them. A cell's first index, the col, counts lines upwards from the
 * bottom; the second, the row, counts from left to right.
 */
#include "Board_Fixture.h"

#include <cstdlib>
#include <functional>

#include "board/Board_Codes.h"
#include "board/ICE.h"
#include "board/JAM.h"
#include "board/SLATE.h"
#include "board/Slot_Mgr.h"

namespace {

using Cells = Board_Fixture;

} // namespace

TEST_F(Cells, SlateWearsThreeTwoOneThenGoneCountingItsGoalOnce)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SLATE, 4).Area(0, Grid("r", {{4, 4, "r=3"}}));
    Build(f);
    Slot* s = Cell(4, 4);
    ASSERT_NE(s->Get_SLATE(), nullptr);
    // The pointer is kept for the whole loop: a worn-out slate is hidden, and its life can still
    // be read after the third hit.
    SLATE* slate = s->Get_SLATE();
    EXPECT_EQ(slate->Get_Life(), 3);
    EXPECT_TRUE(slate->Get_Visible());
    EXPECT_EQ(Cell(4, 5)->Get_SLATE(), nullptr);
    // The fourth entry is the edge case: a hit on a slate with life 0 leaves it at 0, plays no
    // sound and counts no second goal.
    int lives[4] = {2, 1, 0, 0};
    for (int hit = 0; hit < 4; ++hit) {
        // Cleared before each hit, or the sound of an earlier one would hide that the fourth is
        // silent.
        G.Sound_Slate_Break = 0;
        s->Set_Match(0);
        EXPECT_EQ(slate->Get_Life(), lives[hit]) << hit;
        EXPECT_EQ(slate->Get_Visible(), hit < 2) << hit;
        EXPECT_EQ(G.Sound_Slate_Break, hit < 3 ? 1 : 0) << hit;
        EXPECT_EQ(Count(g_Scene_Stage.Log, "Set_Target_Count 1 1"), hit >= 2 ? 1 : 0) << hit;
    }
    // The last figure of the effect is the life before the hit, 3 for the first break and 1 for
    // the last.
    std::vector<std::string> parts = g_Scene_Stage.Calls("Set_Effect_Part 20");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].back(), '3');
    EXPECT_EQ(parts[2].back(), '1');
    EXPECT_EQ(G.Info.Get_Map_Target_Type(0), GOAL_SLATE);
    EXPECT_EQ(Scene->Get_Stage()->Get_Slot_Mgr()->Get_Count_SLATE(255), 0);
}

TEST_F(Cells, SlatesBeyondTheGoalCountGetNone)
{
    Fixture_Stage f;
    // All 81 cells ask for a slate but the goal is 2, so the bottom line is served from the left:
    // (0, 0) and (0, 1) get one, (0, 2) does not.
    f.Goal(0, GOAL_SLATE, 2).Area(0, Grid("r=1"));
    Build(f);
    EXPECT_EQ(Scene->Get_Stage()->Get_Slot_Mgr()->Get_Count_SLATE(0), 2);
    EXPECT_NE(Cell(0, 0)->Get_SLATE(), nullptr);
    EXPECT_NE(Cell(0, 1)->Get_SLATE(), nullptr);
    EXPECT_EQ(Cell(0, 2)->Get_SLATE(), nullptr);
}

TEST_F(Cells, AHiddenLiveSlateRemovedStillHoldsGrowthThatTurn)
{
    Fixture_Stage f;
    // Both live slates are built although the goal is 1, unlike plain slates, which stop at the
    // goal count.
    f.Goal(0, GOAL_LIVE_SLATE, 1).Area(0, Grid("r", {{4, 4, "r^"}, {1, 1, "r^"}}));
    Stage& st = Build(f);
    Slot_Mgr* mgr = st.Get_Slot_Mgr();
    ASSERT_EQ(mgr->Get_Count_ICE(0), 2);
    Slot* s = Cell(1, 1);
    ICE* ice = s->Get_ICE();
    ASSERT_NE(ice, nullptr);
    // Hiding alone takes the slate out of the count, 2 to 1, while the object stays on its cell
    // until the match removes it.
    ice->Set_Visible(false);
    EXPECT_EQ(mgr->Get_Count_ICE(0), 1);
    s->Set_Match(0);
    EXPECT_EQ(s->Get_ICE(), nullptr);
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Part 40").empty()); // nothing was there to break
    // The removal holds back this one call, so the count stays at 1.
    mgr->Make_ICE(0);
    EXPECT_EQ(mgr->Get_Count_ICE(0), 1);
    // the next quiet turn grows again
    mgr->Make_ICE(0);
    EXPECT_EQ(mgr->Get_Count_ICE(0), 2);
}

TEST_F(Cells, LiveSlatesGrowOneAtATimeNextToOneOfTheCurrentArea)
{
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        // The same neighbour is expected for each seed, so the choice must not depend on
        // std::rand.
        std::srand(seed);
        Fixture_Stage f;
        f.Goal(0, GOAL_LIVE_SLATE, 1).Area(0, Grid("r", {{2, 2, "r^"}})).Area(1, Grid("r", {{4, 4, "r^"}}));
        Stage& st = Build(f);
        ASSERT_EQ(st.Get_Area_Index(), 1); // several areas start on the last
        Slot_Mgr* current = st.Get_Slot_Mgr(1);
        Slot_Mgr* other = st.Get_Slot_Mgr(0);
        current->Make_ICE(1);
        EXPECT_EQ(current->Get_Count_ICE(1), 2);
        int grown = 0;
        // A slate grown diagonally would leave this sum at 0, although the count above is already
        // 2.
        for (auto p : {std::make_pair(4, 3), std::make_pair(4, 5), std::make_pair(5, 4), std::make_pair(3, 4)})
            grown += Cell(p.first, p.second, 1)->Get_ICE() != nullptr;
        EXPECT_EQ(grown, 1);
        // the first free neighbour in order: left of (4, 4)
        EXPECT_NE(Cell(4, 3, 1)->Get_ICE(), nullptr);
        other->Make_ICE(1); // its live slates are not in the current area
        for (auto p : {std::make_pair(2, 1), std::make_pair(2, 3), std::make_pair(3, 2), std::make_pair(1, 2)})
            EXPECT_EQ(Cell(p.first, p.second, 0)->Get_ICE(), nullptr);
        Next_Case();
    }
}

TEST_F(Cells, GoldSpreadsOnlyOverCellsMatchedThatTurn)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_GOLD, 10).Area(0, Grid("r", {{4, 4, "r$"}}));
    Stage& st = Build(f);
    Slot_Mgr* mgr = st.Get_Slot_Mgr();
    ASSERT_NE(Cell(4, 4)->Get_JAM(), nullptr);
    EXPECT_EQ(Cell(4, 4)->Get_JAM()->Get_CHK(), 1);
    // Under a gold goal a plain cell has a JAM as well; its CHK tells gold, 1, from plain, 0.
    EXPECT_EQ(Cell(4, 5)->Get_JAM()->Get_CHK(), 0);
    EXPECT_EQ(st.Get_JAM_Total(), 1);
    EXPECT_FALSE(st.Get_Area()->Is_Full_Jam());

    // a plain block destroyed next to a gold cell that was not matched: stays plain
    Cell(3, 4)->Set_Match(0);
    for (int i = 0; i < 5; ++i)
        mgr->Process(1.0f / 60);
    EXPECT_EQ(Cell(3, 4)->Get_JAM()->Get_CHK(), 0);
    // Ends the turn for (3, 4). Without this the cell would still count as matched when its gold
    // neighbour is matched below, and would turn gold too.
    mgr->Slot_Reset();

    // matched with the gold cell in one turn: gold runs along the matched cells only
    Cell(4, 4)->Set_Match(0);
    // (4, 6) does not touch the first gold cell. It is reached through (4, 5), so gold has to pass
    // from cell to cell within one turn.
    Cell(4, 5)->Set_Match(0);
    Cell(4, 6)->Set_Match(0);
    Cell(5, 4)->Set_Match(0);
    for (int i = 0; i < 5; ++i)
        mgr->Process(1.0f / 60);
    EXPECT_EQ(Cell(4, 5)->Get_JAM()->Get_CHK(), 1);
    EXPECT_EQ(Cell(4, 6)->Get_JAM()->Get_CHK(), 1);
    EXPECT_EQ(Cell(5, 4)->Get_JAM()->Get_CHK(), 1);
    EXPECT_EQ(Cell(4, 7)->Get_JAM()->Get_CHK(), 0);
    EXPECT_EQ(Cell(3, 4)->Get_JAM()->Get_CHK(), 0);
    EXPECT_EQ(st.Get_JAM_Total(), 4);
    EXPECT_TRUE(mgr->CHK_Jam(4, 6));
    EXPECT_TRUE(mgr->CHK_Jam_Row(6));
    EXPECT_TRUE(mgr->CHK_Jam_Col(5));
    EXPECT_FALSE(mgr->CHK_Jam_Col(9));
    EXPECT_TRUE(mgr->CHK_Jam_Rect(5, 3, 2, 2));
    // Cols 6 to 14 reach past the edge; the part on the board, cols 6 to 8 and rows 0 to 2, holds
    // no gold.
    EXPECT_FALSE(mgr->CHK_Jam_Rect(6, 0, 9, 3));
    // w counts cols from col, h rows from row: gold now at (4, 4-6) and (5, 4)
    const struct
    {
        int col, row, w, h;
        bool gold;
    } rects[] = {
        {4, 0, 1, 5, true},  // col 4, rows 0-4
        {4, 0, 1, 4, false}, // rows 0-3 stop short
        {0, 5, 5, 1, true},  // cols 0-4, row 5
        {0, 5, 4, 1, false}, // cols 0-3 stop short
        {5, 0, 4, 5, true},  // cols 5-8, rows 0-4
        {6, 3, 3, 6, false},
    };
    // The strips tell w from h: with the two swapped, the first would cover cols 4 to 8 of row 0
    // and find no gold.
    for (const auto& r : rects)
        EXPECT_EQ(mgr->CHK_Jam_Rect(r.col, r.row, r.w, r.h), r.gold)
            << r.col << "," << r.row << " " << r.w << "x" << r.h;
    // a gold-carrying block turns its own cell gold
    Cell(0, 0)->Set_Match(BOOM_GOLD);
    // No Process has run since the match: BOOM_GOLD paints the cell directly and needs no gold
    // neighbour.
    EXPECT_EQ(Cell(0, 0)->Get_JAM()->Get_CHK(), 1);
    // Three cells painted by the spread and one by the block report to the goal; the gold cell the
    // area began with adds no such call.
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Target_Count 1 0").size(), 4u);
}

TEST_F(Cells, NextCellFollowsTheFlowThenTheLink)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r", {{3, 3, "."}})).Area(1, Grid("r"));
    f.Link(0, 0, 4, 1, 8, 4).Direction(0, 5, 0, DIR_LEFT).Direction(0, 4, 3, DIR_DOWN).Direction(0, 6, 6, DIR_NONE);
    f.Direction(0, 7, 7, DIR_UP).Direction(0, 2, 2, DIR_RIGHT);
    Build(f);
    EXPECT_EQ(Cell(5, 5, 0)->Get_Next(), Cell(4, 5, 0)); // down, the default
    EXPECT_EQ(Cell(0, 4, 0)->Get_Next(), Cell(8, 4, 1)); // below the bottom line: the link
    EXPECT_EQ(Cell(0, 5, 0)->Get_Next(), nullptr);       // no link
    EXPECT_EQ(Cell(5, 0, 0)->Get_Next(), nullptr);       // left of row 0
    EXPECT_EQ(Cell(4, 3, 0)->Get_Next(), nullptr);       // onto a cell out of play
    EXPECT_EQ(Cell(6, 6, 0)->Get_Next(), nullptr);
    // Up raises the col, 7 to 8, and right raises the row, 2 to 3, just as down lowers the col in
    // the first check.
    EXPECT_EQ(Cell(7, 7, 0)->Get_Next(), Cell(8, 7, 0));
    EXPECT_EQ(Cell(2, 2, 0)->Get_Next(), Cell(2, 3, 0));
    EXPECT_EQ(Cell(0, 4, 0)->Get_Connected_Area(), 1);
    EXPECT_EQ(Scene->Get_Stage()->Get_Area(0)->Get_Connect_Slot(0, 4, 0), Cell(8, 4, 1));
}

// A link carries the blocks on, unless its far end flows back round to it
// with no spawn point on the way: the blocks would go round for ever.
TEST_F(Cells, ALinkThatClosesALoopWithoutASpawnPointIsNoLink)
{
    struct Case
    {
        const char* What;
        // Adds the links and spawn points of the case to the description, so it has to run before
        // Build.
        std::function<void(Fixture_Stage&)> Make;
        int Col, Row, Area;          // the cell with the link
        int To_Col, To_Row, To_Area; // where it leads, To_Area -1 for nowhere
    };
    // A column flows from col 8 down to col 0, so a link from (0, 4) to (8, 4) of the same area
    // closes a ring of nine cells. A spawn point at (8, 4) lets the same link stand. With two
    // areas the ring needs both links, and the one in area 1 is expected to lead nowhere.
    const Case cases[] = {
        {"from the bottom line into the next area's top", [](Fixture_Stage& f) { f.Link(0, 0, 4, 1, 8, 4); }, 0, 4, 0,
         8, 4, 1},
        {"over a gap in one area", [](Fixture_Stage& f) { f.Link(0, 5, 2, 0, 3, 2); }, 5, 2, 0, 3, 2, 0},
        {"from the bottom of a column to its own top", [](Fixture_Stage& f) { f.Link(0, 0, 4, 0, 8, 4); }, 0, 4, 0, 0,
         0, -1},
        {"the same with a spawn point on the way", [](Fixture_Stage& f) { f.Link(0, 0, 4, 0, 8, 4).Spawn(0, 8, 4); }, 0,
         4, 0, 8, 4, 0},
        {"two areas into each other's top", [](Fixture_Stage& f) { f.Link(0, 0, 4, 1, 8, 4).Link(1, 0, 4, 0, 8, 4); },
         0, 4, 1, 0, 0, -1},
        {"a cell into itself", [](Fixture_Stage& f) { f.Link(0, 8, 4, 0, 8, 4); }, 8, 4, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Fixture_Stage f;
        // (4, 2) is out of play and makes the gap that the link from (5, 2) to (3, 2) crosses; the
        // other cases stay on row 4.
        f.Goal(0, 1, 5).Area(0, Grid("r", {{4, 2, "."}})).Area(1, Grid("r"));
        c.Make(f);
        Build(f);
        Slot* to = c.To_Area < 0 ? nullptr : Cell(c.To_Col, c.To_Row, c.To_Area);
        EXPECT_EQ(Cell(c.Col, c.Row, c.Area)->Get_Link(), to);
        Next_Case();
    }
}

TEST_F(Cells, PoolCursorWrapsAndAFullPoolLeavesTheCellEmpty)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid(".")); // nothing in play: the fill places no block
    Stage& st = Build(f);
    Area* a = st.Get_Area();
    ASSERT_EQ(st.Get_Block_Pool_Size(), BLOCK_POOL_SIZE);
    for (int i = 0; i < BLOCK_POOL_SIZE; ++i)
        ASSERT_EQ(st.Get_Block_Pool(i)->Get_State(), BLOCK_FREE);
    // The true asks for the cell even though it is out of play, as all cells are here; with false
    // the look-up would give null.
    CBlock* first = st.Block_Add(a, a->Get_Slot(0, 0, true), 1, 0, 0, 1, 0, 0, false);
    ASSERT_EQ(first, st.Get_Block_Pool(0));
    EXPECT_EQ(first->Get_State(), BLOCK_REST);
    EXPECT_EQ(st.Get_Block_Pool_Cursor(), 0);
    // Blocks without a cell fill places 1 to 511, so the pool is full while the board stays empty.
    for (int i = 1; i < BLOCK_POOL_SIZE; ++i)
        ASSERT_NE(st.Block_Add(a, nullptr, 2, 0, 0, 1, 0, 0, false), nullptr) << i;
    EXPECT_EQ(st.Get_Block_Pool_Cursor(), 511);
    Slot* empty = a->Get_Slot(5, 5, true);
    // A failed add must leave the cell without a block, not pointing at one in use elsewhere.
    EXPECT_EQ(st.Block_Add(a, empty, 3, 0, 0, 1, 0, 0, false), nullptr);
    EXPECT_EQ(empty->Get_Block(), nullptr);
    // Place 3 is now the only free one, so the search has to pass over 0, 1 and 2 after wrapping.
    // The cursor then rests on the place it gave out.
    st.Get_Block_Pool(3)->Set_State(BLOCK_FREE);
    CBlock* b = st.Block_Add(a, empty, 3, 0, 0, 1, 0, 0, false);
    EXPECT_EQ(b, st.Get_Block_Pool(3)); // the cursor wrapped from 511 to 0
    EXPECT_EQ(st.Get_Block_Pool_Cursor(), 3);
    EXPECT_EQ(empty->Get_Block(), b);
    EXPECT_EQ(b->Get_Col(), 5);
    EXPECT_EQ(b->Get_Kind(), 3);
    EXPECT_EQ(b->Get_Score(), G.Edit.Score_Block);
    EXPECT_EQ(b->Get_Bomb_Make_Base(), 1);
    EXPECT_EQ(b->Get_Bomb_Make_Direction(), DIR_NONE);
    EXPECT_FLOAT_EQ(b->Get_Speed(), 125.0f);
    EXPECT_TRUE(b->Get_Visible());
}

TEST_F(Cells, BlocksAndCellsPointAtEachOtherAfterRandomPlacements)
{
    Fixture_Stage f;
    // Two areas of 81 cells hold at most 162 blocks, so the pool of 512 cannot run out during the
    // random steps.
    f.Goal(0, 1, 5).Area(0, Grid("_")).Area(1, Grid("_"));
    Stage& st = Build(f);
    std::srand(5);
    for (int step = 0; step < 3000; ++step) {
        int area = std::rand() % 2;
        Area* a = st.Get_Area(area);
        Slot* s = a->Get_Slot_Index(std::rand() % 81, false);
        // A cell with a block has it freed on 0 to 7 and moved on 8 or 9, since the first branch
        // needs an empty cell. An empty cell is filled on 0 to 4 and left alone otherwise.
        int r = std::rand() % 10;
        if (r < 5 && !s->Get_Block()) {
            st.Block_Add(a, s, static_cast<uint8_t>(1 + std::rand() % 6), 0, 0, 1, s->Get_Pos_X(), s->Get_Pos_Y(),
                         false);
        } else if (r < 8 && s->Get_Block()) {
            s->Get_Block()->Set_State(BLOCK_FREE);
        } else if (s->Get_Block()) {
            // move the block to another empty cell of either area
            Area* b = st.Get_Area(std::rand() % 2);
            Slot* t = b->Get_Slot_Index(std::rand() % 81, false);
            // A taken target is skipped, which also rules out the block's own cell.
            if (!t->Get_Block()) {
                CBlock* blk = s->Get_Block();
                // The target may lie in the other area, so the block gets its area along with its
                // cell. The old cell must be released too, or the loop over the cells below finds
                // it.
                blk->Set_Area(b);
                blk->Set_Slot(t, true);
            }
        }
    }
    int placed = 0;
    for (int i = 0; i < st.Get_Block_Pool_Size(); ++i) {
        CBlock* b = st.Get_Block_Pool(i);
        if (b->Get_State() == BLOCK_FREE) {
            EXPECT_EQ(b->Get_Slot(), nullptr);
            continue;
        }
        ++placed;
        ASSERT_NE(b->Get_Slot(), nullptr);
        EXPECT_EQ(b->Get_Slot()->Get_Block(), b);
        EXPECT_EQ(b->Get_Col(), b->Get_Slot()->Get_Col());
    }
    // The same links seen from the cells: one that still points at a freed or moved block shows up
    // here and not in the loop over the pool.
    int held = 0;
    for (int area = 0; area < 2; ++area)
        for (int i = 0; i < 81; ++i) {
            Slot* s = st.Get_Area(area)->Get_Slot_Index(i, true);
            if (CBlock* b = s->Get_Block()) {
                ++held;
                EXPECT_EQ(b->Get_Slot(), s);
                EXPECT_NE(b->Get_State(), BLOCK_FREE);
            }
        }
    EXPECT_EQ(placed, held);
    // Guards against an almost empty board, on which the loops above would check next to nothing.
    EXPECT_GT(placed, 20);
}

TEST_F(Cells, CellLookUpsAndHitBoxes)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r", {{0, 0, "."}}));
    Stage& st = Build(f);
    Area* a = st.Get_Area();
    EXPECT_EQ(a->Get_Slot(9, 0, true), nullptr);
    EXPECT_EQ(a->Get_Slot(0, 0, false), nullptr);
    EXPECT_NE(a->Get_Slot(0, 0, true), nullptr);
    EXPECT_EQ(a->Get_Slot_Index(80, true), a->Get_Slot(8, 8, true));
    EXPECT_EQ(a->Get_Slot_Index(81, true), nullptr);
    EXPECT_EQ(st.Get_Area(1), nullptr);
    EXPECT_EQ(st.Get_Area(-1), nullptr);
    Slot* s = a->Get_Slot(2, 3, false);
    // Cells are 76 apart and 38 is half a cell, which gives the centre: row 3 lies 38 + 228 = 266
    // across and col 2 lies 38 + 152 = 190 up.
    EXPECT_FLOAT_EQ(s->Get_Pos_X(), G.Area_X(0) + 38 + 3 * 76);
    EXPECT_FLOAT_EQ(s->Get_Pos_Y(), G.Area_Y(0) + 38 + 2 * 76);
    // The hit box ends between 35 and 36 from the centre, a little inside the half cell of 38.
    EXPECT_TRUE(s->Collision(eng::Vec2(s->Get_Pos_X() + 35, s->Get_Pos_Y() - 35)));
    EXPECT_FALSE(s->Collision(eng::Vec2(s->Get_Pos_X() + 36, s->Get_Pos_Y())));
    EXPECT_EQ(a->Collision_Slot(eng::Vec2(s->Get_Pos_X(), s->Get_Pos_Y())), s);
    s->Set_Mask(241);
    s->Set_Mask(250); // the first picture stays
    EXPECT_FALSE(s->Get_Box());
    s->Set_Box(true);
    EXPECT_TRUE(s->Get_Box());
    s->Set_Box(false);
    EXPECT_FALSE(s->Get_Box());
    EXPECT_EQ(st.Get_State(), STAGE_INTRO);
}

// A gold goal of 20 on a full area: a match paints several cells at once and
// passes 20 on its way; the goal is met there all the same, the panel at 20.
TEST_F(Cells, AGoldGoalBelowTheAreasCellsIsWonWhenABurstPassesIt)
{
    // Gathered over the seeds, as a single game may land on exactly 20; one overshoot among the
    // three is enough.
    bool passed = false;
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Autoplay_Result r = Play_Fixture("gold_goal_passed_by_a_burst.txt", seed, 40);
        Stage& st = *Scene->Get_Stage();
        EXPECT_EQ(r.Result, STAGE_WON);
        EXPECT_GE(st.Get_JAM_Total(), 20);
        passed = passed || st.Get_JAM_Total() > 20;
        // The stage's total counts the cells that are gold and may pass 20, while the panel stops
        // at the goal.
        EXPECT_EQ(g_Scene_Stage.Target[0].Get_Count(), 20);
        Next_Case();
    }
    EXPECT_TRUE(passed); // the fixture shows a burst past the goal
}
