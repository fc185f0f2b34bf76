// A stage played from the map reader's input: the input is up to six file
// texts separated by NUL bytes (main, directions, area list, monsters, tiles,
// objects; an empty one is a missing file). A map the stage start takes is
// built as the stage scene builds it (with the stage double) and played for a
// few scripted turns; every turn must come to rest or end the stage.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "Fuzz_Data_Dir.h"
#include "Fuzz_Map_Input.h"
#include "autoplay/Autoplay.h"
#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/data/Content_File.h"
#include "core/data/Map_File.h"
#include "core/data/Map_State.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "stage/Scene_Stage.h"
#include "support/Reset_G.h"
#include "support/doubles/Scene_Stage_Calls.h"

namespace {

constexpr float DT = 1.0f / 60.0f;
constexpr int TURNS = 4;
// A turn of the busiest shipped stage rests in under 600 frames.
constexpr int TURN_FRAMES = 3000;

void Write(const std::filesystem::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// The content folder with the three tables the board asks, written once per
// process; the map files of each input are written into it.
std::filesystem::path Content_Dir()
{
    static std::filesystem::path root = [] {
        Fuzz_Data_Dir("fuzz_stage_play_data");
        std::filesystem::path r = Fuzz_Own_Dir("fuzz_stage_play_content");
        std::error_code ec;
        std::filesystem::create_directories(r / "Images", ec);
        Write(r / "Images" / "Monster.txt", FUZZ_MONSTER_TXT);
        Write(r / "Images" / "Tile.txt", FUZZ_TILE_TXT);
        Write(r / "Images" / "Object.txt", FUZZ_OBJECT_TXT);
        return r;
    }();
    return root;
}

// Every input from the same start, as the board tests begin: a fresh G with
// the tables read, the virtual clock at its start, both generators seeded,
// the director and the stage double empty.
void Fresh_Start(const std::filesystem::path& root)
{
    Reset_G();
    eng::FileUtils::getInstance()->setContentRoot(root.string());
    G.Info.Init_Game_Info();
    eng::Clock::instance().setVirtual(false);
    eng::Clock::instance().setVirtual(true);
    std::srand(1);
    eng::RandomEngine::instance().seed(1);
    eng::Director::getInstance()->reset();
    g_Scene_Stage.Reset();
    g_SS_Tutorial.Reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> part = Fuzz_Map_Parts(data, size);
    const std::filesystem::path images = Content_Dir() / "Images";
    for (int i = 0; i < Map_File::KIND_COUNT; ++i) {
        std::filesystem::path p = images / Map_File::File_Name(1, static_cast<Map_File::Kind>(i));
        std::error_code ec;
        std::filesystem::remove(p, ec);
        if (!part[static_cast<size_t>(i)].empty() || i == 0)
            Write(p, part[static_cast<size_t>(i)]);
    }

    Fresh_Start(Content_Dir());
    G.Info.Set_Stage_Select(0);
    Map_Fault refused;
    if (!Map_State::Map_Check(0, G.Info.Tables, Content_Map_Read, refused))
        return 0;

    std::unique_ptr<Scene_Stage> scene(new Scene_Stage());
    G.Cur_Scene_Stage = scene.get();
    Stage& stage = *scene->Get_Stage();
    // the start took the map: the board must take it too
    if (!stage.Load())
        __builtin_trap();
    stage.Init_Stage(scene.get());
    // the fill landed, as the board tests start
    for (int a = 0; a < stage.Get_Area_Count(); ++a)
        for (int c = 0; c < AREA_CELLS; ++c)
            if (Slot* cell = stage.Get_Area(a)->Get_Slot_Index(c, false))
                if (CBlock* b = cell->Get_Block())
                    b->Set_State(BLOCK_REST, 0);
    scene->onEnter();
    g_Scene_Stage.Moves = G.Info.Get_Map_Target_Moves();
    stage.Set_State(STAGE_PLAY);
    auto step = [&] {
        eng::Director::getInstance()->mainLoopStep(DT);
        stage.Process(DT);
        g_Scene_Stage.Step(*scene, DT);
    };
    Autoplay player(*scene, step);
    for (int t = 0; t < TURNS && !Autoplay::Ended(stage.Get_State()); ++t) {
        Slot* from = nullptr;
        Slot* to = nullptr;
        if (stage.Get_State() == STAGE_PLAY && stage.CHK_Match_Ready() && !player.Find_Swap(from, to)) {
            // no line to make: the board shuffles a moment later
            for (int f = 0; f < 300; ++f)
                step();
            continue;
        }
        // a board that never waits for the next swap nor ends plays for ever
        if (!player.Turn(TURN_FRAMES) && !Autoplay::Ended(stage.Get_State()) && player.Find_Swap(from, to))
            __builtin_trap();
    }
    scene->onExit();
    G.Cur_Scene_Stage = nullptr;
    scene.reset();
    g_Scene_Stage.Reset();
    eng::Director::getInstance()->reset();
    return 0;
}
