/*
 * Checks the tools that board tests stand on: the text form of a board, stages written as fixtures
 * and read back, the frame stepper and the recording stage double. The text tests need only the
 * parser and the formatter. The loading tests write a stage first, then choose its number in the
 * global G.Info, and only then load, because Load takes no argument. The same text format serves
 * as input and as the expected value for the loaded records.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "Board_Fixture.h"
#include "support/board/Board_Text.h"
#include "support/board/Fixture_Stage.h"
#include "Frame_Stepper.h"
#include "board/Board_Codes.h"
#include "core/_G.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "stage/Scene_Stage.h"
#include "support/TempDir.h"
#include "support/doubles/Scene_Stage_Calls.h"

namespace {

// The top line comes first, while At counts lines from the bottom: the first token here is At(8,
// 0) and the last is At(0, 8). The first line starts with a one-character token, which the
// bad-text cases rely on when they replace it.
const char* kArea = ". . r o y g b p .\n"
                    "_ r| g- b* w h c k2 s3\n"
                    "m1 m4 j1 x z v1 v3 t17 t61\n"
                    "r~ o&=1 y#1 g#3=2 b^ p$ r: r=3 _~\n"
                    "r@ p!9 b!4 _ _ _ _ _ _\n"
                    "r o y g b p r o y\n"
                    "r o y g b p r o y\n"
                    "r o y g b p r o y\n"
                    ". . . _ _ _ . . .\n";

using Board_Harness = Board_Fixture;

} // namespace

TEST(BoardText, RoundTripsEveryTokenKind)
{
    Area_Text a = Area_From_Text(kArea);
    EXPECT_FALSE(a.At(8, 0).Use);
    EXPECT_EQ(a.At(8, 2).Kind, 1);
    EXPECT_EQ(a.At(7, 1).Special, 1);
    EXPECT_EQ(a.At(7, 2).Special, 2);
    EXPECT_EQ(a.At(7, 3).Special, 3);
    EXPECT_EQ(a.At(7, 4).Kind, 80);
    EXPECT_EQ(a.At(7, 7).Kind, 91);
    EXPECT_EQ(a.At(7, 8).Kind, 142);
    EXPECT_EQ(a.At(6, 1).Kind, 13);
    EXPECT_EQ(a.At(6, 2).Kind, 101);
    EXPECT_EQ(a.At(6, 3).Kind, 220);
    EXPECT_EQ(a.At(6, 6).Kind, 146);
    // The number of a t token is added to 140: t17 gives 157 and t61 gives 201.
    EXPECT_EQ(a.At(6, 7).Kind, 157);
    EXPECT_EQ(a.At(6, 8).Kind, 201);
    EXPECT_EQ(a.At(5, 0).Cover, 95);
    EXPECT_EQ(a.At(5, 1).Cover, 120);
    // One token can fill several fields. In o&=1 the & gives Cover 120 and the =1 gives Layer 20;
    // in g#3=2 the #3 gives Cover 112, two above #1, and the =2 gives Layer 21.
    EXPECT_EQ(a.At(5, 1).Layer, 20);
    EXPECT_EQ(a.At(5, 2).Cover, 110);
    EXPECT_EQ(a.At(5, 3).Cover, 112);
    EXPECT_EQ(a.At(5, 3).Layer, 21);
    EXPECT_EQ(a.At(5, 4).Layer, 40);
    EXPECT_EQ(a.At(5, 5).Layer, 130);
    EXPECT_EQ(a.At(5, 6).Layer, LAYER_GOLD_ROAD_PLAIN);
    EXPECT_EQ(a.At(4, 1).Special, 9);
    // Compares parsed areas rather than strings, so the formatter may space or spell a token
    // differently as long as it reads back the same.
    EXPECT_EQ(Area_From_Text(Format_Area_Text(a)), a);
}

TEST(BoardText, BadFixturesAreNamed)
{
    struct Case
    {
        std::string text;
        const char* error;
    } cases[] = {
        {"r r r\n", "expected 9 lines"},
        {std::string(kArea).replace(0, 1, "q"), "bad token 'q'"},
        {std::string(kArea).replace(0, 1, "r=4"), "bad token 'r=4'"},
        {std::string(kArea).replace(0, 1, "t71"), "bad token 't71'"},
        {std::string(kArea).replace(0, 2, ""), "line 1 has 8 tokens"},
    };
    for (const Case& c : cases) {
        Area_Text a;
        std::string error;
        EXPECT_FALSE(Parse_Area_Text(c.text, a, &error));
        // The expected text may be just a part of the message.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(Board_Harness, FixtureStageLoadsThroughTheMapReaderIntoTheExpectedRecords)
{
    const char* first = ". . . . . . . . .\n"
                        "_ _ _ _ _ _ _ _ _\n"
                        "r| o- y* w h c k2 s3 v1\n"
                        "m1 m4 t17 t61 z r~ o& y#2 g=3\n"
                        "r^ o$ _ _ _ _ _ _ _\n"
                        "r o y g b p r o y\n"
                        "o y g b p r o y g\n"
                        "y g b p r o y g b\n"
                        ". . . _ _ _ . . .\n";
    const char* second = "_ _ _ _ _ _ _ _ _\n"
                         "_ _ _ _ _ _ _ _ _\n"
                         "_ _ _ _ _ _ _ _ _\n"
                         "_ _ _ _ _ _ _ _ _\n"
                         "_ _ _ _ _ _ _ _ _\n"
                         "_ _ _ _ _ _ _ _ _\n"
                         "_ _ _ _ _ _ _ _ _\n"
                         "_ _ _ _ _ _ _ _ _\n"
                         "_ _ _ _ _ _ _ _ _\n";
    Fixture_Stage f;
    f.Goal(0, GOAL_COLOR_FIRST, 12).Goal(1, GOAL_HOLYGRAIL, 1).Header(5, 18, 900);
    // Area numbers may have gaps: 0 and 3 become records 0 and 1. The link below names its far end
    // by record position, so its 1 means the area numbered 3.
    f.Area(0, first).Area(3, second);
    f.Spawn(0, 7, 0).Spawn(1, 8, 4).Link(0, 0, 4, 1, 8, 4).Dish(1, 0, 4).Direction(0, 3, 3, DIR_LEFT);
    f.Top(0, 8, 0, 241);
    ASSERT_EQ(f.Write(4, Images()), 6);

    G.Info.Set_Stage_Select(4);
    Stage stage;
    ASSERT_TRUE(stage.Load());
    EXPECT_EQ(G.Info.Get_Area_Total(), 2);
    EXPECT_EQ(G.Info.Get_Area(1), 3);
    EXPECT_EQ(G.Info.Get_Map_Target_Type(1), GOAL_HOLYGRAIL);
    EXPECT_EQ(G.Info.Get_Map_Target_Moves(), 18);
    EXPECT_EQ(G.Info.Get_Map_Block_Kind_Count(), 5);
    // A third of the 900 given in the header.
    EXPECT_EQ(G.Info.Get_Map_Grade_Score(0), 300);
    // The test sets none of these flags itself; they follow from what the loaded stage contains.
    EXPECT_EQ(G.Info.Get_IsEffect_Holygrail(), 1);
    EXPECT_EQ(G.Info.Get_IsEffect_Crown(), 1);
    EXPECT_EQ(G.Info.Get_IsEffect_Direction(), 1);

    const DATA_AREA& rec = stage.Get_Map_Records();
    // The count is asserted before the records are indexed.
    ASSERT_EQ(rec.Count, 2);
    EXPECT_EQ(Area_Text_From_Map(rec.Info[0]), Area_From_Text(first));
    EXPECT_EQ(Area_Text_From_Map(rec.Info[1]), Area_From_Text(second));
    EXPECT_EQ(rec.Info[0].Main_Grid[6 * 9 + 0], 50 + 0); // red column rocket
    EXPECT_EQ(rec.Info[0].Main_Grid[5 * 9 + 2], 157);
    EXPECT_EQ(rec.Info[0].Top_Grid[8 * 9 + 0], 241); // link piece off the field
    EXPECT_EQ(rec.Info[0].Direction_Grid[3 * 9 + 3], DIR_LEFT);
    ASSERT_EQ(rec.Info[0].Create_Total, 1);
    EXPECT_EQ(rec.Info[0].Create_Point[0].y, 7);
    ASSERT_EQ(rec.Info[0].Connect_Total, 1);
    EXPECT_EQ(rec.Info[0].Connect_To[0].Area, 1);
    EXPECT_EQ(rec.Info[0].Connect_To[0].y, 8);
    ASSERT_EQ(rec.Info[1].Box_Total, 1);
    EXPECT_EQ(rec.Info[1].Mask_Total, 9); // one rectangle per line
}

TEST_F(Board_Harness, HiddenAreaStageIsLoadedWhenOneIsSelected)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 100)
        .Area(2, std::string(9 * 0, ' ') +
                     "r r r r r r r r r\nr r r r r r r r r\nr r r r r r r r r\nr r r r r r r r r\nr r r r r r r r r\n"
                     "r r r r r r r r r\nr r r r r r r r r\nr r r r r r r r r\nr r r r r r r r r\n");
    ASSERT_EQ(f.Write(1004, Images()), 6);
    // Both selections are set and only 1004 has files, so a successful load proves that the hidden
    // area's number wins over the plain one.
    G.Info.Set_Stage_Select(7);
    G.Info.Set_HA_Stage_Select(1004);
    Stage stage;
    ASSERT_TRUE(stage.Load());
    EXPECT_EQ(G.Info.Get_Area(0), 2);
    // With -1 no hidden area is selected and the plain number 7 counts again.
    G.Info.Set_HA_Stage_Select(-1);
    Stage other;
    EXPECT_FALSE(other.Load()); // stage 7 has no files: nothing to build
    EXPECT_EQ(other.Get_Map_Records().Count, 0);
}

TEST_F(Board_Harness, StepperRunsFixedFramesOnTheVirtualClock)
{
    Scene_Stage scene;
    Frame_Stepper step(scene, 7);
    // Drawn before any frame runs, since a frame could use the generator too. Seeding again with 7
    // must then repeat the same number.
    int first = std::rand();
    std::srand(7);
    EXPECT_EQ(std::rand(), first);
    // Read after the stepper is built, because its constructor is what makes the clock virtual.
    double t0 = eng::Clock::instance().nowSeconds();
    step.Steps(60);
    EXPECT_EQ(step.Frames(), 60);
    // 60 frames of 1/60 s make one second; the tolerance covers rounding, as DT is a float.
    EXPECT_NEAR(eng::Clock::instance().nowSeconds() - t0, 1.0, 1e-6);
    int n = 0;
    // The condition is tested before each frame: it fails at n = 1, 2 and 3 and holds at 4, so
    // three frames run.
    EXPECT_TRUE(step.Until([&] { return ++n > 3; }));
    // Runs all five frames and tests the condition a last time after the fifth before giving up.
    EXPECT_FALSE(step.Until([] { return false; }, 5));
}

TEST_F(Board_Harness, StageDoubleCountsGoalsByThePanelsContract)
{
    Fixture_Stage f;
    // Goal 0 wants three of kind 2 and goal 1 wants one of kind 52.
    f.Goal(0, 2, 3).Goal(1, 52, 1).Area(
        0, "_ _ _ _ _ _ _ _ _\n_ _ _ _ _ _ _ _ _\n_ _ _ _ _ _ _ _ _\n_ _ _ _ _ _ _ _ _\n_ _ _ _ _ _ _ _ _\n"
           "_ _ _ _ _ _ _ _ _\n_ _ _ _ _ _ _ _ _\n_ _ _ _ _ _ _ _ _\n_ _ _ _ _ _ _ _ _\n");
    ASSERT_EQ(f.Write(0, Images()), 6);
    DATA_AREA holder;
    // Called for the goals it leaves in G.Info; the records in holder are not looked at. It comes
    // before the scene is used, which is given no goals directly.
    ASSERT_TRUE(G.Info.Map_Load(0, holder));
    Scene_Stage scene;
    for (int i = 0; i < 5; ++i)
        scene.Set_Target_Count(1, 2);
    scene.Set_Target_Count(1, 4);                        // no goal of that colour
    EXPECT_EQ(scene.Get_TARGET_TEXT(0)->Get_Count(), 3); // capped at the target
    // The first goal is full at 3 of 3, but the second still stands at 0 of 1.
    EXPECT_FALSE(scene.Target_Complete());
    scene.Set_Target_Count(0, 52);
    EXPECT_EQ(scene.Get_TARGET_TEXT(1)->Get_Count(), 1);
    EXPECT_TRUE(scene.Target_Complete());
    // Five calls for kind 2, one for kind 4 and one for kind 52: calls that raised no count are
    // logged as well.
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Target_Count").size(), 7u);
    scene.Set_Moves(19, false);
    scene.Set_UI(3);
    // The size is unsigned, so subtracting 2 from a shorter log would wrap round to a huge index.
    ASSERT_GE(g_Scene_Stage.Log.size(), 2u);
    EXPECT_EQ(g_Scene_Stage.Log[g_Scene_Stage.Log.size() - 2], "Set_Moves 19");
    EXPECT_EQ(g_Scene_Stage.Log.back(), "Set_UI 3");
    EXPECT_EQ(scene.Get_Moves(), 19);
    EXPECT_FALSE(g_Scene_Stage.Run);
}
