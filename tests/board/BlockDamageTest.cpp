// Block damage: what a destroyed block does to its neighbours, one hit by
// kind and cover, effect hits once per sprite and hit group, the destroy
// entry's rules, the score table and the goal hand-off.
#include "Board_Fx.h"

using Block_Damage = Board_Fx;

// The row's neighbour is checked straight after Set_State, with no frame stepped in between, so
// the damage has to happen on entry to BLOCK_DESTROY and not in a later update.
TEST_F(Block_Damage, ADestroyedBlockHurtsOnlyTheObstaclesCoversAndItemsBesideIt)
{
    // The numbers are what the neighbour must show after the hit; its starting life and cover are
    // in the token. A last hit leaves life at 1 and sets match to 1, as for "s1" and "m1", so a
    // life of 1 alone does not tell whether the block is about to break.
    struct Case
    {
        const char* left; // the neighbour on the left of the destroyed red block
        uint8_t kind;
        int32_t life;
        uint8_t cover;
        uint8_t match;
    } cases[] = {
        {"s3", KIND_STONE, 2, 0, 0}, // a stone 3 goes to 2
        {"s1", KIND_STONE, 1, 0, 1}, // and a stone 1 breaks
        {"m2", KIND_METAL, 1, 0, 0},
        {"m1", KIND_METAL, 1, 0, 1},
        {"k2", KIND_ROCK, 1, 0, 0},
        {"v1", KIND_MOVE_ONE, 1, 0, 1},
        {"b~", 5, 1, 0, 0},             // frost breaks, the block stays
        {"g#2", 4, 1, 111, 0},          // box 2 goes to 1
        {"y#1", 3, 1, 0, 0},            // box 1 opens, the block stays
        {"o", 2, 1, 0, 0},              // plain blocks are never hurt
        {"t32", 172, -1, 0, 0},         // nor timebombs (-1: life unchanged)
        {"h", KIND_HOLYGRAIL, 1, 0, 0}, // nor grails
        {"r|", 1, 1, 0, 0},             // nor specials
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Area& a = Board(Grid("p", {{4, 3, c.left}, {4, 4, "r"}}));
        CBlock* n = Block_At(a, 4, 3);
        ASSERT_NE(n, nullptr);
        // Read before the destroy, because the -1 rows compare with whatever life the token
        // started with; a timebomb's comes from G.Bomb_Time_Table.
        int32_t before = n->Get_Life();
        Block_At(a, 4, 4)->Set_State(BLOCK_DESTROY);
        EXPECT_EQ(n->Get_Kind(), c.kind);
        EXPECT_EQ(n->Get_Life(), c.life < 0 ? before : c.life);
        EXPECT_EQ(n->Get_Overlap_Kind(), c.cover);
        EXPECT_EQ(n->Get_Match(), c.match);
        // A neighbour marked to break is still at rest in its own cell here: the hit only sets the
        // mark.
        EXPECT_EQ(n->Get_State(), BLOCK_REST);
        EXPECT_EQ(n->Get_Slot(), a.Get_Slot(4, 3, false));
    }
}

TEST_F(Block_Damage, PetrifiedAndFrostHitsRaiseTheTurnsFlags)
{
    // The red block lies between the petrified and the frosted one, so a single destroy has to
    // reach both sides. The effect parts asked for carry the same numbers as the petrified kind,
    // 90, and the frost cover, 95.
    Area& a = Board(Grid("p", {{4, 3, "k2"}, {4, 4, "r"}, {4, 5, "b~"}}));
    Block_At(a, 4, 4)->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(View(St()).Rock_Hit(), 1);
    EXPECT_EQ(View(St()).Frost_Hit(), 1);
    EXPECT_EQ(G.Sound_Stone, 1);
    EXPECT_EQ(G.Sound_Live_Ice, 1);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Part 90").size(), 1u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Part 95").size(), 1u);
}

