#pragma once
// What each goal type shows, shared by the goal panel and the goal preview:
// the picture of the goal in the chapter's dress, and the map's object
// records the object goals stand for.
#include <cstdint>
#include <string>

struct Object_Info;

// The map's object list holds 16 entries, the last one not always followed by -1.
constexpr int GOAL_OBJECT_LIST = 16;


bool Is_Object_Goal(uint8_t type);
// The n-th entry of the map's object list; -1 past its end.
int32_t Goal_Object_Entry(int n);
// The record of the n-th object goal; null when the map lists fewer objects
// or the table has no such record.
const Object_Info* Goal_Object_Record(int n);
// The frame name of a goal of this type; object_goal counts the object goals
// before it. "" when the type has no picture (54-59, unknown types, an
// object without a record).
std::string Goal_Picture(uint8_t type, int object_goal);
