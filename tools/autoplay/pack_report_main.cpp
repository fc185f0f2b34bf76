// kzq_pack_report [SEEDS] [--stages LIST | --gate] [--jobs N] [--no-kzq] [--plot FILE.png]
// Every stage of the built pack (or those of LIST, as "1-24,501") played by
// the scripted player over SEEDS seeds (20 unless given), one row a stage,
// with the board's turns a second beside those of kzq playing the real scene
// on the autoplay script (seed 1; --no-kzq leaves it out). The stages are
// shared among N worker processes (every core unless given); the summary
// gives the win-rate quartiles by chapter, the slowest stage and the wall
// time, and --plot draws win rate and median moves left by stage number.
// --gate plays the stages of the pack gate (every tenth, every hand-written
// and every tutorial stage) over 10 seeds unless given, and fails naming
// each stage won on fewer than a fifth of them.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "autoplay/Pack_Plot.h"
#include "autoplay/Pack_Report.h"
#include "autoplay/Pack_Workers.h"
#include "stage/SS_Tutorial.h"

namespace {

const char* const USAGE =
    "usage: kzq_pack_report [SEEDS] [--stages LIST | --gate] [--jobs N] [--no-kzq] [--plot FILE.png]\n"
    "  SEEDS a whole number from 1 up, 20 unless given; LIST as 1-24,501\n";

struct Options
{
    int Seeds = 0;
    int Jobs = 0;
    bool Kzq = true;
    bool Gate = false;
    std::string Stages, Plot;
};

bool Read_Options(int argc, char** argv, Options& o)
{
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        const bool more = k + 1 < argc;
        if (a == "--stages" && more)
            o.Stages = argv[++k];
        else if (a == "--jobs" && more) {
            if (!Pack_Report_Seeds(argv[++k], o.Jobs))
                return false;
        } else if (a == "--plot" && more)
            o.Plot = argv[++k];
        else if (a == "--no-kzq")
            o.Kzq = false;
        else if (a == "--gate")
            o.Gate = true;
        else if (a.rfind("--", 0) == 0 || !Pack_Report_Seeds(argv[k], o.Seeds))
            return false;
    }
    if (o.Seeds == 0)
        o.Seeds = o.Gate ? 10 : 20;
    return !(o.Gate && !o.Stages.empty());
}

// The gate's stages: every tenth, the hand-written ones, the tutorial's.
std::string Gate_List()
{
    const std::vector<int> hand = Pack_Hand_Written(KZQ_STAGES_DIR);
    std::vector<int> tutorial;
    const Tutorial_Script& script = Tutorial_Scripts();
    for (size_t i = 0; i < script.Page_Count; ++i)
        tutorial.push_back(script.Pages[i].Stage);
    std::string list;
    for (int n : Pack_Gate_Stages(hand, tutorial))
        list += (list.empty() ? "" : ",") + std::to_string(n);
    return list;
}

// The row of one stage: its runs on the board, and kzq on the real scene.
Pack_Row Play_Row(int index, const Options& o)
{
    std::vector<Pack_Run> runs;
    int turns = 0;
    double board = 0;
    for (int s = 1; s <= o.Seeds; ++s) {
        runs.push_back(Pack_Play(KZQ_CONTENT_DIR, index, static_cast<unsigned>(s)));
        turns += runs.back().Turns;
        board += runs.back().Seconds;
    }
    Pack_Row row = Pack_Row_Of(index + 1, runs);
    row.Seconds = board;
    row.Board_Turns_Per_Second = board > 0 ? turns / board : 0;
    if (o.Kzq) {
        Kzq_Run kzq = Pack_Kzq(KZQ_PROGRAM, KZQ_CONTENT_DIR, KZQ_AUTOPLAY_SCRIPT, index + 1);
        if (kzq.Ok)
            row.Kzq_Turns_Per_Second = kzq.Turns / kzq.Seconds;
        else
            std::fprintf(stderr, "kzq_pack_report: kzq did not play stage %d to its end\n", index + 1);
    }
    return row;
}

// The rows of the stages, played by the workers, in stage order.
bool Play_All(const std::vector<int>& stages, const Options& o, int jobs, std::vector<Pack_Row>& rows)
{
    std::string text;
    const bool ok = Pack_Workers(
        jobs, stages.size(),
        [&](size_t i, std::string& line) {
            line = Pack_Row_Line(Play_Row(stages[i], o));
            return true;
        },
        nullptr, text);
    std::vector<Pack_Row> got;
    if (!Pack_Row_Lines(text, got) || got.size() != stages.size())
        return false;
    rows = Pack_Rows_In_Order(got);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!Read_Options(argc, argv, o)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::vector<int> stages = Pack_Stages(KZQ_CONTENT_DIR);
    if (o.Gate)
        o.Stages = Gate_List();
    if (!o.Stages.empty()) {
        std::vector<int> wanted;
        std::string bad;
        if (!Pack_Stage_List(o.Stages, wanted, bad)) {
            std::fprintf(stderr, "kzq_pack_report: cannot read the stage list at \"%s\"\n%s", bad.c_str(), USAGE);
            return 2;
        }
        std::vector<int> kept;
        for (int n : wanted) {
            bool held = false;
            for (int index : stages)
                held = held || index == n - 1;
            if (!held) {
                std::fprintf(stderr, "kzq_pack_report: stage %d has no map in %s/Images\n", n, KZQ_CONTENT_DIR);
                return 1;
            }
            kept.push_back(n - 1);
        }
        stages = kept;
    }
    if (stages.empty()) {
        std::fprintf(stderr, "kzq_pack_report: no stage map in %s/Images\n", KZQ_CONTENT_DIR);
        return 1;
    }
    int jobs = o.Jobs ? o.Jobs : static_cast<int>(std::thread::hardware_concurrency());
    if (jobs < 1)
        jobs = 1;
    if (jobs > static_cast<int>(stages.size()))
        jobs = static_cast<int>(stages.size());
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<Pack_Row> rows;
    if (!Play_All(stages, o, jobs, rows)) {
        std::fprintf(stderr, "kzq_pack_report: a worker did not finish\n");
        return 1;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("pack report: %zu stages, %d seeds each; the board with the stage double, moves left over the won runs",
                stages.size(), o.Seeds);
    if (o.Kzq)
        std::printf(";\nkzq: the real scene on %s, seed 1", KZQ_AUTOPLAY_SCRIPT);
    std::printf("\n");
    std::fputs(Pack_Report_Text(rows).c_str(), stdout);
    std::fputs(Pack_Summary_Text(rows).c_str(), stdout);
    std::printf("played in %.1f s of wall time by %d workers\n", wall, jobs);
    if (!o.Plot.empty()) {
        std::string error;
        if (!Pack_Plot(rows, o.Plot, error)) {
            std::fprintf(stderr, "kzq_pack_report: %s\n", error.c_str());
            return 1;
        }
        std::printf("plot: %s\n", o.Plot.c_str());
    }
    if (o.Gate) {
        // a fifth of the seeds, rounded up: 2 of 10
        const std::string faults = Pack_Gate_Faults(rows, (o.Seeds + 4) / 5);
        std::fputs(faults.c_str(), stdout);
        return faults.empty() ? 0 : 1;
    }
    return 0;
}
