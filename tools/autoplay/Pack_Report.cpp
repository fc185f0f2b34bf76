#include "autoplay/Pack_Report.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

double Median(std::vector<int> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace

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
    row.Turns = std::max(0.0, Median(turns));
    return row;
}

std::string Pack_Report_Text(const std::vector<Pack_Row>& rows)
{
    std::string out = "stage   wins  moves left  turns  longest resolution (frames)\n";
    char line[128];
    for (const Pack_Row& r : rows) {
        char left[16] = "-";
        if (r.Moves_Left >= 0)
            std::snprintf(left, sizeof(left), "%.1f", r.Moves_Left);
        std::snprintf(line, sizeof(line), "  %03d  %2d/%-2d  %10s  %5.1f  %5d", r.Stage, r.Wins, r.Seeds, left, r.Turns,
                      r.Longest);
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
    if (*end != '\0' || errno != 0 || v < 1 || v > 100000)
        return false;
    seeds = static_cast<int>(v);
    return true;
}
