// kzq_stage_search [--stages LIST] [--jobs N] [--seeds N] [--again] PLAN TUNED
// The difficulty search: every stage of the plan (or of LIST, as "25-99,120")
// that has no result of this plan inside its band in TUNED, or every one with
// --again, is played by the scripted player over SEEDS seeds (20 unless
// given) with the plan's moves, then with more or fewer, halving the gap,
// until its wins land in its band; one too hard with every move it may have
// deals a colour fewer, down to two fewer and never under three. The results go back into TUNED; a stage no number of
// moves brings into its band is named with its figures, and the search fails (the build then refuses it too). Worker
// processes share the stages, every core unless given.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Stage_Check.h"
#include "Tool_Files.h"
#include "autoplay/Pack_Play.h"
#include "autoplay/Pack_Report.h"
#include "autoplay/Pack_Workers.h"
#include "core/data/Content_Tables.h"
#include "core/data/Map_File.h"
#include "stages/Stage_Plan.h"

namespace {

const char* const USAGE = "usage: kzq_stage_search [--stages LIST] [--jobs N] [--seeds N] [--again] PLAN TUNED\n";

struct Search
{
    const Plan_Line* Line = nullptr;
    const Content_Tables* Tables = nullptr;
    std::string Overlay;
    int Seeds = 20;
    std::map<std::pair<int, int>, int> Wins; // by moves and colours

    // The wins of stage n with these moves and colours.
    int Play(int n, int moves, int kinds, std::string& error)
    {
        auto found = Wins.find({moves, kinds});
        if (found != Wins.end())
            return found->second;
        const Stage_Made made = Stage_Generate(*Line, *Tables, n, moves, kinds);
        Map_Stage stage;
        std::string messages;
        char name[32];
        std::snprintf(name, sizeof(name), "Stage_%03d.txt", n);
        if (!Stage_Text_Read(name, n, made.Text, Tables, stage, messages)) {
            error = messages;
            return -1;
        }
        if (Map_File::Save(Overlay + "/Images/", n, stage) != Map_File::KIND_COUNT) {
            error = "cannot write the maps into " + Overlay;
            return -1;
        }
        int wins = 0;
        for (int s = 1; s <= Seeds; ++s)
            wins += Pack_Play(KZQ_CONTENT_DIR, n - 1, static_cast<unsigned>(s), PACK_FRAME_CAP, Overlay).Won;
        Wins[{moves, kinds}] = wins;
        return wins;
    }

    // The moves that bring stage n with these colours into its band, or the nearest tried.
    Stage_Tune Run_Moves(int n, int kinds, std::string& error)
    {
        const Stage_Made plain = Stage_Generate(*Line, *Tables, n);
        const Stage_Band band = Stage_Band_Of(n);
        Stage_Tune t;
        t.Key = plain.Key;
        t.Seeds = Seeds;
        t.Kinds = kinds == plain.Plan_Kinds ? 0 : kinds;
        auto too_hard = [&](int wins) { return wins * 100 < band.Least * Seeds; };
        auto settle = [&](int moves, int wins) {
            t.Moves = moves;
            t.Wins = wins;
            return t;
        };
        const int first = Play(n, plain.Plan_Moves, kinds, error);
        if (first < 0 || band.Holds(first, Seeds))
            return settle(plain.Plan_Moves, first);
        // the far end of the way it must go, then halve the gap between a
        // number of moves that is too hard and one that is not
        int hard = plain.Plan_Moves, easy = plain.Plan_Moves;
        int easy_wins = first;
        if (too_hard(first)) {
            easy = plain.Moves_Most;
            easy_wins = Play(n, easy, kinds, error);
            if (easy_wins < 0 || too_hard(easy_wins))
                return settle(easy, easy_wins);
        } else {
            hard = plain.Moves_Least;
            const int hard_wins = Play(n, hard, kinds, error);
            if (hard_wins < 0 || band.Holds(hard_wins, Seeds) || !too_hard(hard_wins))
                return settle(hard, hard_wins);
        }
        while (easy - hard > 1) {
            const int mid = (hard + easy) / 2;
            const int w = Play(n, mid, kinds, error);
            if (w < 0 || band.Holds(w, Seeds))
                return settle(mid, w);
            if (too_hard(w)) {
                hard = mid;
            } else {
                easy = mid;
                easy_wins = w;
            }
        }
        // one move tips it from too hard to too easy: the easier of the two,
        // which the build then refuses with its figures
        return settle(easy, easy_wins);
    }

