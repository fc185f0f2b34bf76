// Bomb blasts on a real board: how long a blast grows and which cells its
// full size covers, the gold mark it carries on a gold-road stage, a blast
// of target 0, and the ring of 64.
#include <string>

#include "Board_Pool.h"

namespace {

using Blast_Pool = Board_Pool_Test;

// The cells within reach of (col, row), the centre left out.
Cell_Set Around(int col, int row, int reach)
{
    // Bounds 0 to 8 clip the square at the edges of the area: reach 1 around (4, 4) gives 8 cells,
    // around a corner it would give 3.
    Cell_Set cells;
    for (int c = col - reach; c <= col + reach; ++c)
        for (int r = row - reach; r <= row + reach; ++r)
            if ((c != col || r != row) && c >= 0 && c <= 8 && r >= 0 && r <= 8)
                cells.insert({c, r});
    return cells;
}

} // namespace

// 30 a second: 2.0 in 1/15 s, reaching the centres one cell around the bomb
// (45 px a unit of scale against cells 76 px apart); 4.0 in 2/15 s, two around.
TEST_F(Blast_Pool, ABlastGrowsToItsTargetAndHitsTheCentresItCovers)
{
    const struct
    {
        float target;
        // Steps of DT until the blast is full size. The test checks one step short of it and then
        // the last one, so a change of growth speed in either direction fails.
        int frames;
        // Cells in each direction, diagonals included, because cover is a square and not a circle.
        // At 2.0 the half side is 90 px, past the 76 px to the next centre but short of 152 px; at
        // 4.0 it is 180 px, past 152 but short of 228.
        int reach;
    } cases[] = {{2.0f, 4, 1}, {4.0f, 8, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Load(Still_Board({}));
        CBlock* bomb = Block(4, 4);
        Blast.Set_Effect_Explosion(bomb->Get_Pos_X(), bomb->Get_Pos_Y(), bomb, c.target);
        eng::Sprite* s = Blast.m_Blast.Get(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), eng::Size(90, 90));
        EXPECT_EQ(s->getBlendFunc(), (eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE}));
        EXPECT_EQ(s->getPosition(), eng::Vec2(bomb->Get_Pos_X(), bomb->Get_Pos_Y()));
        EXPECT_EQ(s->getScale(), 0.0f);
        EXPECT_TRUE(s->isVisible());
        Step(DT, c.frames - 1);
        EXPECT_TRUE(s->isVisible());
        EXPECT_LT(s->getScale(), c.target);
        Step(DT);
        EXPECT_FALSE(s->isVisible());
        // Exact equality: the last step must land on the target, not overshoot it, and the sprite
        // keeps that scale once hidden.
        EXPECT_EQ(s->getScale(), c.target);
        // The bomb's own cell is expected unmarked here. The target 0 test passes no block and
        // expects the centre cell marked.
        EXPECT_EQ(Marked(), Around(4, 4, c.reach));
        Next_Case();
    }
}

