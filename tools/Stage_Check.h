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

// The faults of the stage's goals in goal order, none when every goal can be
// met. Monsters and objects count only when the tables know them.
std::vector<Stage_Fault> Stage_Check(const Map_Stage& stage, const Content_Tables& tables);

// A stage description read, and with tables its goals checked. False with the
// messages, one a line, each starting "FILE: line N: " (a goal's fault then
// names the goal: "goal TYPE COUNT: ..."). Without tables only the form of the
// description is read.
bool Stage_Text_Read(const std::string& file, const std::string& text, const Content_Tables* tables, Map_Stage& stage,
                     std::string& messages);
