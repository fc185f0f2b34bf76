// kzq_pack_report [SEEDS]: every stage of the built pack played by the
// scripted player over SEEDS seeds (20 unless given), one row a stage, with
// the board's turns a second beside those of kzq playing the real scene on
// the autoplay script (seed 1).
#include <cstdio>
#include <vector>

#include "autoplay/Pack_Report.h"

int main(int argc, char** argv)
{
    int seeds = 20;
    if (argc > 2 || (argc == 2 && !Pack_Report_Seeds(argv[1], seeds))) {
        std::fprintf(stderr, "usage: kzq_pack_report [SEEDS]   SEEDS a whole number from 1 up, 20 unless given\n");
        return 2;
    }
    std::vector<int> stages = Pack_Stages(KZQ_CONTENT_DIR);
    if (stages.empty()) {
        std::fprintf(stderr, "kzq_pack_report: no stage map in %s/Images\n", KZQ_CONTENT_DIR);
        return 1;
    }
    std::vector<Pack_Row> rows;
    for (int index : stages) {
        std::vector<Pack_Run> runs;
        int turns = 0;
        double board = 0;
        for (int s = 1; s <= seeds; ++s) {
            runs.push_back(Pack_Play(KZQ_CONTENT_DIR, index, static_cast<unsigned>(s)));
            turns += runs.back().Turns;
            board += runs.back().Seconds;
        }
        rows.push_back(Pack_Row_Of(index + 1, runs));
        rows.back().Board_Turns_Per_Second = board > 0 ? turns / board : 0;
        Kzq_Run kzq = Pack_Kzq(KZQ_PROGRAM, KZQ_CONTENT_DIR, KZQ_AUTOPLAY_SCRIPT, index + 1);
        if (kzq.Ok)
            rows.back().Kzq_Turns_Per_Second = kzq.Turns / kzq.Seconds;
        else
            std::fprintf(stderr, "kzq_pack_report: kzq did not play stage %d to its end\n", index + 1);
    }
    std::printf(
        "pack report: %zu stages, %d seeds each; the board with the stage double, moves left over the won runs;\n"
        "kzq: the real scene on %s, seed 1\n",
        stages.size(), seeds, KZQ_AUTOPLAY_SCRIPT);
    std::fputs(Pack_Report_Text(rows).c_str(), stdout);
    return 0;
}
