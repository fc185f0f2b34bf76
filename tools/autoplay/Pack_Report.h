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
    // Turns a second of wall time: the board's runs with the stage double,
    // and kzq playing the real scene (-1 when not measured).
    double Board_Turns_Per_Second = 0;
    double Kzq_Turns_Per_Second = -1;
    double Seconds = 0; // wall time of the board's runs
};

// One stage played by kzq itself on an autoplay script, seed 1, from an
// empty data folder: the turns of its result line and the wall seconds its
// autoplay step took, as kzq says them under --verbose.
struct Kzq_Run
{
    bool Ok = false;
    int Turns = 0;
    double Seconds = 0;
};
Kzq_Run Pack_Kzq(const std::string& kzq, const std::string& content_root, const std::string& script, int stage);
// What kzq printed: the turns of its result line ("..., turns 25") and the
// seconds of its wall-time line ("... turns in 0.312 s of wall time"); false
// when either is missing.
bool Pack_Kzq_Read(const std::string& output, Kzq_Run& run);

// One row from a stage's runs.
Pack_Row Pack_Row_Of(int stage, const std::vector<Pack_Run>& runs);
// The table, a header line and one line a row; a row with a stuck run is marked.
// The turns a second are printed whole, and "-" where not measured.
std::string Pack_Report_Text(const std::vector<Pack_Row>& rows);
// The number of seeds from the command line: a whole number from 1 up.
bool Pack_Report_Seeds(const char* text, int& seeds);

// Stage numbers as "1-24,501": ranges and single numbers of 1-1000, in the
// order given. False with the part that does not read.
bool Pack_Stage_List(const std::string& text, std::vector<int>& stages, std::string& bad);

// A row as one line of text and back, for the report's worker processes.
std::string Pack_Row_Line(const Pack_Row& row);
bool Pack_Row_Lines(const std::string& text, std::vector<Pack_Row>& rows);
std::vector<Pack_Row> Pack_Rows_In_Order(std::vector<Pack_Row> rows);

// The chapter of a stage number as the game counts them: 0 for 1-100 ... 4
// for 401-500, then the time-machine eras, 5 for 501-600 ... 9 for 901-1000.
int Pack_Chapter(int stage);
// By chapter: the stages, the quartiles of their win rates, and the slowest
// stage (the most wall seconds over its runs).
std::string Pack_Summary_Text(const std::vector<Pack_Row>& rows);

// The stages the pack gate plays: every tenth of 1-1000, every hand-written
// one and every tutorial stage, each once, in order.
std::vector<int> Pack_Gate_Stages(const std::vector<int>& hand_written, const std::vector<int>& tutorial);
// A line for each row won on fewer than the least runs ("gate: stage 7 won 1
// of 10, fewer than 2"), "" when none is.
std::string Pack_Gate_Faults(const std::vector<Pack_Row>& rows, int least);
