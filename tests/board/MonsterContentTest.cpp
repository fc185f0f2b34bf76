// The content pack's monster and object stages: every monster and object the
// maps place stands on the board, and hitting them all clears them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Board_Fixture.h"
#include "Frame_Stepper.h"
#include "autoplay/Autoplay.h"
#include "board/Board_Codes.h"
#include "board/Monster.h"
#include "board/Objects.h"
#include "core/data/Content_Info.h"
#include "platform/scene/Director.h"

namespace {

// Plays boards of the content pack in a scene that has been entered, instead of drawn boards. A
// test builds a stage with Build_Stage and moves time on with Frames or a stepper. Before the next
// stage it calls onExit, then Scene.reset, then g_Scene_Stage.Reset.
class Content_Monsters : public Board_Fixture
{
protected:
    void SetUp() override
    {
        Board_Fixture::SetUp();
        // The root is set before Init_Game_Info, so that whatever this loads is looked up in the
        // test content.
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        G.Info.Init_Game_Info();
    }

    void TearDown() override
    {
        // A failed ASSERT leaves a test before its own onExit, and the scene is then still running
        // here. After a normal end Scene is already null.
        if (Scene && Scene->isRunning())
            Scene->onExit();
        Board_Fixture::TearDown();
    }

    // The fill draws from the C generator: seeded, the board is the same every run.
    Stage& Build_Stage(int index, unsigned seed = 1)
    {
        std::srand(seed);
        Stage& s = Build_Selected(index);
        Rest_All(s);
        Scene->onEnter();
        return s;
    }

    void Frames(int n)
    {
        Stage& s = *Scene->Get_Stage();
        // One pass is a sixtieth of a second: 40 frames are two thirds of a second, 240 are four
        // seconds.
        for (int i = 0; i < n; ++i) {
            eng::Director::getInstance()->mainLoopStep(1.0f / 60);
            for (int a = 0; a < s.Get_Area_Count(); ++a)
                s.Get_Area(a)->Process(1.0f / 60);
        }
    }
};

} // namespace

TEST_F(Content_Monsters, EveryPlacedMonsterAndObjectStandsAndFalls)
{
    // stages of the first chapter with monsters (13, 19, 21) and an object (14)
    for (int index : {12, 13, 18, 20}) {
        // The index counts from zero, so 12 is stage 13.
        Stage& s = Build_Stage(index);
        const DATA_AREA& rec = s.Get_Map_Records();
        int monsters = 0, objects = 0;
        for (int a = 0; a < s.Get_Area_Count(); ++a) {
            Area* area = s.Get_Area(a);
            ASSERT_EQ(area->Get_Monster_Count(), rec.Info[a].Monster_Total) << index;
            for (int i = 0; i < area->Get_Monster_Count(); ++i) {
                Monster* m = area->Get_Monster(i);
                ASSERT_NE(m->Get_Info(), nullptr) << index;
                // One part for each cell the monster covers: a width of 2 and a height of 3 would
                // give 6.
                EXPECT_EQ(m->Get_MONSTER_BLOCK_INFO_Count_Max(), m->Get_Info()->Width * m->Get_Info()->Height);
                EXPECT_NE(m->Get_Skeleton(), nullptr) << index;
                ++monsters;
            }
            for (int i = 0; i < area->Get_Object_Count_Total(); ++i) {
                Objects* o = area->Get_Object(i);
                ASSERT_NE(o->Get_OBJECT_INFO(), nullptr) << index;
                EXPECT_GT(o->Get_OBJECT_BLOCK_INFO_Count_Max(), 0) << index;
                EXPECT_EQ(o->Get_Animation(), std::string(o->Get_OBJECT_INFO()->ANI_Name) + "00") << index;
                ++objects;
            }
        }
        EXPECT_EQ(s.Mon_Count(), monsters) << index;
        EXPECT_GT(monsters + objects, 0) << index;
        for (int a = 0; a < s.Get_Area_Count(); ++a) {
            Area* area = s.Get_Area(a);
            for (int i = 0; i < area->Get_Monster_Count(); ++i) {
                Monster* m = area->Get_Monster(i);
                // The loop has no cap of its own and ends when HP reaches zero, so it relies on
                // hits continuing to cost HP.
                while (m->Get_HP() > 0) {
                    m->Mon_Hit();
                    Frames(40);
                }
            }
            for (int i = 0; i < area->Get_Object_Count_Total(); ++i)
                while (area->Get_Object(i)->Get_HP() > 0) {
                    area->Get_Object(i)->Object_Hit();
                    Frames(20);
                }
            // Leaves four seconds for what the last hits started before checking that no monster
            // is acting and no object is left.
            Frames(240);
            EXPECT_FALSE(area->Mon_Action()) << index;
            EXPECT_EQ(area->Object_Count(), 0) << index;
        }
        EXPECT_EQ(s.Mon_Count(), 0) << index;
        // One effect for each object of the stage. The count depends on the log having been reset
        // after the previous stage.
        EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Object").size(), static_cast<size_t>(objects)) << index;
        if (G.Info.Get_Map_Target_Type(0) == GOAL_MONSTER)
            EXPECT_TRUE(Scene->Target_Complete()) << index;
        Scene->onExit();
        Scene.reset();
        g_Scene_Stage.Reset();
    }
}

TEST_F(Content_Monsters, MonsterAndObjectStagesPlayToTheirEnd)
{
    for (int index : {12, 13, 18, 20}) {
        SCOPED_TRACE(index);
        Stage& s = Build_Stage(index);
        // The move counter is filled from the map by hand, before play starts.
        g_Scene_Stage.Moves = G.Info.Get_Map_Target_Moves();
        s.Set_State(STAGE_PLAY);
        Frame_Stepper step(*Scene, 9);
        // The player moves time on through this callback, so its waiting runs on the same stepper
        // as the shuffle wait below.
        Autoplay player(*Scene, [&step] { step.Step(); });
        int turns = 0;
        // The limit of 200 counts tries, including those that find no swap, so a stage that does
        // not finish fails the check below instead of looping on.
        for (int t = 0; t < 200 && s.Get_State() != STAGE_WON && s.Get_State() != STAGE_LOST; ++t) {
            // Read before the turn: 20 here must be 19 afterwards. A failed try skips the
            // comparison.
            int before = g_Scene_Stage.Moves;
            if (!player.Turn()) {
                // no swap found: a board without a move is shuffled a moment later
                step.Steps(300);
                continue;
            }
            ++turns;
            // one swap, one move, whatever the monsters did at its end
            EXPECT_EQ(g_Scene_Stage.Moves, before - 1) << "turn " << turns;
        }
        EXPECT_TRUE(s.Get_State() == STAGE_WON || s.Get_State() == STAGE_LOST) << int(s.Get_State());
        // Keeps a stage that ends without one swap from passing.
        EXPECT_GE(turns, 1);
        if (s.Get_State() == STAGE_WON && G.Info.Get_Map_Target_Type(0) == GOAL_MONSTER)
            EXPECT_EQ(s.Mon_Count(), 0);
        EXPECT_FALSE(s.Mon_Action());
        Scene->onExit();
        Scene.reset();
        g_Scene_Stage.Reset();
    }
}
