#pragma once
// The pack's hand-written stages (tools/stages/Stage_NNN.txt) by index, 0 for
// Map_001: the board tests that play the pack play these; the pack gate plays
// the plan's.
#include <string>
#include <vector>

#include "autoplay/Pack_Play.h"

inline std::vector<int> Hand_Written_Stages()
{
    std::vector<int> out;
    for (int n : Pack_Hand_Written(std::string(KZQ_SOURCE_DIR) + "/tools/stages"))
        out.push_back(n - 1);
    return out;
}
