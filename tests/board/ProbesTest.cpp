/*
 * Checks that a built area survives the trip to text and back, and that the Scene's effects hit
 * the board at the right place and time. An effect is started with a Set_Effect call, frames are
 * stepped, and the hits are read as text from the g_Scene_Stage log or seen in changed blocks and
 * goal counts. The Probes list there must be empty once the hitting effects are done.
 */
#include "Board_Fixture.h"

#include <cstdio>

#include "support/board/Board_Text.h"
#include "Frame_Stepper.h"
#include "board/Board_Codes.h"

namespace {

using Probes = Board_Fixture;

// %g rounds to six significant digits, so 1000 / 60 is compared as 16.6667 and smaller float
// differences do not count. The text has to match the log's form exactly.
std::string Rect_Text(float x, float y, float w, float h, int group)
{
    char buf[96];
    std::snprintf(buf, sizeof(buf), "Hit_Rect %g %g %g %g %d", double(x), double(y), double(w), double(h), group);
    return buf;
}

} // namespace

TEST_F(Probes, TheAreaTextFormRoundTripsABuiltArea)
{
    // The first line is the top of the board, col 8, so the g=3 ending the third line is the cell
    // At(6, 8) adjusted below.
    const char* text = ". . r o y g b p .\n"
                       "_ _ _ _ _ _ _ _ _\n"
                       "m1 m4 t17 t61 z r~ o& y#2 g=3\n"
                       "r^ o^ y p b p r o y\n"
                       "r o y g b p r o y\n"
                       "r o y g b p r o y\n"
                       "h c k2 s3 v1 v3 r o y\n"
                       "r o y g b p r o y\n"
                       ". . . _ _ _ . . .\n";
    // Set-up codes of the map, as a built area must show them once it is filled.
    Fixture_Stage f;
    f.Goal(0, GOAL_LIVE_SLATE, 2).Area(0, text);
    Stage& st = Build(f);
    Area* a = st.Get_Area();
    Area_Text want = Area_From_Text(text);
    Area_Text got = Area_To_Text(*a);
    for (int i = 0; i < 81; ++i) {
        Cell_Text& c = want.Cell[i];
        // the kinds the board gives the set-up codes; empty cells got a colour of the stage
        if (c.Kind >= 10 && c.Kind <= 19)
            c.Kind = KIND_METAL;
        else if (c.Kind >= 90 && c.Kind <= 94)
            c.Kind = KIND_ROCK;
        else if (c.Kind >= 140 && c.Kind <= 142)
            c.Kind = KIND_STONE;
        else if (c.Use && c.Kind == 0) {
            // The colour given to an empty cell is not fixed by the text, so it is checked to be 1
            // to 6 and then copied into the wanted area, where c refers.
            EXPECT_GE(got.Cell[i].Kind, 1);
            EXPECT_LE(got.Cell[i].Kind, 6);
            c.Kind = got.Cell[i].Kind;
        }
    }
    want.At(6, 8).Layer = 0; // slates need a goal-20 stage; this one counts live slates
    EXPECT_EQ(got, want) << Format_Area_Text(got) << "\nwanted\n" << Format_Area_Text(want);
    EXPECT_EQ(Area_From_Text(Format_Area_Text(got)), got);
}

TEST_F(Probes, RocketBulletsSweepTheirLineAt1000PxPerSecond)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r"));
    Build(f);
    Frame_Stepper step(*Scene, 3);
    Scene->Set_Effect_Arrow(100, 200, nullptr, 0.3f, 1, -1);
    Scene->Set_Effect_Arrow(400, 500, nullptr, 0.3f, 2, 7);
    step.Step();
    std::vector<std::string> hits = g_Scene_Stage.Calls("Hit_Rect");
    ASSERT_EQ(hits.size(), 4u);
    float d = 1000.0f / 60.0f;
    // One call sends two bullets in opposite directions, along y for 1 and along x for 2, and both
    // carry the same group. Group -1 is replaced by a number, here 1000, while 7 is kept.
    EXPECT_EQ(hits[0], Rect_Text(100, 200 + d, 71, 71, 1000));
    EXPECT_EQ(hits[1], Rect_Text(100, 200 - d, 71, 71, 1000));
    EXPECT_EQ(hits[2], Rect_Text(400 - d, 500, 71, 71, 7));
    EXPECT_EQ(hits[3], Rect_Text(400 + d, 500, 71, 71, 7));
    // they fly 700 px, then stop hitting
    step.Steps(60);
    size_t n = g_Scene_Stage.Calls("Hit_Rect").size();
    // At 1000 / 60 = 16.67 px a frame, 700 px take 42 frames, and four bullets hit once in each: 4
    // x 42 = 168.
    EXPECT_EQ(n, 4u * 42u);
    step.Step();
    EXPECT_EQ(g_Scene_Stage.Calls("Hit_Rect").size(), n);
    EXPECT_TRUE(g_Scene_Stage.Probes.empty());
}

TEST_F(Probes, CrossesGiveEachPairItsOwnGroupAndTheBigCrossIsWide)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r"));
    Build(f);
    Frame_Stepper step(*Scene, 3);
    Scene->Set_Effect_Small_Cross(0, 0, nullptr);
    Scene->Set_Effect_Big_Cross(0, 0, nullptr);
    step.Step();
    std::vector<std::string> hits = g_Scene_Stage.Calls("Hit_Rect");
    ASSERT_EQ(hits.size(), 8u);
    float d = 1000.0f / 60.0f;
    // The first bullet of each pair stands for both. The big cross is 3 x 71 = 213 px across its
    // flight: in width for the bullets along y, in height for those along x.
    EXPECT_EQ(hits[0], Rect_Text(0, d, 71, 71, 1000));
    EXPECT_EQ(hits[2], Rect_Text(-d, 0, 71, 71, 1001));
    EXPECT_EQ(hits[4], Rect_Text(0, d, 213, 71, 1002));
    EXPECT_EQ(hits[6], Rect_Text(-d, 0, 71, 213, 1003));
}