    // The plan's colours first; a stage too hard with every move it may have
    // deals one colour fewer, down to three.
    Stage_Tune Run(int n, std::string& error)
    {
        Wins.clear();
        const int plan_kinds = Stage_Generate(*Line, *Tables, n).Plan_Kinds;
        const Stage_Band band = Stage_Band_Of(n);
        Stage_Tune t;
        for (int kinds = plan_kinds; kinds >= 3 && kinds >= plan_kinds - 2; --kinds) {
            t = Run_Moves(n, kinds, error);
            if (!error.empty() || t.Wins * 100 >= band.Least * Seeds)
                break;
        }
        return t;
    }
};

std::string Tune_Line(int n, const Stage_Tune& t)
{
    char line[64];
    std::snprintf(line, sizeof(line), "%d %d %u %d %d %d", n, t.Moves, t.Key, t.Wins, t.Seeds, t.Kinds);
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    std::string list;
    int jobs = 0, seeds = 20;
    bool again = false;
    int k = 1;
    for (; k < argc && std::strncmp(argv[k], "--", 2) == 0; ++k) {
        const bool more = k + 1 < argc;
        if (std::strcmp(argv[k], "--stages") == 0 && more)
            list = argv[++k];
        else if (std::strcmp(argv[k], "--jobs") == 0 && more && Pack_Report_Seeds(argv[k + 1], jobs))
            ++k;
        else if (std::strcmp(argv[k], "--seeds") == 0 && more && Pack_Report_Seeds(argv[k + 1], seeds))
            ++k;
        else if (std::strcmp(argv[k], "--again") == 0)
            again = true;
        else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (argc - k != 2) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const std::string plan_file = argv[k], tuned_file = argv[k + 1];
    Content_Tables tables;
    std::string plan_text, tuned_text, error;
    if (!Tool_Read_Tables(KZQ_TABLES_DIR, tables, error) || !Tool_Read_File(error = plan_file, plan_text)) {
        std::fprintf(stderr, "kzq_stage_search: cannot read %s\n", error.c_str());
        return 1;
    }
    Stage_Plan plan;
    Stage_Tuning tuning;
    if (!Stage_Plan_Read(plan_file, plan_text, tables, plan, error) ||
        (Tool_Read_File(tuned_file, tuned_text) && !Stage_Tuning_Read(tuned_file, tuned_text, tuning, error))) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // the hand-written stages take their numbers
    const std::vector<int> hand_written = Pack_Hand_Written(KZQ_STAGES_DIR);
    const std::set<int> hand(hand_written.begin(), hand_written.end());
    std::vector<int> wanted;
    if (list.empty())
        for (int n = 1; n <= 1000; ++n)
            wanted.push_back(n);
    else if (!Pack_Stage_List(list, wanted, error)) {
        std::fprintf(stderr, "kzq_stage_search: cannot read the stage list at \"%s\"\n", error.c_str());
        return 2;
    }
    std::vector<int> stages;
    for (int n : wanted) {
        const Plan_Line* line = plan.Find(n);
        if (!line || hand.count(n))
            continue;
        auto t = tuning.find(n);
        if (again || t == tuning.end() || t->second.Key != Stage_Generate(*line, tables, n).Key ||
            !Stage_Band_Of(n).Holds(t->second.Wins, t->second.Seeds))
            stages.push_back(n);
    }
    if (jobs == 0)
        jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    jobs = std::max(1, std::min(jobs, static_cast<int>(stages.size())));
    std::fprintf(stderr, "kzq_stage_search: %zu stages over %d seeds, %d workers\n", stages.size(), seeds, jobs);
    // each worker writes its maps into an overlay folder of its own
    std::string overlay;
    Search search;
    search.Tables = &tables;
    search.Seeds = seeds;
    std::string text;
    const bool ok = Pack_Workers(
        jobs, stages.size(),
        [&](size_t i, std::string& line) {
            if (overlay.empty()) {
                char dir[] = "/tmp/kzq_stage_search_XXXXXX";
                if (!mkdtemp(dir))
                    return false;
                overlay = dir;
                std::filesystem::create_directories(overlay + "/Images");
                search.Overlay = overlay;
            }
            const int n = stages[i];
            search.Line = plan.Find(n);
            std::string fault;
            const Stage_Tune t = search.Run(n, fault);
            if (!fault.empty()) {
                std::fprintf(stderr, "stage %d: %s\n", n, fault.c_str());
                return false;
            }
            line = Tune_Line(n, t);
            return true;
        },
        [&] {
            if (!overlay.empty())
                std::filesystem::remove_all(overlay);
        },
        text);
    std::stringstream in(text);
    std::string line;
    int outside = 0;
    while (std::getline(in, line)) {
        int n = 0;
        Stage_Tune t;
        unsigned key = 0;
        if (std::sscanf(line.c_str(), "%d %d %u %d %d %d", &n, &t.Moves, &key, &t.Wins, &t.Seeds, &t.Kinds) != 6)
            continue;
        t.Key = key;
        tuning[n] = t;
        const Stage_Band band = Stage_Band_Of(n);
        if (!band.Holds(t.Wins, t.Seeds)) {
            std::fprintf(stderr, "stage %d: %d/%d wins with %d moves and %d colours, outside its band of %d-%d %%\n", n,
                         t.Wins, t.Seeds, t.Moves,
                         t.Kinds ? t.Kinds : Stage_Generate(*plan.Find(n), tables, n).Plan_Kinds, band.Least,
                         band.Most);
            ++outside;
        }
    }
    std::ofstream out(tuned_file, std::ios::binary);
    out << Stage_Tuning_Text(tuning);
    if (!out) {
        std::fprintf(stderr, "kzq_stage_search: cannot write %s\n", tuned_file.c_str());
        return 1;
    }
    std::fprintf(stderr, "kzq_stage_search: %zu searched, %d outside their band\n", stages.size(), outside);
    return ok && outside == 0 ? 0 : 1;
}
