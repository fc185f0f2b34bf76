// kzq_pack_report [SEEDS]: every stage of the built pack played by the
// scripted player over SEEDS seeds (20 unless given), one row a stage.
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
        for (int s = 1; s <= seeds; ++s)
            runs.push_back(Pack_Play(KZQ_CONTENT_DIR, index, static_cast<unsigned>(s)));
        rows.push_back(Pack_Row_Of(index + 1, runs));
    }
    std::printf(
        "pack report: %zu stages, %d seeds each; the board with the stage double, moves left over the won runs\n",
        stages.size(), seeds);
    std::fputs(Pack_Report_Text(rows).c_str(), stdout);
    return 0;
}
