/*
 * Turns a stage's runs into one row, carries rows between processes as text, and prints them as a
 * table, a chapter summary or gate faults. Pack_Row_Of fills in what the runs tell and leaves the
 * speeds and the seconds at their defaults for the caller. Pack_Kzq gets its figures by running
 * the program through a shell and searching what it printed. A negative median of moves left or
 * kzq speed means there is no figure, and the table shows "-".
 */
#include "autoplay/Pack_Report.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

// Sorts its own copy. An even count gives the mean of the middle two, so 3 and 4 give 3.5; no
// values give -1.
double Median(std::vector<int> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Runs kzq headless on a script from a new empty data folder; what it
// printed on both streams, and whether it exited 0.
bool Run_Kzq(const std::string& kzq, const std::string& content_root, const std::string& script, int stage,
             std::string& out)
{
    // mkdtemp writes the folder's name over the X's, so this has to be a writable array.
    char dir[] = "/tmp/kzq_pack_report_XXXXXX";
    if (!mkdtemp(dir))
        return false;
    // every part is ours: the paths of the build, a folder just made, a number
    std::string cmd = "'" + kzq + "' --headless --verbose --content '" + content_root + "' --data " + dir +
                      " --stage " + std::to_string(stage) + " --seed 1 --script '" + script + "' 2>&1";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return false;
    char buf[1024];
    out.clear();
    // Read to the end before pclose, which waits for the program: one blocked on a full pipe would
    // not exit.
    while (std::fgets(buf, sizeof(buf), p))
        out += buf;
    int rc = pclose(p);
    std::string rm = std::string("rm -rf ") + dir;
    if (std::system(rm.c_str()) != 0)
        std::fprintf(stderr, "kzq_pack_report: cannot remove %s\n", dir);
    return rc == 0;
}

} // namespace

bool Pack_Kzq_Read(const std::string& output, Kzq_Run& run)
{
    size_t at = output.find("autoplay: stage ");
    size_t turns = at == std::string::npos ? at : output.find(", turns ", at);
    size_t wall = output.find(" s of wall time");
    // Searched backwards from the wall-time words, to take the nearest " turns in " before them.
    // The offsets 8 and 10 below are the lengths of the two markers, so atoi and atof start right
    // on the numbers.
    size_t in = wall == std::string::npos ? wall : output.rfind(" turns in ", wall);
    if (turns == std::string::npos || in == std::string::npos)
        return false;
    run.Turns = std::atoi(output.c_str() + turns + 8);
    run.Seconds = std::atof(output.c_str() + in + 10);
    return true;
}

Kzq_Run Pack_Kzq(const std::string& kzq, const std::string& content_root, const std::string& script, int stage)
{
    Kzq_Run run;
    std::string out;
    // The output is read only after an exit status of 0, and zero seconds count as a failure
    // because the caller divides the turns by them.
    run.Ok = Run_Kzq(kzq, content_root, script, stage, out) && Pack_Kzq_Read(out, run) && run.Seconds > 0;
    return run;
}

Pack_Row Pack_Row_Of(int stage, const std::vector<Pack_Run>& runs)
{
    Pack_Row row;
    row.Stage = stage;
    row.Seeds = static_cast<int>(runs.size());
    std::vector<int> left, turns;
    for (const Pack_Run& r : runs) {
        row.Wins += r.Won;
        row.Stuck += r.Stuck;
        if (r.Won)
            left.push_back(r.Moves_Left);
        turns.push_back(r.Turns);
        row.Longest = std::max(row.Longest, r.Longest_Resolution);
    }
    row.Moves_Left = Median(left);
    // Without runs the median is -1, which is no count of turns, so it becomes 0.
    row.Turns = std::max(0.0, Median(turns));
    return row;
}

std::string Pack_Report_Text(const std::vector<Pack_Row>& rows)
{
    std::string out = "stage   wins  moves left  turns  longest resolution (frames)  board turns/s  kzq turns/s\n";
    char line[160];
    for (const Pack_Row& r : rows) {
        char left[16] = "-";
        if (r.Moves_Left >= 0)
            std::snprintf(left, sizeof(left), "%.1f", r.Moves_Left);
        char kzq[16] = "-";
        if (r.Kzq_Turns_Per_Second >= 0)
            std::snprintf(kzq, sizeof(kzq), "%.0f", r.Kzq_Turns_Per_Second);
        std::snprintf(line, sizeof(line), "  %03d  %2d/%-2d  %10s  %5.1f  %5d  %26.0f  %11s", r.Stage, r.Wins, r.Seeds,
                      left, r.Turns, r.Longest, r.Board_Turns_Per_Second, kzq);
        out += line;
        if (r.Stuck > 0) {
            std::snprintf(line, sizeof(line), "  stuck in %d of %d", r.Stuck, r.Seeds);
            out += line;
        }
        out += "\n";
    }
    return out;
}

bool Pack_Report_Seeds(const char* text, int& seeds)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // "20x" is refused by its leftover text and an overflow by errno. As 0 is refused too, the
    // command line can use 0 for "not given".
    if (*end != '\0' || errno != 0 || v < 1 || v > 100000)
        return false;
    seeds = static_cast<int>(v);
    return true;
}

