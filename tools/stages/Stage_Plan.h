#pragma once
// The stages nobody wrote by hand, made from the plan (tools/stages/Plan.txt):
// one line a range of stage numbers, naming the board shapes and area counts,
// the goals, obstacles, monsters and objects of the range, the colours dealt,
// the moves and the points a move for each star. A stage number and the plan
// give one stage description, in the language of tools/stages/Stage_NNN.txt,
// always the same text. The difficulty search (kzq_stage_search) plays each
// one and records the moves that bring it into its band of wins
// (tools/stages/Tuned.txt), so the build only reads the record.
//
// A plan line:
//   FROM-TO shapes=full,hill areas=1-2 goals=colour,slate obstacles=frost,box
//           monsters=0,1 objects=101 kinds=4-5 moves=20-26 stars=60,120,180
// "-" is an empty list; monsters name ids of Monster.txt, objects ids of
// Object.txt. The names each list takes are in Stage_Plan.cpp.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Content_Tables;

struct Plan_Line
{
    int Line = 0; // in the plan's file, from 1
    int From = 0, To = 0;
    std::vector<std::string> Shapes, Goals, Obstacles;
    std::vector<int> Monsters, Objects;
    int Areas_Least = 1, Areas_Most = 1;
    int Kinds_Least = 4, Kinds_Most = 4;
    int Moves_Least = 20, Moves_Most = 20;
    int Stars[3] = {};
};

struct Stage_Plan
{
    std::vector<Plan_Line> Lines;
    // The line whose range holds stage number n; null when none does.
    const Plan_Line* Find(int n) const;
};

// Reads the plan; false with "FILE: line N: what is wrong" on the first
// fault: a name no list knows, a monster or object the tables lack, a range
// outside 1-1000 or over another line's.
bool Stage_Plan_Read(const std::string& file, const std::string& text, const Content_Tables& tables, Stage_Plan& plan,
                     std::string& error);

// The wins out of every hundred runs a stage must land between: the runs of
// ten climb from easy to hard, and every tenth stage (the story's gates and
// the milestones among them) is easy again.
struct Stage_Band
{
    int Least = 0, Most = 100;
    bool Holds(int wins, int seeds) const { return wins * 100 >= Least * seeds && wins * 100 <= Most * seeds; }
};
Stage_Band Stage_Band_Of(int n);

// A generated stage: its description with the given moves, the moves the
// plan gives it before any search, the range the search may try, and the key
// of the untuned description, which ties a search result to this plan and
// this generator.
struct Stage_Made
{
    std::string Text;
    int Plan_Moves = 0, Plan_Kinds = 0;
    int Moves_Least = 0, Moves_Most = 0;
    uint32_t Key = 0;
};

// Stage number n from its plan line; moves 0 keeps the plan's moves, kinds 0
// the plan's colours (fewer, down to 3, deal fewer on the same board).
Stage_Made Stage_Generate(const Plan_Line& line, const Content_Tables& tables, int n, int moves = 0, int kinds = 0);

// What the difficulty search found for one stage: the moves it settled on,
// the key of the description it played, and its wins.
struct Stage_Tune
{
    int Moves = 0;
    int Kinds = 0; // 0: the plan's
    uint32_t Key = 0;
    int Wins = 0, Seeds = 0;
};
using Stage_Tuning = std::map<int, Stage_Tune>;

// "NNN MOVES KEY WINS/SEEDS [kinds N]" a line, '#' starts a comment.
bool Stage_Tuning_Read(const std::string& file, const std::string& text, Stage_Tuning& tuning, std::string& error);
std::string Stage_Tuning_Text(const Stage_Tuning& tuning);

// The description the build writes for generated stage n: with the
// recorded moves when the record is of this description and in its band.
// False with the reason (no record, a record of another plan, or a stage
// the search left outside its band, with its figures).
bool Stage_Tuned(const Plan_Line& line, const Content_Tables& tables, const Stage_Tuning& tuning, int n,
                 std::string& text, std::string& error);
