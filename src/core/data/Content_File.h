#pragma once
// Reads a content file (tables, stage maps) whole, found through the
// engine's search paths. False when no search path holds it or it cannot be read.
#include <string>

bool Content_File_Read(const std::string& name, std::string& text);
// The same for a table the game cannot do without: a failure says so in the log.
bool Content_Table_Read(const std::string& name, std::string& text);
// A stage-map file: as Content_File_Read, but a file that is there and cannot
// be read gives true and an empty text, so the map reader refuses it rather
// than taking it for a missing (optional) side file.
bool Content_Map_Read(const std::string& name, std::string& text);
// Whether stage n (1-1000) can be played: its main file found and read, every
// side file that is there read, and the play rules (Map_Rules.h) kept. When
// not, error holds the line that says so ("stage n: cannot read Map_nnn.txt",
// "stage n: Map_nnn.txt: moves 0, below 1").
bool Content_Map_Check(int stage, std::string& error);
