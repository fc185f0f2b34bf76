#include <gtest/gtest.h>

#include <set>

#include "stage/Stage_Goal.h"

// The board asks for goal entries by area and by goal slot, so the index can
// come from a map: only 0-2 name an entry, anything else is "no entry".
TEST(StageGoal, GoalEntriesExistOnlyForTheThreeSlots)
{
    Stage_Goal goal;
    std::set<Stage_Goal::Target*> entries;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(goal.Get_TARGET_TEXT(i), nullptr) << i;
        entries.insert(goal.Get_TARGET_TEXT(i));
    }
    EXPECT_EQ(entries.size(), 3u);
    for (int i : {-1, 3, 4, 5, 255, -2147483647 - 1})
        EXPECT_EQ(goal.Get_TARGET_TEXT(i), nullptr) << i;
}
