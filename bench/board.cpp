// The board simulation speed: whole plain stages played by the scripted player,
// and the cost of one Stage::Process on a busy board.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Pack_Play.h"
#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

// The hand-written stages of the pack with one area and nothing but blocks on it.
std::vector<int> Plain_Stages()
{
    std::vector<int> out;
    Pack_Fresh(KZQ_CONTENT_DIR);
    for (int number : Pack_Hand_Written(KZQ_STAGES_DIR)) {
        const int n = number - 1;
        DATA_AREA holder;
        if (!G.Info.Map_Load(n, holder))
            continue;
        if (holder.Count != 1 || holder.Info[0].Monster_Total > 0 || holder.Info[0].Object_Total > 0)
            continue;
        out.push_back(n);
    }
    return out;
}

std::unique_ptr<Scene_Stage> Start(int stage)
{
    Pack_Fresh(KZQ_CONTENT_DIR);
    std::unique_ptr<Scene_Stage> scene = Pack_Start(stage);
    if (scene)
        scene->Get_Stage()->Set_State(STAGE_PLAY);
    return scene;
}

void BM_PlayPlainStages(benchmark::State& state)
{
    std::vector<int> stages = Plain_Stages();
    int64_t frames = 0, turns = 0;
    for (auto _ : state) {
        for (int n : stages) {
            std::srand(static_cast<unsigned>(n + 1));
            std::unique_ptr<Scene_Stage> scene = Start(n);
            if (!scene)
                continue;
            Autoplay player(*scene, [&scene] { Pack_Step(*scene); });
            Autoplay_Result r = player.Play(60);
            frames += r.Frames;
            turns += r.Moves_Played;
            Pack_Finish(scene);
        }
    }
    state.counters["stages"] = static_cast<double>(stages.size());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayPlainStages)->Unit(benchmark::kMillisecond)->Iterations(1);

// One frame of the board while a turn resolves: blocks falling and refilling.
void BM_ProcessBusyBoard(benchmark::State& state)
{
    std::vector<int> stages = Plain_Stages();
    if (stages.empty()) {
        state.SkipWithError("no plain stage in the content pack");
        return;
    }
    std::srand(3);
    std::unique_ptr<Scene_Stage> scene = Start(stages[0]);
    Stage* st = scene->Get_Stage();
    for (auto _ : state) {
        state.PauseTiming();
        // knock out the lower half so the next frames are busy
        Area* a = st->Get_Area();
        for (int i = 0; i < 40; ++i)
            if (Slot* s = a->Get_Slot_Index(i, false))
                if (CBlock* b = s->Get_Block())
                    if (b->Get_State() == BLOCK_REST && b->Get_Kind() <= 6)
                        b->Set_State(BLOCK_FREE);
        state.ResumeTiming();
        for (int f = 0; f < 30; ++f)
            st->Process(DT);
    }
    state.SetItemsProcessed(state.iterations() * 30);
    Pack_Finish(scene);
}
BENCHMARK(BM_ProcessBusyBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