bool Pack_Stage_List(const std::string& text, std::vector<int>& stages, std::string& bad)
{
    std::stringstream in(text);
    std::string part;
    stages.clear();
    while (std::getline(in, part, ',')) {
        int from = 0, to = 0, used = 0;
        // %n stores how many characters were read and does not count in the result, so "1-24"
        // gives 2 with used at 4. For "7" the single-number form below sets both ends to 7.
        const bool range = std::sscanf(part.c_str(), "%d-%d%n", &from, &to, &used) == 2;
        if (!range && std::sscanf(part.c_str(), "%d%n", &from, &used) == 1)
            to = from;
        // A used count short of the part means leftover text, as in "5x". An empty part leaves
        // from at 0 and is refused as well.
        if (used != static_cast<int>(part.size()) || from < 1 || to > 1000 || from > to) {
            bad = part;
            return false;
        }
        for (int n = from; n <= to; ++n)
            stages.push_back(n);
    }
    if (stages.empty())
        bad = text;
    return !stages.empty();
}

std::string Pack_Row_Line(const Pack_Row& r)
{
    char line[200];
    // Seventeen significant digits bring a double back exactly. The fields and their order must
    // match the sscanf in Pack_Row_Lines.
    std::snprintf(line, sizeof(line), "%d %d %d %d %.17g %.17g %d %.17g %.17g %.17g", r.Stage, r.Seeds, r.Wins, r.Stuck,
                  r.Moves_Left, r.Turns, r.Longest, r.Board_Turns_Per_Second, r.Kzq_Turns_Per_Second, r.Seconds);
    return line;
}

bool Pack_Row_Lines(const std::string& text, std::vector<Pack_Row>& rows)
{
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        Pack_Row r;
        if (std::sscanf(line.c_str(), "%d %d %d %d %lf %lf %d %lf %lf %lf", &r.Stage, &r.Seeds, &r.Wins, &r.Stuck,
                        &r.Moves_Left, &r.Turns, &r.Longest, &r.Board_Turns_Per_Second, &r.Kzq_Turns_Per_Second,
                        &r.Seconds) != 10)
            return false;
        rows.push_back(r);
    }
    return true;
}

std::vector<Pack_Row> Pack_Rows_In_Order(std::vector<Pack_Row> rows)
{
    // Rows arrive worker by worker: with two workers, jobs 0, 2 and 4 come before 1 and 3.
    std::stable_sort(rows.begin(), rows.end(), [](const Pack_Row& a, const Pack_Row& b) { return a.Stage < b.Stage; });
    return rows;
}

int Pack_Chapter(int stage)
{
    // Stage 100 gives 99 / 100 = 0 and 101 gives 1; anything above 1000 stays in chapter 9.
    return stage < 1 ? 0 : std::min(9, (stage - 1) / 100);
}

namespace {

// The q-th quartile (0-4) of sorted values, by the nearest rank.
double Quartile(const std::vector<double>& v, int q)
{
    size_t i = (v.size() - 1) * static_cast<size_t>(q) / 4;
    return v[i];
}

} // namespace

std::string Pack_Summary_Text(const std::vector<Pack_Row>& rows)
{
    std::string out = "chapter  stages   win rate: least  25 %  median  75 %  most\n";
    char line[160];
    for (int c = 0; c <= 9; ++c) {
        std::vector<double> rates;
        for (const Pack_Row& r : rows)
            if (Pack_Chapter(r.Stage) == c && r.Seeds > 0)
                rates.push_back(100.0 * r.Wins / r.Seeds);
        if (rates.empty())
            continue;
        // Quartile picks by index, so it needs sorted rates and at least one of them. With ten
        // rates the 25 % figure is index 9 * 1 / 4 = 2, the third lowest.
        std::sort(rates.begin(), rates.end());
        std::snprintf(line, sizeof(line), "  %d      %4zu  %15.0f %5.0f %7.0f %5.0f %5.0f\n", c, rates.size(),
                      Quartile(rates, 0), Quartile(rates, 1), Quartile(rates, 2), Quartile(rates, 3),
                      Quartile(rates, 4));
        out += line;
    }
    const Pack_Row* slowest = nullptr;
    for (const Pack_Row& r : rows)
        if (!slowest || r.Seconds > slowest->Seconds)
            slowest = &r;
    if (slowest) {
        std::snprintf(line, sizeof(line), "slowest stage: %d, %.1f s over its %d runs\n", slowest->Stage,
                      slowest->Seconds, slowest->Seeds);
        out += line;
    }
    return out;
}

std::vector<int> Pack_Gate_Stages(const std::vector<int>& hand_written, const std::vector<int>& tutorial)
{
    // The set both sorts and drops repeats, so a hand-written stage 10 is not played twice.
    std::set<int> all(hand_written.begin(), hand_written.end());
    all.insert(tutorial.begin(), tutorial.end());
    for (int n = 10; n <= 1000; n += 10)
        all.insert(n);
    return std::vector<int>(all.begin(), all.end());
}

std::string Pack_Gate_Faults(const std::vector<Pack_Row>& rows, int least)
{
    std::string out;
    for (const Pack_Row& r : rows)
        if (r.Wins < least)
            out += "gate: stage " + std::to_string(r.Stage) + " won " + std::to_string(r.Wins) + " of " +
                   std::to_string(r.Seeds) + ", fewer than " + std::to_string(least) + "\n";
    return out;
}