TEST_F(Block_Damage, NoHitWhileSwappingOrBecomingASpecialButWhileExploding)
{
    struct Case
    {
        // The stone starts at life 3, so a 2 in the life column means this state lets the hit
        // through and a 3 means it is refused.
        uint8_t state;
        int32_t life;
    } cases[] = {{BLOCK_REST, 2},    {BLOCK_SWAP, 3},    {BLOCK_FALL, 2},      {BLOCK_MAKE_SPECIAL, 3},
                 {BLOCK_EXPLODE, 2}, {BLOCK_DESTROY, 2}, {BLOCK_DELAY_FIRE, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        Area& a = Board(Grid("p", {{4, 3, "s3"}, {4, 4, "r"}}));
        CBlock* stone = Block_At(a, 4, 3);
        // The state is put on through T and not Set_State, whose entry can act by itself; entering
        // BLOCK_DESTROY, for one, hurts the neighbours.
        T(stone).State(c.state);
        Block_At(a, 4, 4)->CHK_Slot_Match(stone);
        EXPECT_EQ(stone->Get_Life(), c.life);
        // a falling block keeps falling; any other hurt block rests
        if (c.life == 2)
            EXPECT_EQ(stone->Get_State(), c.state == BLOCK_FALL ? BLOCK_FALL : BLOCK_REST);
    }
}

TEST_F(Block_Damage, BecomingOrFiringASpecialHurtsTheNeighboursToo)
{
    // Each of the two state changes counts as a hit of its own. The metal at (4, 3) goes 3 to 2 to
    // 1; the stone at (3, 4) goes 2 to 1 and, having no life to spare, is marked by the second.
    Area& a = Board(Grid("p", {{4, 3, "m3"}, {4, 4, "r|"}, {4, 5, "m3"}, {5, 4, "r"}, {3, 4, "s2"}}));
    CBlock* special = Block_At(a, 4, 4);
    special->Set_State(BLOCK_MAKE_SPECIAL);
    EXPECT_EQ(Block_At(a, 4, 3)->Get_Life(), 2);
    EXPECT_EQ(Block_At(a, 4, 5)->Get_Life(), 2);
    EXPECT_EQ(Block_At(a, 3, 4)->Get_Life(), 1);
    EXPECT_FLOAT_EQ(special->Get_State_Timer(), -0.3f);
    special->Set_State(BLOCK_EXPLODE);
    EXPECT_EQ(Block_At(a, 4, 3)->Get_Life(), 1);
    EXPECT_EQ(Block_At(a, 3, 4)->Get_Match(), MARK_DESTROY);
    EXPECT_FLOAT_EQ(special->Get_State_Timer(), -0.1f);
}

TEST_F(Block_Damage, ObstaclesNeverHurtTheirNeighbours)
{
    // The last three tokens are ordinary red blocks under a chain, frost and a box: as long as the
    // cover is on, a block passes no damage on, whatever its kind.
    for (const char* self : {"s2", "m2", "k2", "v1", "x", "z", "j1", "r&", "r~", "r#2"}) {
        SCOPED_TRACE(self);
        Area& a = Board(Grid("p", {{4, 3, "s3"}, {4, 4, self}}));
        // Called directly, so the refusal has to come from CHK_Slot itself and not from the way a
        // destroy is entered.
        Block_At(a, 4, 4)->CHK_Slot();
        EXPECT_EQ(Block_At(a, 4, 3)->Get_Life(), 3);
    }
}

TEST_F(Block_Damage, OneHitGroupOrOneSpriteLowersAMetalBlockOnce)
{
    // The metal remembers both the sprites and the groups that hit it, and either memory alone is
    // enough to refuse a hit. From life 3, the first call takes one life, the next two take none,
    // and a hit new in both respects brings it to 1.
    Area& a = Board(Grid("p", {{4, 4, "m3"}}));
    CBlock* metal = Block_At(a, 4, 4);
    float x = metal->Get_Pos_X(), y = metal->Get_Pos_Y();
    eng::Sprite* first = Effect(x, y);
    // A different sprite over the same block, so that only the shared group 7 can keep its hit
    // out.
    eng::Sprite* second = Effect(x + 10, y);
    St().Bomb_Collision_Rect(first, nullptr, 0, 7);
    St().Bomb_Collision_Rect(second, nullptr, 0, 7); // same group
    St().Bomb_Collision_Rect(first, nullptr, 0, 8);  // same sprite
    EXPECT_EQ(metal->Get_Life(), 2);
    // New sprite and new group together: this is the second hit that counts, 2 to 1.
    St().Bomb_Collision_Rect(Effect(x, y), nullptr, 0, 9);
    EXPECT_EQ(metal->Get_Life(), 1);
    // a point hit has no group: a new sprite hurts again
    St().Bomb_Collision_Point(Effect(x, y), nullptr, 0);
    // The metal had one life left, so this hit marks it instead of lowering the life to 0.
    EXPECT_EQ(metal->Get_Match(), MARK_DESTROY);
}

TEST_F(Block_Damage, NeighboursOfBlocksHitByOneSpriteOrGroupAreHurtOnce)
{
    // two reds destroyed by one arrow sprite, both beside one stone
    Area& a = Board(Grid("p", {{4, 3, "r"}, {4, 4, "s3"}, {5, 4, "r"}, {3, 4, "r"}}));
    // The stone starts at life 3 and is never hit itself; it loses life only through the red
    // blocks destroyed beside it.
    CBlock* stone = Block_At(a, 4, 4);
    eng::Sprite* arrow = Effect(Block_At(a, 4, 3)->Get_Pos_X(), Block_At(a, 4, 3)->Get_Pos_Y());
    // The red block keeps the arrow as its hitter, and its destroy later hands that on to the
    // stone. The group is -1, which no hit list ever reports as known, so only the sprite counts
    // here.
    Block_At(a, 4, 3)->CHK_Collision_Rect(arrow, 0, -1);
    Block_At(a, 5, 4)->CHK_Collision_Rect(arrow, 0, -1); // off the sprite: not hit
    EXPECT_EQ(Block_At(a, 5, 4)->Get_Match(), 0);
    // First hit on the stone, by way of the arrow: 3 to 2.
    Block_At(a, 4, 3)->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(stone->Get_Life(), 2);
    // a block hit by the same sprite elsewhere is skipped by the stone's list
    eng::Sprite* wide = Effect(stone->Get_Pos_X(), stone->Get_Pos_Y(), 300, 300);
    // Both remaining reds are hit by the same wide sprite in the same group before either is
    // destroyed. The first destroy takes the stone from 2 to 1 and leaves the hitter in its
    // memory, so the second is refused; without that memory the stone would be marked to break.
    Block_At(a, 5, 4)->CHK_Collision_Rect(wide, 0, 4);
    Block_At(a, 3, 4)->CHK_Collision_Rect(wide, 0, 4);
    Block_At(a, 5, 4)->Set_State(BLOCK_DESTROY);
    Block_At(a, 3, 4)->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(stone->Get_Life(), 1);
    // plain destroys carry no hitter: each hurts
    Area& b = Board(Grid("p", {{4, 3, "r"}, {4, 4, "s3"}, {4, 5, "r"}}));
    // With nothing to remember, the two destroys take the stone from 3 to 2 and then to 1.
    Block_At(b, 4, 3)->Set_State(BLOCK_DESTROY);
    Block_At(b, 4, 5)->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(Block_At(b, 4, 4)->Get_Life(), 1);
}

TEST_F(Block_Damage, EffectsMarkPlainBlocksAndHitToughOnes)
{
    // Expected values after exactly one hit. A tough block or a box loses a life and frost comes
    // off, with match left at 0; the others are marked and keep their life, the chained one also
    // its cover.
    struct Case
    {
        const char* token;
        uint8_t match;
        int32_t life;
        uint8_t cover;
    } cases[] = {
        {"r", MARK_DESTROY, 1, 0},
        {"r&", MARK_DESTROY, 1, COVER_CHAIN}, // the match scan takes the chain off
        {"t24", MARK_DESTROY, -1, 0},
        {"s2", 0, 1, 0},
        {"k3", 0, 2, 0},
        {"r~", 0, 1, 0},
        {"r#3", 0, 2, 112},
        {"v3", MARK_DESTROY, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        Area& a = Board(Grid("p", {{2, 2, c.token}}));
        CBlock* b = Block_At(a, 2, 2);
        int32_t before = b->Get_Life();
        // An effect 200 points away must miss and change nothing, or the one-hit values below
        // would be off.
        EXPECT_FALSE(b->CHK_Collision_Point(Effect(b->Get_Pos_X() + 200, b->Get_Pos_Y()), 0));
        EXPECT_TRUE(b->CHK_Collision_Point(Effect(b->Get_Pos_X(), b->Get_Pos_Y()), BOOM_GOLD));
        EXPECT_EQ(b->Get_Match(), c.match);
        EXPECT_EQ(b->Get_Life(), c.life < 0 ? before : c.life);
        EXPECT_EQ(b->Get_Overlap_Kind(), c.cover);
        // The boom is stored for each row, also where the hit only lowered a life or took a cover
        // off.
        EXPECT_EQ(b->Get_Boom_Effect(), BOOM_GOLD);
    }
}

TEST_F(Block_Damage, AChainedBlockLosesOnlyItsChain)
{
    Area& a = Board(Grid("p", {{4, 4, "r&"}, {4, 3, "s3"}}));
    CBlock* b = Block_At(a, 4, 4);
    // The chain takes the whole destroy: the block goes back to rest in its cell, free to move now
    // that fix is 0. Since the block itself was not destroyed, the stone beside it keeps its 3
    // lives and no score is paid.
    b->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(b->Get_State(), BLOCK_REST);
    EXPECT_EQ(b->Get_Overlap_Kind(), COVER_NONE);
    EXPECT_EQ(b->Get_Fix(), 0);
    EXPECT_EQ(b->Get_Slot(), a.Get_Slot(4, 4, false));
    EXPECT_EQ(Block_At(a, 4, 3)->Get_Life(), 3);
    EXPECT_EQ(G.Sound_Chain, 1);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Part 120").size(), 1u);
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Score").empty());
}

TEST_F(Block_Damage, ABoxOfLifeOneOpensAndTheCrownInsideIsCollected)
{
    // Opening the box runs the match scan, and a Grid("p") as used in other tests would be full of
    // purple lines for it to find.
    Area& a = Board(Mixed({{4, 4, "c#1"}, {4, 6, "r#1"}}), GOAL_CROWN, 3);
    CBlock* crown = Block_At(a, 4, 4);
    St().Bomb_Collision_Point(Effect(crown->Get_Pos_X(), crown->Get_Pos_Y()), nullptr, 0);
    EXPECT_EQ(crown->Get_Overlap_Kind(), COVER_NONE);
    // the hit runs the match scan at once, which collects the crown
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Tresure 100").size(), 1u);
    // From closed box to destroyed crown within one Bomb_Collision_Point call, with no frame
    // stepped.
    EXPECT_EQ(crown->Get_State(), BLOCK_DESTROY);
    EXPECT_EQ(G.Sound_Box, 1);
    // over a plain block the box opens and the block stays
    CBlock* red = Block_At(a, 4, 6);
    St().Bomb_Collision_Point(Effect(red->Get_Pos_X(), red->Get_Pos_Y()), nullptr, 0);
    EXPECT_EQ(red->Get_Overlap_Kind(), COVER_NONE);
    // The box used up the hit, so none of it reaches the red block, which stays unmarked.
    EXPECT_EQ(red->Get_Match(), 0);
    EXPECT_EQ(red->Get_State(), BLOCK_REST);
}

TEST_F(Block_Damage, TheDestroyEntryCollectsGoalItemsAndMoveBlocks)
{
    // The cells lie on a diagonal, so no two of the seven share a side and destroying one cannot
    // hurt the next before its own turn.
    Area& a = Board(
        Grid("p", {{1, 1, "h"}, {2, 2, "c"}, {3, 3, "z"}, {4, 4, "v3"}, {5, 5, "s1"}, {6, 6, "m1"}, {7, 7, "k1"}}),
        GOAL_HOLYGRAIL, 2);
    for (int i = 1; i <= 7; ++i)
        Block_At(a, i, i)->Set_State(BLOCK_DESTROY);
    // Only four of the seven fly: the grail, the crown, z and v3, in the order they were
    // destroyed. The stone, metal and petrified blocks add no call.
    std::vector<std::string> flights = g_Scene_Stage.Calls("Set_Effect_Tresure");
    ASSERT_EQ(flights.size(), 4u);
    // The compared part ends with the space after the number, so 30 cannot pass for 300; what
    // follows in the call is left open.
    EXPECT_EQ(flights[0].substr(0, 22), "Set_Effect_Tresure 30 ");
    EXPECT_EQ(flights[1].substr(0, 23), "Set_Effect_Tresure 100 ");
    EXPECT_EQ(flights[2].substr(0, 23), "Set_Effect_Tresure 230 ");
    EXPECT_EQ(flights[3].substr(0, 23), "Set_Effect_Tresure 146 ");
    EXPECT_FALSE(Block_At(a, 1, 1)->Get_Visible());
    EXPECT_FLOAT_EQ(Block_At(a, 4, 4)->Get_State_Timer(), -0.3f);
    EXPECT_FLOAT_EQ(Block_At(a, 5, 5)->Get_State_Timer(), -0.3f);
    EXPECT_EQ(Block_At(a, 7, 7)->Get_Fix(), 0);
    // Destroying the petrified block itself raises the flag too, not just a hit from a neighbour.
    EXPECT_EQ(View(St()).Rock_Hit(), 1);
    // obstacles and goal items pay nothing
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Score").empty());
}

TEST_F(Block_Damage, TheScoreTable)
{
    // The values all differ, so a score taken from the wrong entry cannot pass by chance.
    G.Edit.Score_Block = 10;
    G.Edit.Score_Make_Rocket = 51;
    G.Edit.Score_Make_Bomb = 103;
    G.Edit.Score_Make_Color_Bomb = 207;
    G.Edit.Score_Box = 31;
    struct Case
    {
        const char* what;
        uint8_t goal0;
        // Box_Score_On matters only in a score stage. There a box adds 31 to the goal either way,
        // and to the shown score only when this is 1; with another goal the score gets the 31 even
        // at 0.
        int box_on;
        int32_t score; // the score shown afterwards
        int32_t goal;  // goal 0's count afterwards (score stages)
    } cases[] = {
        {"plain", 1, 0, 10 + 4, 0}, // Combo_Score 4 + Score_Block
        {"gather", 1, 0, 0, 0},
        {"fire", 1, 0, 10, 0},
        {"make 1", 1, 0, 51, 0},
        {"make 2", 1, 0, 51, 0},
        {"make 3", 1, 0, 103, 0},
        {"make 5", 1, 0, 207, 0},
        {"box", 1, 0, 31, 0},
        {"plain", GOAL_SCORE, 0, 14, 14},
        {"make 3", GOAL_SCORE, 0, 103, 103},
        {"box", GOAL_SCORE, 0, 0, 31}, // the box goes to the goal only
        {"box", GOAL_SCORE, 1, 31, 31},
        {"chain", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " goal " + std::to_string(c.goal0));
        // Starts chained because the "chain" row needs it; the other rows take the cover off
        // below. The target of 100000 is far above any row's score, so the goal cannot fill up
        // midway.
        Area& a = Board(Grid("p", {{4, 4, "r&"}}), c.goal0, 100000);
        g_Scene_Stage.Score = 0;
        G.Combo_Score = 4;
        G.Box_Score_On = c.box_on;
        CBlock* b = Block_At(a, 4, 4);
        std::string w = c.what;
        if (w != "chain")
            b->Set_Overlap_Kind(COVER_NONE);
        if (w == "plain" || w == "chain") {
            b->Set_State(BLOCK_DESTROY);
        } else if (w == "gather") {
            // A block with a direction is being drawn into a new special. Its destroy pays
            // nothing, neither Score_Block nor the combo.
            b->Set_Bomb_Make_Direction(DIR_LEFT, 0, false);
            b->Set_State(BLOCK_DESTROY);
        } else if (w == "fire") {
            // A special that fires pays Score_Block alone, 10, without the combo's 4 that a plain
            // destroy adds.
            b->Set_Bomb(SPECIAL_ROCKET_COL);
            b->Set_State(BLOCK_EXPLODE);
        } else if (w.rfind("make", 0) == 0) {
            // The digit after "make " is the special's code: "make 3" gives '3' - '0' = 3, which
            // pays Score_Make_Bomb, 103. Codes 1 and 2 both pay the rocket's 51.
            b->Set_Bomb(static_cast<uint8_t>(w[5] - '0'));
            b->Set_State(BLOCK_MAKE_SPECIAL);
            Special_Done(b);
        } else if (w == "box") {
            b->Set_Vec2_Center(100, 100);
            b->Callback_Box_Match(nullptr);
        }
        EXPECT_EQ(g_Scene_Stage.Score, c.score);
        EXPECT_EQ(Scene->Get_TARGET_TEXT(0)->Get_Count(), c.goal);
    }
}

TEST_F(Block_Damage, ADestroyedGoalColourFliesToItsGoalUntilTheGoalIsFull)
{
    // Goal 0 asks for one block of kind 1. The token t12 is a timebomb of kind 152, which counts
    // as colour 1.
    Area& a = Board(Grid("p", {{4, 4, "r"}, {4, 5, "t12"}, {4, 6, "o"}}), 1, 1);
    Block_At(a, 4, 4)->Set_State(BLOCK_DESTROY);
    ASSERT_EQ(g_Scene_Stage.Calls("Set_Effect_Tresure").size(), 1u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Tresure")[0].substr(0, 21), "Set_Effect_Tresure 1 ");
    // Fills the goal of 1 by hand; the flight above has only been asked for and has counted
    // nothing yet.
    Scene->Get_TARGET_TEXT(0)->Set_Count(1);
    // a timebomb counts as its colour; with the goal full the panel is only refreshed
    Block_At(a, 4, 5)->Set_State(BLOCK_DESTROY);
    // Kind 2 is not the goal's colour, yet its destroy refreshes the panel as well, passing its
    // own kind.
    Block_At(a, 4, 6)->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Tresure").size(), 1u);
    std::vector<std::string> refresh = g_Scene_Stage.Calls("Set_Target_Count 0");
    ASSERT_EQ(refresh.size(), 2u);
    EXPECT_EQ(refresh[0], "Set_Target_Count 0 152");
    EXPECT_EQ(refresh[1], "Set_Target_Count 0 2");
}

TEST_F(Block_Damage, ATimebombTurnedSpecialLosesItsCountdown)
{
    // Has to be set before the board is built, as the block takes its life from here. Token t35
    // reads row 2, column 5: the row is the colour less one, the column the second digit.
    G.Bomb_Time_Table[2][5] = 7;
    Area& a = Board(Grid("p", {{4, 4, "t35"}}), GOAL_SCORE, 1000);
    CBlock* b = Block_At(a, 4, 4);
    ASSERT_EQ(b->Get_Kind(), 175);
    ASSERT_EQ(b->Get_Life(), 7);
    b->Set_Bomb(SPECIAL_ROCKET_ROW);
    b->Set_State(BLOCK_MAKE_SPECIAL);
    Special_Done(b);
    // The kind falls back to the plain colour: 175 lies in the 170s, which is colour 3. Kind_Ex
    // drops to 0 with it, since a plain kind has no separate match colour.
    EXPECT_EQ(b->Get_Kind(), 3);
    EXPECT_EQ(b->Get_Kind_Ex(), 0);
    EXPECT_EQ(b->Get_State(), BLOCK_REST);
    EXPECT_FLOAT_EQ(b->Get_Rotation(), 90.0f);
    // no longer a timebomb: a continue does not wind it back
    b->Set_Life(1, false);
    St().Reset_Bomb_Time();
    EXPECT_EQ(b->Get_Life(), 1);
    std::vector<std::string> ani = g_Scene_Stage.Calls("Set_Effect_ANI");
    ASSERT_EQ(ani.size(), 1u);
    EXPECT_EQ(ani[0].substr(0, 17), "Set_Effect_ANI 0 ");
}
