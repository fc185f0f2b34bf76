/*
 * Runs whole stages of a content pack without a window loop and reports how the scripted player
 * fared. Pack_Play ties the steps together: Pack_Fresh resets the shared state, Pack_Start loads a
 * stage, Pack_Step advances it by one frame and Pack_Finish takes it down. G, g_Scene_Stage and
 * the engine singletons are shared by the whole process, so stages must run one after another.
 */
#include "autoplay/Pack_Play.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "autoplay/Autoplay.h"
#include "board/Board_Codes.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/data/Map_File.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "stage/Scene_Stage.h"
#include "support/Reset_G.h"
#include "support/doubles/Scene_Stage_Calls.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

} // namespace

// File numbers start at 1 and stage indices at 0, so the file numbered 12 is returned as 11.
std::vector<int> Pack_Stages(const std::string& content_root)
{
    std::vector<int> out;
    for (int n = 1; n <= 1000; ++n) {
        std::string path = content_root + "/Images/" + Map_File::File_Name(n, Map_File::MAIN);
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fclose(f);
            out.push_back(n - 1);
        }
    }
    return out;
}

std::vector<int> Pack_Hand_Written(const std::string& stages_dir)
{
    std::vector<int> out;
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(stages_dir, e)) {
        int n = 0, used = 0;
        const std::string name = f.path().filename().string();
        // %n stores how much was read, so the whole name must match: "Stage_12.txt" reads 12 of 12
        // characters, "Stage_12.txt.bak" only 12 of 16. The numbers are returned as written, not
        // lowered by one.
        if (std::sscanf(name.c_str(), "Stage_%d.txt%n", &n, &used) == 1 && used == static_cast<int>(name.size()))
            out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void Pack_Fresh(const std::string& content_root, const std::string& overlay)
{
    Reset_G();
    eng::FileUtils::getInstance()->reset();
    eng::FileUtils::getInstance()->setContentRoot(content_root);
    if (!overlay.empty())
        eng::FileUtils::getInstance()->setOverlayRoot(overlay);
    eng::Clock::instance().setVirtual(true);
    G.Info.Init_Game_Info();
    g_Scene_Stage.Reset();
}

// The caller owns the scene, but G keeps a plain pointer to it, so end it through Pack_Finish.
// Returns null when the stage does not load; the pointer in G is cleared first, as the scene dies
// on return.
std::unique_ptr<Scene_Stage> Pack_Start(int index)
{
    G.Info.Set_Stage_Select(index);
    std::unique_ptr<Scene_Stage> scene(new Scene_Stage());
    G.Cur_Scene_Stage = scene.get();
    Stage* st = scene->Get_Stage();
    if (!st->Load()) {
        G.Cur_Scene_Stage = nullptr;
        return nullptr;
    }
    st->Init_Stage(scene.get());
    scene->onEnter();
    g_Scene_Stage.Moves = g_Scene_Stage.Moves_Shown = G.Info.Get_Map_Target_Moves();
    return scene;
}

// All three calls get the same fixed step, so game time does not depend on the machine's speed.
void Pack_Step(Scene_Stage& scene)
{
    eng::Director::getInstance()->mainLoopStep(DT);
    scene.Get_Stage()->Process(DT);
    g_Scene_Stage.Step(scene, DT);
}

// Accepts a null scene. The scene leaves while G still points to it, and that pointer is cleared
// before the scene is destroyed.
void Pack_Finish(std::unique_ptr<Scene_Stage>& scene)
{
    if (scene && scene->isRunning())
        scene->onExit();
    g_Scene_Stage.Reset();
    G.Cur_Scene_Stage = nullptr;
    scene.reset();
    eng::Director::getInstance()->reset();
}

Pack_Run Pack_Play(const std::string& content_root, int index, unsigned seed, int frame_cap, const std::string& overlay)
{
    Pack_Run run;
    Pack_Fresh(content_root, overlay);
    // the fill draws from the C generator, so the seed fixes the boards
    std::srand(seed);
    const auto t0 = std::chrono::steady_clock::now();
    std::unique_ptr<Scene_Stage> scene = Pack_Start(index);
    if (!scene) {
        run.Stuck = true;
        return run;
    }
    Stage* st = scene->Get_Stage();
    int frames = 0;
    auto step = [&] {
        Pack_Step(*scene);
        ++frames;
    };
    // the scene's opening flight over several areas, then the start banner's
    // end hands out the boosters: none were chosen
    if (st->Get_Area_Count() > 1)
        st->Prev_Area();
    // Opening frames count against the cap too: with a cap of 6000 and 300 spent here, the player
    // gets 5700.
    while (st->Get_State() != STAGE_INTRO && frames < frame_cap)
        step();
    if (st->Get_State() == STAGE_INTRO)
        st->CHK_Booster_AD();
    Autoplay player(*scene, step);
    Autoplay_Result r = player.Play_To_End(frame_cap - frames);
    run.Won = Autoplay::Won(r.Result);
    // A result of 0 means the stage did not end within the cap.
    run.Stuck = r.Result == 0;
    run.Moves_Left = r.Moves_Left;
    run.Turns = r.Moves_Played;
    run.Longest_Resolution = r.Longest_Resolution;
    // Real time, measured with steady_clock although the engine's clock is virtual. It covers
    // loading, opening and play, but not the teardown below.
    run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    Pack_Finish(scene);
    return run;
}
