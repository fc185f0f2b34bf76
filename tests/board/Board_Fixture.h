#pragma once
// A board built the way the stage scene builds it, from a fixture stage
// written to a content folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Frame_Stepper.h"
#include "Stage_Text.h"
#include "autoplay/Autoplay.h"

#include "support/board/Fixture_Stage.h"
#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "stage/Scene_Stage.h"
#include "support/Reset_G.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "support/doubles/Scene_Stage_Calls.h"

class Board_Fixture : public ::testing::Test
{
public:
    static std::string Grid(const char* token)
    {
        std::string line;
        for (int i = 0; i < 9; ++i)
            line += std::string(i ? " " : "") + token;
        std::string g;
        for (int i = 0; i < 9; ++i)
            g += line + "\n";
        return g;
    }

    // A grid of one token with a few cells replaced: {col, row, token}.
    struct Put
    {
        int col, row;
        const char* token;
    };
    static std::string Grid(const char* token, std::initializer_list<Put> puts)
    {
        Area_Text a = Area_From_Text(Grid(token));
        Put_Cells(a, puts);
        return Format_Area_Text(a);
    }

    static void Put_Cells(Area_Text& a, std::initializer_list<Put> puts)
    {
        for (const Put& p : puts)
            a.At(p.col, p.row) = Area_From_Text(Grid(p.token)).At(0, 0);
    }

    // Green, blue and purple striped so that no line stands; the cells of
    // first, then those of then, are put over it.
    static std::string Striped(std::initializer_list<Put> first, std::initializer_list<Put> then = {})
    {
        const char* colours[3] = {"g", "b", "p"};
        Area_Text a;
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row)
                a.At(col, row) = Area_From_Text(Grid(colours[(col + 2 * row) % 3])).At(0, 0);
        Put_Cells(a, first);
        Put_Cells(a, then);
        return Format_Area_Text(a);
    }

    // How many lines of a call log are text.
    static int Count(const std::vector<std::string>& log, const std::string& text)
    {
        int n = 0;
        for (const std::string& s : log)
            n += s == text;
        return n;
    }

protected:
    void SetUp() override { Start_Case(); }
    void TearDown() override { End_Case(); }

    // The next case of a table starts as a test does: the last board gone,
    // G and the stage doubles fresh, the stage files written again.
    void Next_Case()
    {
        End_Case();
        Start_Case();
    }

    std::string Images() const { return Dir.path() + "/Images"; }

    // Writes the stage as stage index 0, loads and builds it.
    Stage& Build(const Fixture_Stage& f)
    {
        EXPECT_EQ(f.Write(0, Images()), 6);
        Stage& s = Build_Selected(0);
        g_Scene_Stage.Log.clear();
        return s;
    }

    // Writes a stage description of tests/fixtures/stages as stage index 0,
    // loads and builds it.
    Stage& Build_Fixture(const std::string& name)
    {
        std::ifstream in(std::string(KZQ_FIXTURES_DIR) + "/stages/" + name, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Map_Stage stage;
        std::string error;
        EXPECT_TRUE(Stage_Text_Parse(text, stage, error)) << name << ": " << error;
        EXPECT_EQ(Map_File::Save(Images() + "/", 1, stage), Map_File::KIND_COUNT) << name;
        Stage& s = Build_Selected(0);
        g_Scene_Stage.Log.clear();
        return s;
    }

    // Plays a description of tests/fixtures/stages to its end with the scripted
    // player, seeded, after the opening flight over its areas.
    Autoplay_Result Play_Fixture(const std::string& name, unsigned seed, int max_turns)
    {
        ScriptedHost host;
        host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
        Stage& s = Build_Fixture(name);
        Scene->onEnter();
        g_Scene_Stage.Moves = g_Scene_Stage.Moves_Shown = G.Info.Get_Map_Target_Moves();
        Frame_Stepper step(*Scene, seed);
        if (s.Get_Area_Count() > 1) {
            EXPECT_TRUE(s.Prev_Area()) << name;
            EXPECT_TRUE(step.Until([&] { return s.Get_State() == STAGE_INTRO; }, 600)) << name;
        }
        s.Set_State(STAGE_PLAY); // what the booster chain does at its end
        Autoplay player(*Scene, [&step] { step.Step(); });
        return player.Play(max_turns);
    }

    // Loads and builds stage index in a new stage scene.
    Stage& Build_Selected(int index)
    {
        G.Info.Set_Stage_Select(index);
        Scene.reset(new Scene_Stage());
        G.Cur_Scene_Stage = Scene.get();
        Stage& s = *Scene->Get_Stage();
        EXPECT_TRUE(s.Load()) << index;
        s.Init_Stage(Scene.get());
        return s;
    }

    // Every block of every area at rest, as if the fill had landed.
    static void Rest_All(Stage& s)
    {
        for (int a = 0; a < s.Get_Area_Count(); ++a)
            for (int k = 0; k < AREA_CELLS; ++k)
                if (Slot* c = s.Get_Area(a)->Get_Slot_Index(k, false))
                    if (CBlock* b = c->Get_Block())
                        b->Set_State(BLOCK_REST, 0);
    }

    Slot* Cell(int col, int row, int area = -1)
    {
        Stage& s = *Scene->Get_Stage();
        Area* a = area < 0 ? s.Get_Area() : s.Get_Area(area);
        return a ? a->Get_Slot(col, row, true) : nullptr;
    }

    TempDir Dir;
    std::unique_ptr<Scene_Stage> Scene;

private:
    void Start_Case()
    {
        Reset_G();
        eng::FileUtils::getInstance()->reset();
        std::filesystem::create_directories(Dir.path() + "/Images");
        eng::FileUtils::getInstance()->setContentRoot(Dir.path());
        g_Scene_Stage.Reset();
        g_SS_Tutorial.Reset();
    }

    void End_Case()
    {
        g_Scene_Stage.Reset();
        G.Cur_Scene_Stage = nullptr;
        Scene.reset();
        eng::FileUtils::getInstance()->reset();
        eng::Director::getInstance()->reset();
    }
};