TEST_F(Probes, BlastsGrowToTheirSizeAndTheCircleHasNoSource)
{
    Fixture_Stage f;
    f.Goal(0, 1, 5).Area(0, Grid("r"));
    Build(f);
    Frame_Stepper step(*Scene, 3);
    Scene->Set_Effect_Explosion(300, 300, nullptr, 2.0f);
    step.Steps(15);
    std::vector<std::string> hits = g_Scene_Stage.Calls("Hit_Point");
    ASSERT_EQ(hits.size(), 15u);
    char buf[64];
    // The size grows evenly over 0.25 s, which is 15 frames: frame 1 gives 2 x (1 / 60) / 0.25 =
    // 0.1333, frame 15 the full 2.
    std::snprintf(buf, sizeof(buf), "Hit_Point 300 300 %g", double(2.0f * ((1.0f / 60) / 0.25f)));
    EXPECT_EQ(hits[0], buf);
    EXPECT_EQ(hits[14], "Hit_Point 300 300 2");
    EXPECT_TRUE(g_Scene_Stage.Probes.empty());
    Scene->Set_Effect_ANI(4, 50, 60, 1.0f);
    Scene->Set_Effect_ANI(0, 50, 60, 1.0f); // a plain animation hits nothing
    step.Steps(60);
    hits = g_Scene_Stage.Calls("Hit_Point");
    ASSERT_EQ(hits.size(), 75u);
    EXPECT_EQ(hits.back(), "Hit_Point 50 60 12");
}

TEST_F(Probes, BoltsBoxesAndCollectFlightsActOnArrival)
{
    Fixture_Stage f;
    f.Goal(0, 2, 3).Goal(1, GOAL_BOMB, 2).Area(0, Grid("r", {{1, 1, "m2"}}));
    Stage& st = Build(f);
    Area* a = st.Get_Area();
    CBlock* bomb = st.Block_Add(a, a->Get_Slot(0, 0, false), 3, 0, SPECIAL_COLOR_BOMB, 1, 0, 0, false);
    CBlock* target = st.Block_Add(a, a->Get_Slot(5, 5, false), 2, 0, 0, 1, 0, 0, false);
    CBlock* metal = st.Block_Add(a, a->Get_Slot(1, 1, false), KIND_METAL, 1, 0, 2, 0, 0, false);
    CBlock* plain = st.Block_Add(a, a->Get_Slot(2, 2, false), 4, 0, 0, 1, 0, 0, false);
    // The bomb carries the special that its bolt gives the target, read back below with Get_Bomb.
    bomb->Set_Target_Bomb(SPECIAL_BOMB);
    Frame_Stepper step(*Scene, 3);
    Scene->Set_Effect_Lightning(9, 0.1f, 2, 0, 0, bomb, target, 0);
    EXPECT_EQ(target->Get_Effect_Lightning(), 1);
    Scene->Set_Effect_Box(0, a->Get_Slot(1, 1, false), 0, 0, 0);
    Scene->Set_Effect_Box(0, a->Get_Slot(2, 2, false), 0, 0, BOOM_GOLD);
    Scene->Set_Effect_Tresure(nullptr, 2, 10, 10, 0);
    Scene->Set_Effect_Tresure(nullptr, 4, 10, 10, SPECIAL_BOMB);
    Scene->Set_Effect_Tresure(nullptr, 146, 10, 10, 0);
    // Frames 41 and 43 are 0.683 and 0.717 s, so the collect flights land between the two.
    step.Steps(41); // 0.68 s: nothing has landed
    EXPECT_EQ(Scene->Get_TARGET_TEXT(0)->Get_Count(), 0);
    step.Steps(2);
    EXPECT_EQ(Scene->Get_TARGET_TEXT(0)->Get_Count(), 1);
    EXPECT_EQ(Scene->Get_TARGET_TEXT(1)->Get_Count(), 1);
    EXPECT_EQ(g_Scene_Stage.Moves, 23);
    EXPECT_EQ(target->Get_Match(), 0);
    step.Steps(60); // 1.4 s: the bolt, 1.2 + 2 x 0.1 s after it was fired
    EXPECT_EQ(target->Get_Match(), 1);
    EXPECT_EQ(target->Get_Bomb(), SPECIAL_BOMB);
    EXPECT_EQ(metal->Get_Life(), 2);
    // The boxes land between frames 103 and 143, 1.72 and 2.38 s. The metal goes from life 2 to 1
    // and is not matched; the plain block had only 1 and is.
    step.Steps(40);
    EXPECT_EQ(metal->Get_Life(), 1);
    EXPECT_EQ(metal->Get_Match(), 0);
    EXPECT_EQ(plain->Get_Match(), 1);
    EXPECT_EQ(plain->Get_Boom_Effect(), BOOM_GOLD);
    EXPECT_EQ(g_Scene_Stage.Calls("Box_Land").size(), 2u);
    EXPECT_TRUE(g_Scene_Stage.Probes.empty());
}
