#pragma once
// Reads a content file (tables, stage maps) whole, found through the
// engine's search paths. False when no search path holds it or it cannot be read.
#include <string>

bool Content_File_Read(const std::string& name, std::string& text);
// The same for a table the game cannot do without: a failure says so in the log.
bool Content_Table_Read(const std::string& name, std::string& text);
// Whether the main map file of stage n (1-1000) is found and reads as a map;
// when not, error holds the line that says so ("stage n: cannot read Map_nnn.txt").
bool Content_Map_Check(int stage, std::string& error);
