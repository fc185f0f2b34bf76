// The content pack's stages played from their start: the opening flight, the
// boosters at stage start, then the scripted player to the end of the stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Board_Fixture.h"
#include "Frame_Stepper.h"
#include "autoplay/Autoplay.h"
#include "Hand_Written.h"
#include "autoplay/Pack_Play.h"
#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"

namespace {

class Booster_Content_Play : public Board_Fixture
{
protected:
    void SetUp() override
    {
        Board_Fixture::SetUp();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        std::filesystem::create_directories(Dir.path() + "/w");
        eng::FileUtils::getInstance()->setWritablePath(Dir.path() + "/w");
        G.Info.Init_Game_Info();
    }

    void TearDown() override
    {
        if (Scene && Scene->isRunning())
            Scene->onExit();
        Board_Fixture::TearDown();
    }
};

// What holds a board that stopped: the flags and every cell that is not at rest.
std::string Holding(Stage& s)
{
    std::string why = "state " + std::to_string(s.Get_State()) + ", explosion " +
                      std::to_string(g_Scene_Stage.Explosion) + ", effects " +
                      std::to_string(g_Scene_Stage.Probes.size());
    Area* a = s.Get_Area();
    for (int k = 0; a && k < AREA_CELLS; ++k) {
        Slot* c = a->Get_Slot_Index(k, false);
        CBlock* b = c ? c->Get_Block() : nullptr;
        if (b && (b->Get_State() != BLOCK_REST || b->Get_Match() != MARK_NONE))
            why += "; cell " + std::to_string(k) + " kind " + std::to_string(b->Get_Kind()) + " state " +
                   std::to_string(b->Get_State()) + " special " + std::to_string(b->Get_Bomb()) + " at " +
                   std::to_string(b->Get_Pos_Y());
    }
    return why;
}

} // namespace

TEST_F(Booster_Content_Play, EveryStagePlaysFromItsBoostersToItsEndWithinAFrameCap)
{
    const int kFrameCap = PACK_FRAME_CAP;
    // the hand-written stages by index, also those past a gap in the numbers
    const std::vector<int> stages = Hand_Written_Stages();
    ASSERT_GE(stages.size(), 20u);
    for (int index : stages) {
        SCOPED_TRACE(index);
        g_Scene_Stage.Reset();
        G.Info.Set_Stage_Select(index);
        Scene.reset(new Scene_Stage());
        G.Cur_Scene_Stage = Scene.get();
        Stage& s = *Scene->Get_Stage();
        // the fill draws from the C generator: seeded here, so what ran before in
        // this process does not change the boards
        std::srand(static_cast<unsigned>(index + 1));
        ASSERT_TRUE(s.Load());
        s.Init_Stage(Scene.get());
        Scene->onEnter();
        g_Scene_Stage.Moves = g_Scene_Stage.Moves_Shown = G.Info.Get_Map_Target_Moves();
        Frame_Stepper step(*Scene, static_cast<unsigned>(index + 1));
        // the scene's opening flight over several areas
        if (s.Get_Area_Count() > 1)
            s.Prev_Area();
        ASSERT_TRUE(step.Until([&] { return s.Get_State() == STAGE_INTRO; }, kFrameCap));
        // what the ready popup recorded: every booster, an ad booster, a box on every other stage
        for (int i = 3; i < 7; ++i)
            G.Info.Set_Item_Count(i, 1);
        G.Info.Set_Booster(true, true, true, true);
        G.Info.Set_AD_Booster(3 + index % 4);
        G.Info.Set_Random_Booster(1);
        G.Info.Set_Random_Booster_CHK(index % 2 == 0);
        // the start banner's end step
        s.CHK_Booster_AD();
        Autoplay player(*Scene, [&step] { step.Step(); });
        Autoplay_Result r = player.Play_To_End(kFrameCap - step.Frames());
        EXPECT_TRUE(Autoplay::Ended(r.Result))
            << "no end within the frame cap, " << r.Moves_Played << " moves played: " << Holding(s);
        EXPECT_LE(step.Frames(), kFrameCap);
        EXPECT_GT(r.Moves_Played, 0);
        for (int i = 3; i < 7; ++i)
            EXPECT_EQ(G.Info.Get_Item_Count(i), 0) << i;
        EXPECT_EQ(G.Info.Get_Random_Booster(), index % 2 == 0 ? 0 : 1);
        EXPECT_EQ(g_Scene_Stage.Calls("Game_Start").size(), 1u);
        Scene->onExit();
        Scene.reset();
    }
}
