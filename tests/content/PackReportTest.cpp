// The pack report's parts that are not play: the stage list it is given, its
// summary by chapter, and the gate's stages and verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/Pack_Report.h"

namespace {

// The defaults make one win worth 5 %: `Row(1, 2)` is 2 of 20, a rate of 10 %. Only the
// slowest-stage line looks at seconds, so most rows leave them at 1.
Pack_Row Row(int stage, int wins, int seeds = 20, double seconds = 1)
{
    Pack_Row r;
    r.Stage = stage;
    r.Wins = wins;
    r.Seeds = seeds;
    r.Seconds = seconds;
    return r;
}

} // namespace

TEST(Pack_Report, AStageListReadsRangesAndNumbersOfOneToAThousand)
{
    struct Case
    {
        const char* text;
        std::vector<int> stages;
        const char* bad; // "" when it reads
    } cases[] = {
        {"1-3,501", {1, 2, 3, 501}, ""},
        {"1000", {1000}, ""},
        {"7,7", {7, 7}, ""},
        {"0-3", {}, "0-3"},
        {"5-2", {}, "5-2"},
        {"999-1001", {}, "999-1001"},
        {"1,x", {}, "x"},
        {"3-", {}, "3-"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> stages;
        std::string bad;
        // An empty `stages` in a case stands for a refusal, so the expected result comes from the
        // list and needs no flag of its own. After a refusal only `bad` is compared, not what is
        // left in `stages`.
        EXPECT_EQ(Pack_Stage_List(c.text, stages, bad), !c.stages.empty());
        if (!c.stages.empty())
            EXPECT_EQ(stages, c.stages);
        else
            EXPECT_EQ(bad, c.bad);
    }
}

TEST(Pack_Report, TheSummaryGivesEachChaptersQuartilesAndTheSlowestStage)
{
    // chapter 0 wins 10, 20, 50, 80, 100 %; era 5 (501-600) one stage; 1000 is era 9
    const std::vector<Pack_Row> rows = {Row(1, 2),   Row(2, 4),    Row(50, 10), Row(99, 16), Row(100, 20, 20, 9.5),
                                        Row(501, 5), Row(1000, 20)};
    // With five rates in order, the 25 % column is the second (20), the median the third and the
    // 75 % column the fourth (80). A chapter of one stage repeats its rate in every column. Stage
    // 100 still belongs to chapter 0, as 1000 does to 9.
    EXPECT_EQ(Pack_Summary_Text(rows), "chapter  stages   win rate: least  25 %  median  75 %  most\n"
                                       "  0         5               10    20      50    80   100\n"
                                       "  5         1               25    25      25    25    25\n"
                                       "  9         1              100   100     100   100   100\n"
                                       "slowest stage: 100, 9.5 s over its 20 runs\n");
}

TEST(Pack_Report, TheGatePlaysEveryTenthHandWrittenAndTutorialStageAndNamesThoseWonTooSeldom)
{
    const std::vector<int> gate = Pack_Gate_Stages({1, 2, 501, 20}, {1, 6, 100});
    // Of the stages handed in, 20 and 100 are tenths already and 1 stands in both lists, so only
    // four join the hundred: duplicates are dropped.
    ASSERT_EQ(gate.size(), 104u); // the hundred tenths, and 1, 2, 6, 501
    EXPECT_EQ(std::vector<int>(gate.begin(), gate.begin() + 5), (std::vector<int>{1, 2, 6, 10, 20}));
    EXPECT_EQ(gate.back(), 1000);
    // The least number of wins is itself enough: stage 8 with exactly 2 is not named.
    EXPECT_EQ(Pack_Gate_Faults({Row(7, 1, 10), Row(8, 2, 10), Row(9, 0, 10)}, 2),
              "gate: stage 7 won 1 of 10, fewer than 2\ngate: stage 9 won 0 of 10, fewer than 2\n");
    EXPECT_EQ(Pack_Gate_Faults({Row(8, 2, 10)}, 2), "");
}
