// The content pack played as the pack report plays it: every stage from its
// start, without boosters, over a few seeds of the C generator.
#include <gtest/gtest.h>

#include <map>

#include "Board_Fixture.h"
#include "Hand_Written.h"
#include "autoplay/Pack_Play.h"

namespace {

class Pack_Play_Run : public Board_Fixture
{
};

} // namespace

TEST_F(Pack_Play_Run, EveryStageEndsWithinTheFrameCapAndTheMendedStagesAreWon)
{
    // the hand-written stages: the gate (kzq_pack_report --gate) plays the plan's
    std::vector<int> stages = Hand_Written_Stages();
    ASSERT_GE(stages.size(), 20u);
    std::map<int, int> wins;
    for (int index : stages)
        for (unsigned seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE("stage " + std::to_string(index + 1) + " seed " + std::to_string(seed));
            Pack_Run r = Pack_Play(KZQ_TEST_CONTENT_DIR, index, seed);
            EXPECT_FALSE(r.Stuck);
            EXPECT_GT(r.Turns, 0);
            EXPECT_GT(r.Longest_Resolution, 0);
            wins[index + 1] += r.Won;
        }
    // these three asked for a colour they never dealt
    for (int stage : {1, 8, 17})
        EXPECT_GE(wins[stage], 1) << "stage " << stage;
}
