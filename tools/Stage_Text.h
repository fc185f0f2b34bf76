#pragma once
// Readable stage descriptions (tools/stages/Stage_NNN.txt) turned into the
// in-memory stage the map-file writer takes. One statement per line, '#'
// starts a comment:
//
//   goal TYPE COUNT            up to three, goal 0 first
//   kinds N   moves N   scores S1 S2 S3
//   area NUMBER                starts the next area position (area number 0-5)
//   main | bottom | top | dir  then nine lines of nine cells, the top line
//                              (col 8) first; "." is the default of the grid
//                              (0, 0, 0 and 204)
//   mask C1 R1 C2 R2           inclusive rectangle of cells in play
//   spawn C R  or  spawn C R1-R2
//   link A1 C1 R1 A2 C2 R2     A1, A2 are area positions
//   dish C R
//   monster ID ROW COL         anchor cell of a monster of Monster.txt
//   tile N ROW COL             N: position in Tile.txt
//   object N ROW COL           N: position in Object.txt; lower-left cell
#include <string>

#include "core/data/Map_File.h"

// Where a description said what, for messages about its content.
struct Stage_Text_Lines
{
    int Goal[3] = {}; // the line of each goal statement, from 1; 0 for none
};

// Fills stage from the description. False with a message (line number and
// what is wrong) on the first error; stage is then unusable. lines, when
// given, receives the lines of the goals.
bool Stage_Text_Parse(const std::string& text, Map_Stage& stage, std::string& error, Stage_Text_Lines* lines = nullptr);

// A whole number of lo-hi written alone, as every statement takes its numbers.
bool Stage_Text_Number(const std::string& s, int lo, int hi, int& out);