// The gold test looks at exactly the cells the full-size blast covers,
// clipped to the area: the far side of the bomb and the edges included.
TEST_F(Blast_Pool, OnAGoldRoadStageABlastCarriesGoldFromAnyCellItCovers)
{
    const struct
    {
        int bomb_col, bomb_row, gold_col, gold_row;
        float target;
        // The mark expected in m_Gold: BOOM_GOLD when the gold cell lies within reach, else 0. For
        // a bomb on (4, 4) with target 2.0, gold on (5, 5) counts and gold on (4, 6), two rows
        // away, does not.
        uint8_t gold;
    } cases[] = {
        {4, 4, 5, 5, 2.0f, BOOM_GOLD}, {4, 4, 3, 3, 2.0f, BOOM_GOLD}, {4, 4, 4, 5, 2.0f, BOOM_GOLD},
        {4, 4, 4, 6, 2.0f, 0},         {4, 4, 2, 4, 2.0f, 0},         {0, 4, 0, 5, 2.0f, BOOM_GOLD}, // col 0
        {4, 0, 5, 1, 2.0f, BOOM_GOLD},                                                               // row 0
        {0, 0, 1, 1, 2.0f, BOOM_GOLD}, {0, 0, 2, 0, 2.0f, 0},                                        // a corner
        {8, 8, 7, 8, 2.0f, BOOM_GOLD}, {8, 8, 8, 6, 2.0f, 0},         {4, 4, 6, 6, 4.0f, BOOM_GOLD},
        {4, 4, 2, 6, 4.0f, BOOM_GOLD}, {4, 4, 7, 4, 4.0f, 0},         {1, 1, 0, 3, 4.0f, BOOM_GOLD}, // col and row 1
        {1, 1, 0, 4, 4.0f, 0},         {8, 8, 6, 6, 4.0f, BOOM_GOLD}, {8, 8, 5, 8, 4.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("bomb " + std::to_string(c.bomb_col) + "," + std::to_string(c.bomb_row) + " gold " +
                     std::to_string(c.gold_col) + "," + std::to_string(c.gold_row) + " target " +
                     std::to_string(c.target));
        Load(Still_Board({{c.gold_col, c.gold_row, "r$"}}), GOAL_GOLD);
        // Without this check the rows that expect 0 would also pass on a board that never got its
        // gold cell.
        ASSERT_TRUE(Board->Get_Area()->Get_Slot_Mgr()->CHK_Jam(c.gold_col, c.gold_row));
        CBlock* bomb = Block(c.bomb_col, c.bomb_row);
        Blast.Set_Effect_Explosion(bomb->Get_Pos_X(), bomb->Get_Pos_Y(), bomb, c.target);
        // Read before any step, so the mark has to be settled when the blast is set, not when it
        // reaches full size.
        EXPECT_EQ(Blast.m_Gold[0], c.gold);
        // Ten steps are enough for both targets, which need 4 and 8.
        Step(DT, 10);
        // the board carries the mark into what the blast hits
        CBlock* near = Block(c.bomb_col == 0 ? 1 : c.bomb_col - 1, c.bomb_row);
        // The neighbour is one column from the bomb, on the right only when the bomb stands in
        // column 0, so both targets reach it.
        EXPECT_EQ(near->Get_Match(), MARK_DESTROY);
        EXPECT_EQ(near->Get_Boom_Effect(), c.gold);
        Next_Case();
    }
}

// The gold cell is right beside the bomb, where the table above expects BOOM_GOLD at target 2.0,
// so each 0 comes from the missing block or the changed goal and not from distance.
TEST_F(Blast_Pool, ABlastWithoutABlockOrAGoldGoalCarriesNoGold)
{
    Load(Still_Board({{4, 5, "r$"}}), GOAL_GOLD);
    CBlock* bomb = Block(4, 4);
    Blast.Set_Effect_Explosion(bomb->Get_Pos_X(), bomb->Get_Pos_Y(), nullptr, 2.0f);
    EXPECT_EQ(Blast.m_Gold[0], 0);
    // Only the goal type changes; the board keeps its gold cell. The next blast goes into slot 1,
    // as nothing has reset the count.
    G.Info.Map.Map_Info.Target_Type_0 = 1;
    Blast.Set_Effect_Explosion(bomb->Get_Pos_X(), bomb->Get_Pos_Y(), bomb, 2.0f);
    EXPECT_EQ(Blast.m_Gold[1], 0);
}

TEST_F(Blast_Pool, ABlastOfTarget0ReportsOnceAtScale0AndHides)
{
    Load(Still_Board({}));
    CBlock* under = Block(4, 4);
    Blast.Set_Effect_Explosion(under->Get_Pos_X(), under->Get_Pos_Y(), nullptr, 0.0f);
    eng::Sprite* s = Blast.m_Blast.Get(0);
    Step(DT);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getScale(), 0.0f);
    EXPECT_EQ(Marked(), (Cell_Set{{4, 4}})); // the one centre its point covers
    EXPECT_TRUE(Hit(under));
    // The blast is hidden by now, so a further step must not report the block a second time.
    Step(DT);
    EXPECT_FALSE(Hit(under));
}

