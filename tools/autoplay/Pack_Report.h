#pragma once
// The level designer's view of the whole pack: every stage played over a
// number of seeds, one row a stage. Not a test: the figures say how a stage
// plays, not whether the board is right.
#include <string>
#include <vector>

#include "autoplay/Pack_Play.h"

struct Pack_Row
{
    int Stage = 0; // the NNN of Map_NNN.txt
    int Seeds = 0;
    int Wins = 0;
    int Stuck = 0;
    double Moves_Left = -1; // median over the won runs, -1 when none was won
    double Turns = 0;       // median over every run
    int Longest = 0;        // the longest resolution of any run, in board frames
};

// One row from a stage's runs.
Pack_Row Pack_Row_Of(int stage, const std::vector<Pack_Run>& runs);
// The table, a header line and one line a row; a row with a stuck run is marked.
std::string Pack_Report_Text(const std::vector<Pack_Row>& rows);
// The number of seeds from the command line: a whole number from 1 up.
bool Pack_Report_Seeds(const char* text, int& seeds);
