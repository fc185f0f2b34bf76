// kzq_stage_plan: the stages of the plan as descriptions.
//   kzq_stage_plan write --tables DIR PLAN TUNED OUT_DIR/ [Stage_NNN.txt...]
//       Stage_NNN.txt into OUT_DIR for every stage number the plan covers
//       and no hand-written description (the files given) takes, each with
//       the moves its difficulty search recorded. A plan that does not read,
//       or a stage without a search result of this plan or outside its band,
//       stops it naming them, and nothing is written.
//   kzq_stage_plan show --tables DIR PLAN [--tuned TUNED] N
//       stage N's description: the plan's moves, or with TUNED the recorded ones.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Tool_Files.h"
#include "core/data/Content_Tables.h"
#include "stages/Stage_Plan.h"

namespace {

const char* const USAGE = "usage: kzq_stage_plan write --tables DIR PLAN TUNED OUT_DIR/ [Stage_NNN.txt...]\n"
                          "       kzq_stage_plan show --tables DIR PLAN [--tuned TUNED] N\n";

bool Read_Or_Say(const std::string& path, std::string& text)
{
    if (Tool_Read_File(path, text))
        return true;
    std::fprintf(stderr, "kzq_stage_plan: cannot read %s\n", path.c_str());
    return false;
}

bool Read_Tables(const std::string& dir, Content_Tables& tables)
{
    std::string unread;
    if (Tool_Read_Tables(dir, tables, unread))
        return true;
    std::fprintf(stderr, "kzq_stage_plan: cannot read %s\n", unread.c_str());
    return false;
}

bool Read_Plan(const std::string& path, const Content_Tables& tables, Stage_Plan& plan)
{
    std::string text, error;
    if (!Read_Or_Say(path, text))
        return false;
    if (!Stage_Plan_Read(path, text, tables, plan, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

bool Read_Tuning(const std::string& path, Stage_Tuning& tuning)
{
    std::string text, error;
    if (!Read_Or_Say(path, text))
        return false;
    if (!Stage_Tuning_Read(path, text, tuning, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

// The stage number of a hand-written description's name, -1 when it is none.
int Hand_Number(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    int n = 0, used = 0;
    if (std::sscanf(name.c_str(), "Stage_%d.txt%n", &n, &used) != 1 || used != static_cast<int>(name.size()))
        return -1;
    return n;
}

int Write(int argc, char** argv)
{
    if (argc < 8 || std::strcmp(argv[2], "--tables") != 0) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    Content_Tables tables;
    Stage_Plan plan;
    Stage_Tuning tuning;
    if (!Read_Tables(argv[3], tables) || !Read_Plan(argv[4], tables, plan) || !Read_Tuning(argv[5], tuning))
        return 1;
    std::string dir = argv[6];
    if (dir.back() != '/')
        dir += '/';
    std::set<int> hand;
    for (int k = 7; k < argc; ++k)
        hand.insert(Hand_Number(argv[k]));
    std::vector<std::pair<int, std::string>> made;
    std::string faults;
    for (int n = 1; n <= 1000; ++n) {
        const Plan_Line* line = plan.Find(n);
        if (!line || hand.count(n))
            continue;
        std::string text, error;
        if (Stage_Tuned(*line, tables, tuning, n, text, error))
            made.emplace_back(n, text);
        else
            faults += std::string(argv[4]) + ": " + error + "\n";
    }
    if (!faults.empty()) {
        std::fputs(faults.c_str(), stderr);
        return 1;
    }
    for (const auto& [n, text] : made) {
        char name[32];
        std::snprintf(name, sizeof(name), "Stage_%03d.txt", n);
        std::ofstream out(dir + name, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "kzq_stage_plan: cannot write %s%s\n", dir.c_str(), name);
            return 1;
        }
    }
    return 0;
}

int Show(int argc, char** argv)
{
    if (argc < 6 || std::strcmp(argv[2], "--tables") != 0) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const bool tuned = argc == 8 && std::strcmp(argv[5], "--tuned") == 0;
    if (argc != 6 && !tuned) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const int n = std::atoi(argv[argc - 1]);
    Content_Tables tables;
    Stage_Plan plan;
    if (!Read_Tables(argv[3], tables) || !Read_Plan(argv[4], tables, plan))
        return 1;
    const Plan_Line* line = plan.Find(n);
    if (!line) {
        std::fprintf(stderr, "kzq_stage_plan: the plan has no line for stage %s\n", argv[argc - 1]);
        return 1;
    }
    std::string text = Stage_Generate(*line, tables, n).Text;
    if (tuned) {
        Stage_Tuning tuning;
        std::string error;
        if (!Read_Tuning(argv[6], tuning))
            return 1;
        if (!Stage_Tuned(*line, tables, tuning, n, text, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "write") == 0)
        return Write(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "show") == 0)
        return Show(argc, argv);
    std::fputs(USAGE, stderr);
    return 2;
}
