#pragma once
// What a stage map must hold for the game to play it. The stage start, the
// build's content check and the map editor's save check all ask these rules,
// so a map one of them takes the others take too.
#include <string>

#include "core/data/Map_File.h"

class Content_Tables;

// Fewer colours than three never come to rest; the board has six pictures.
constexpr int MAP_KINDS_MIN = 3;
constexpr int MAP_KINDS_MAX = 6;
constexpr int MAP_MOVES_MIN = 1;
// The flow directions a cell may have: left, right, up, down.
constexpr int MAP_DIRECTION_FIRST = 201;
constexpr int MAP_DIRECTION_LAST = 204;

// What is wrong with a stage, in the file that holds it: the file itself
// does not read (Unread), or it reads and What it breaks. Nothing is wrong
// when neither.
struct Map_Fault
{
    Map_File::Kind File = Map_File::MAIN;
    bool Unread = false;
    std::string What;

    explicit operator bool() const { return Unread || !What.empty(); }
    // The line that says it for stage number n (1 for Map_001):
    // "stage 1: cannot read Map_001_D.txt", "stage 1: Map_001_A.txt: area 0 has no spawn point".
    std::string Line(int n) const;
};

// The first rule a read stage breaks: block kinds outside 3-6, moves below 1,
// an area with no cell in play (no mask marks one), a cell in play with a
// direction outside 201-204, an area with no spawn point on a cell in play.
// Given the tables that size the monsters, also a monster whose square leaves
// the grid where it stands: the board cannot place it, and it never dies.
Map_Fault Map_Rules_Check(const Map_Stage& stage, const Content_Tables* sizes = nullptr);

// The first covered cell (row0 along x, col0 along y) of a width x height
// monster standing at (row, col): the centre cell of an odd size, the
// lower-left of the central two of an even one. False when the square leaves
// the 9 x 9 grid.
bool Map_Monster_Anchor(int width, int height, int row, int col, int& row0, int& col0);
