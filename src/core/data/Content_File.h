#pragma once
// Reads a content file (tables, stage maps) whole, found through the
// engine's search paths. False when no search path holds it or it cannot be read.
#include <string>

bool Content_File_Read(const std::string& name, std::string& text);
// The same for a table the game cannot do without: a failure says so in the log.
bool Content_Table_Read(const std::string& name, std::string& text);