TEST_F(Blast_Pool, The65thBlastTakesSlot0WhileItStillGrowsAndATurnStartsAt0Again)
{
    Load(Still_Board({}));
    eng::Node* temp = Board->Get_Layer_Temp();
    eng::SpriteFrame* circle = eng::SpriteFrameCache::getInstance().getSpriteFrameByName("eff_circle(90x90).png");
    for (int slot = 0; slot < Effect_Explosion::BUILT_AT_START; ++slot) {
        eng::Sprite* s = Blast.m_Blast.Get(slot);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(s->getPosition(), eng::Vec2(240, 400));
    }
    // Later slots have no sprite until a blast needs them; the loop after the 64 blasts finds one
    // in every slot.
    EXPECT_EQ(Blast.m_Blast.Get(Effect_Explosion::BUILT_AT_START), nullptr);
    CBlock* bomb = Block(4, 4);
    // Target 50 at 30 a second takes about 1.7 s, so none of these blasts can finish during the
    // three steps below.
    for (int i = 0; i < Effect_Explosion::BLASTS; ++i)
        Blast.Set_Effect_Explosion(10.0f + i, 20, bomb, 50.0f);
    // The index names the slot the next blast will take, so filling the whole ring brings it back
    // to 0.
    EXPECT_EQ(Blast.m_Blast.Get_Index(), 0);
    for (int slot = 0; slot < Effect_Explosion::BLASTS; ++slot) {
        eng::Sprite* s = Blast.m_Blast.Get(slot);
        ASSERT_NE(s, nullptr) << slot;
        EXPECT_TRUE(s->isFrameDisplayed(circle)) << slot;
        EXPECT_EQ(s->getParent(), temp) << slot;
        EXPECT_EQ(s->getLocalZOrder(), 100) << slot;
    }
    Step(DT, 3);
    eng::Sprite* first = Blast.m_Blast.Get(0);
    ASSERT_TRUE(first->isVisible()); // still growing
    CBlock* other = Block(1, 1);
    // The new blast takes over a slot still in use. Position, scale, block and target must all be
    // replaced, or it would go on from the old blast's state.
    Blast.Set_Effect_Explosion(300, 400, other, 2.0f);
    EXPECT_EQ(first->getPosition(), eng::Vec2(300, 400));
    EXPECT_EQ(first->getScale(), 0.0f);
    EXPECT_EQ(Blast.m_Block[0], other);
    EXPECT_EQ(Blast.m_Target[0], 2.0f);
    EXPECT_EQ(Blast.m_Blast.Get_Index(), 1);

    // The index stands at 1 here. Without the reset the next blast would go into slot 1 and leave
    // the index at 2.
    Blast.Turn_Reset();
    Blast.Set_Effect_Explosion(310, 410, bomb, 2.0f);
    EXPECT_EQ(first->getPosition(), eng::Vec2(310, 410));
    EXPECT_EQ(Blast.m_Blast.Get_Index(), 1);
}

TEST_F(Blast_Pool, APoolNeverInitialisedDoesNothing)
{
    Load(Still_Board({}));
    // A separate pool that is never attached to the board, unlike the fixture's own. The loaded
    // board only supplies the bomb and the marks to look at.
    Effect_Explosion_Peek idle;
    CBlock* bomb = Block(4, 4);
    idle.Set_Effect_Explosion(bomb->Get_Pos_X(), bomb->Get_Pos_Y(), bomb, 2.0f);
    // More steps than the 4 a blast of target 2.0 needs, so one that had started would have marked
    // its neighbours by now.
    for (int i = 0; i < 10; ++i)
        idle.Process(DT);
    EXPECT_EQ(idle.m_Blast.Get(0), nullptr);
    EXPECT_TRUE(Marked().empty());
}
