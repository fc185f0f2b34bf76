#pragma once
// Whether every goal of a stage can be met from the stage's own map: its type
// is one the board counts, a colour goal asks for a colour the stage deals or
// holds, and a goal of things that stand on the map (slates, grails, crowns,
// objects, monsters, stones and the rest) asks for no more of them than the
// map holds in play.
#include <string>
#include <vector>

#include "core/data/Map_File.h"

class Content_Tables;

struct Stage_Fault
{
    int Goal = 0; // 0-2
    int Type = 0;
    int Count = 0;
    std::string What; // what is missing, as "crowns: the map holds 2"
};

// The faults of the goals of stage number (1 for Map_001) in goal order, none
// when every goal can be met. Monsters and objects count only when the tables
// know them. A goal must also be one the board counts on a stage of that
// number and in that place: stone goals from stage 501, and behind the first
// goal only goals it lets count (docs/STAGES.md lists them).
std::vector<Stage_Fault> Stage_Check(const Map_Stage& stage, int number, const Content_Tables& tables);

// The description of stage number read, and with tables its goals checked. False with the
// messages, one a line, each starting "FILE: line N: " (a goal's fault then
// names the goal: "goal TYPE COUNT: ..."). Without tables only the form of the
// description is read.
bool Stage_Text_Read(const std::string& file, int number, const std::string& text, const Content_Tables* tables,
                     Map_Stage& stage, std::string& messages);
