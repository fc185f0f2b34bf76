#pragma once
// What a script the game ships is held to, on the real script reader and the
// search paths as they stand: a "script" array of strings only; every line a
// command of the player's table, its argument at most 999 characters; every
// WAT after a DLG with no waiting command between them; every file a BG_,
// EFF or EFL names found, every skeleton a LOD or LOB names loading, and
// every animation an ANI, ANL (OBJ, OBA, OBL) names in the character (prop)
// skeleton loaded before it, "skeleton" while none was; every dialogue line
// fits the box.
#include <string>
#include <vector>

// One fault a line, "NAME: line N "LINE": what is wrong", lines counted
// from 1 in the array; none for a sound script.
std::vector<std::string> Script_Faults(const std::string& name, const std::string& text);

// The commands of the lines in order, each line's first three characters.
std::vector<std::string> Script_Commands(const std::string& text);
