/*
 * Checks how an object of several cells covers the board, loses hit points and breaks. The stage
 * and offset arithmetic is tested first as plain functions, and the same figures are then looked
 * for on a board set up by Play. There a hit changes the animation, asks for a sound through G and
 * may log debris in g_Scene_Stage, and the last one gives up the cells. Hits within a test build
 * on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Monster_Fixture.h"
#include "board/Slot.h"
#include "core/data/Content_Info.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

using Objects_Board = Monster_Fixture;

} // namespace

// With 6 hit points over 3 stages a stage lasts two hits: hits 2, 4 and 6 reach records 0, 1 and
// 2, while hits 1, 3 and 5 return -1 and show animations 1, 2 and 3. The hit that takes the last
// point gives animation 0. With fewer points than stages, as 2 over 3, the first hit already
// reaches record 1, so the last still ends on record 2.
TEST(ObjectSteps, DamageStagesByHitPointsAndStageCount)
{
    // record HP, stages, then per hit from full: {stage record reached (-1 none), animation (0 none)}
    struct Case
    {
        int hp, stages;
        std::vector<Objects::Hit_Step> hits;
    } cases[] = {
        {6, 3, {{-1, 1}, {0, 2}, {-1, 2}, {1, 3}, {-1, 3}, {2, 0}}},
        {4, 2, {{-1, 1}, {0, 2}, {-1, 2}, {1, 0}}},
        {1, 1, {{0, 0}}},
        {3, 3, {{0, 2}, {1, 3}, {2, 0}}},
        // content that breaks the table's promise stays inside its stage rows
        {6, 0, {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}},
        {2, 3, {{1, 3}, {2, 0}}},
        {7, 3, {{0, 2}, {-1, 1}, {0, 2}, {-1, 2}, {1, 3}, {-1, 3}, {2, 0}}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < c.hits.size(); ++i) {
            // The third argument is the points left before the hit, so i = 0 means full: hit 2 on
            // a 6-point object asks with 5.
            Objects::Hit_Step s = Objects::Step_For(c.hp, c.stages, c.hp - static_cast<int>(i));
            EXPECT_EQ(s.Stage, c.hits[i].Stage) << c.hp << "/" << c.stages << " hit " << i + 1;
            EXPECT_EQ(s.Animation, c.hits[i].Animation) << c.hp << "/" << c.stages << " hit " << i + 1;
        }
}

TEST(ObjectSteps, OffsetBySize)
{
    // Half a cell, 38 px, for each cell beyond the first: size 3 gives 2 x 38 = 76. Sizes 0 and 6
    // give 0.
    const float want[] = {0, 0, 38, 76, 114, 152, 0};
    for (int n = 0; n <= 6; ++n)
        EXPECT_EQ(Objects::Size_Offset(n), want[n]) << n;
}

TEST_F(Objects_Board, CoversItsRectangleAndSitsAtItsCentre)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Object(0, 0, 1, 4).Object(0, 1, 8, 8);
    Play(f);
    Objects* o = Cur()->Get_Object(0);
    ASSERT_EQ(o->Get_OBJECT_BLOCK_INFO_Count_Max(), 6);
    // The list runs up the cols of one row before the next row begins: width 2 spans rows 4 and 5,
    // height 3 spans cols 1 to 3.
    const int want[6][2] = {{4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}, {5, 3}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(o->Get_OBJECT_BLOCK_INFO(i)->Row, want[i][0]) << i;
        EXPECT_EQ(o->Get_OBJECT_BLOCK_INFO(i)->Col, want[i][1]) << i;
        CBlock* b = Cell(want[i][1], want[i][0])->Get_Block();
        EXPECT_EQ(b->Get_Kind(), 101);
        EXPECT_EQ(b->Get_Objects(), o);
        EXPECT_EQ(b->Get_Fix(), 1);
    }
    EXPECT_TRUE(o->Object_CHK(5, 3));
    EXPECT_FALSE(o->Object_CHK(6, 1));
    // The centre is the first cell plus the Size_Offset of each side: 38 for width 2, 76 for
    // height 3.
    EXPECT_EQ(o->Get_Pos_X(), Cell(1, 4)->Get_Pos_X() + 38);
    EXPECT_EQ(o->Get_Pos_Y(), Cell(1, 4)->Get_Pos_Y() + 76);
    EXPECT_EQ(o->Get_Animation(), "pot_00");
    EXPECT_TRUE(o->Get_Visible());
    EXPECT_EQ(o->Get_State(), Objects::STATE_IDLE);
    EXPECT_EQ(o->Get_HP(), 6);
    // a 2 x 2 in the top-right corner keeps only the cell inside the grid
    Objects* corner = Cur()->Get_Object(1);
    ASSERT_EQ(corner->Get_OBJECT_BLOCK_INFO_Count_Max(), 1);
    EXPECT_EQ(corner->Get_OBJECT_BLOCK_INFO(0)->Row, 8);
    EXPECT_EQ(corner->Get_OBJECT_BLOCK_INFO(0)->Col, 8);
    EXPECT_EQ(Cur()->Object_Count(), 2);
}

TEST_F(Objects_Board, SixHitsPlayTheStagesWithSoundAndDebrisThenBreak)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Object(0, 0, 1, 4);
    Stage& s = Play(f);
    Objects* o = Cur()->Get_Object(0);
    float x = o->Get_Pos_X(), y = o->Get_Pos_Y();
    const char* anims[5] = {"pot_01", "pot_02", "pot_02", "pot_03", "pot_03"};
    const char* sounds[5] = {"SOUND_OBJ_HIT.wav", "SOUND_CRACK_1.wav", "SOUND_OBJ_HIT.wav", "SOUND_CRACK_2.wav",
                             "SOUND_OBJ_HIT.wav"};
    for (int hit = 0; hit < 5; ++hit) {
        // Reset before each hit because a plain hit sound does not replace a pending one, so a
        // leftover name would hide what this hit asks for.
        std::strcpy(G.Sound_Object_Hit, "NONE");
        o->Object_Hit();
        EXPECT_EQ(o->Get_Animation(), anims[hit]) << hit;
        EXPECT_EQ(std::string(G.Sound_Object_Hit), sounds[hit]) << hit;
        EXPECT_EQ(o->Get_State(), Objects::STATE_HIT);
        // once played, the stage rests on its loop
        ASSERT_TRUE(Until([&] { return o->Get_Animation() == std::string(anims[hit]) + "_loop"; }, 120)) << hit;
    }
    auto parts = g_Scene_Stage.Calls("Set_Effect_Part");
    // Only hits 2 and 4 reach a new stage before the break, hence two debris calls for five hits.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], "Set_Effect_Part 101 " + std::to_string(static_cast<int>(x + 5)) + " " +
                            std::to_string(static_cast<int>(y + 20)) + " 1");
    EXPECT_EQ(parts[1], "Set_Effect_Part 101 " + std::to_string(static_cast<int>(x - 10)) + " " +
                            std::to_string(static_cast<int>(y + 20)) + " 2");
    EXPECT_EQ(Cur()->Object_Count(), 1);
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Object").empty());

    g_Scene_Stage.Log.clear();
    o->Object_Hit();
    EXPECT_EQ(o->Get_State(), Objects::STATE_DESTROYED);
    EXPECT_EQ(o->Get_HP(), 0);
    EXPECT_FALSE(o->Get_Visible());
    EXPECT_EQ(o->Get_Animation(), "");
    EXPECT_EQ(std::string(G.Sound_Object_Break), "SOUND_OBJ_BREAK.wav");
    // the collect effect starts at the screen point, the debris of the last stage at the board point
    ASSERT_GE(g_Scene_Stage.Log.size(), 2u);
    char want[96];
    std::snprintf(want, sizeof(want), "Set_Effect_Object 101 %g %g", static_cast<double>(x - s.Get_Camera_X()),
                  static_cast<double>(y - s.Get_Camera_Y()));
    EXPECT_EQ(g_Scene_Stage.Log[0], want);
    EXPECT_EQ(g_Scene_Stage.Log[1], "Set_Effect_Part 101 " + std::to_string(static_cast<int>(x)) + " " +
                                        std::to_string(static_cast<int>(y - 7)) + " 3");
    for (int col = 1; col <= 3; ++col)
        for (int row = 4; row <= 5; ++row)
            EXPECT_EQ(Cell(col, row)->Get_Block()->Get_State(), BLOCK_DESTROY);
    EXPECT_EQ(o->Get_OBJECT_BLOCK_INFO_Count_Max(), 0);
    EXPECT_EQ(Cur()->Object_Count(), 0);
    // A further hit on the broken object must log nothing. The object can still be called although
    // the area no longer counts it.
    size_t logged = g_Scene_Stage.Log.size();
    o->Object_Hit();
    EXPECT_EQ(g_Scene_Stage.Log.size(), logged);
}

TEST_F(Objects_Board, OneHitPointBreaksAtOnce)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Object(0, 1, 0, 0);
    Play(f);
    Objects* o = Cur()->Get_Object(0);
    o->Object_Hit();
    EXPECT_EQ(o->Get_State(), Objects::STATE_DESTROYED);
    // The first hit is also the last, so no hit sound is asked for; breaking has a field of its
    // own, Sound_Object_Break.
    EXPECT_EQ(std::string(G.Sound_Object_Hit), "NONE");
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Object 102").size(), 1u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Part 102").size(), 1u);
    EXPECT_EQ(Cell(1, 1)->Get_Block()->Get_State(), BLOCK_DESTROY);
}

TEST_F(Objects_Board, PendingHitSoundIsNotReplaced)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Object(0, 0, 1, 4);
    Play(f);
    Objects* o = Cur()->Get_Object(0);
    std::strcpy(G.Sound_Object_Hit, "SOUND_EARLIER.wav");
    o->Object_Hit();
    EXPECT_EQ(std::string(G.Sound_Object_Hit), "SOUND_EARLIER.wav");
    // a new stage's own sound does take the place
    o->Object_Hit();
    EXPECT_EQ(std::string(G.Sound_Object_Hit), "SOUND_CRACK_1.wav");
}

// An object given a bigger record than the one it first covered keeps every
// cell of the new rectangle (its cell list grows, never written past).
TEST(ObjectSteps, ABiggerRecordGetsAllItsCells)
{
    Object_Info small, big;
    small.Width = small.Height = 1;
    big.Width = 2;
    big.Height = 3;
    Objects o;
    o.Init_Objects(nullptr, nullptr, nullptr, &small);
    o.Set_Block(0, 0);
    ASSERT_EQ(o.Get_OBJECT_BLOCK_INFO_Count_Max(), 1);
    // The second record needs 2 x 3 = 6 cells where the first needed one. From (2, 2) they span
    // rows 2 to 3 and cols 2 to 4, so the last, index 5, is row 3, col 4.
    o.Init_Objects(nullptr, nullptr, nullptr, &big);
    o.Set_Block(2, 2);
    ASSERT_EQ(o.Get_OBJECT_BLOCK_INFO_Count_Max(), 6);
    EXPECT_EQ(o.Get_OBJECT_BLOCK_INFO(5)->Row, 3);
    EXPECT_EQ(o.Get_OBJECT_BLOCK_INFO(5)->Col, 4);
}
