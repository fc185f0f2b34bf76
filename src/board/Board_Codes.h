#pragma once
// Every small code the board works with: map cell codes of the three layers,
// block kinds, covers, specials, match marks, gathering and flow directions,
// block states, board states and goal types. Stored as unsigned bytes.
#include <cstdint>

// ---- main layer of a map, CELL_ codes (what a cell holds when the board is built) ----
constexpr uint8_t CELL_EMPTY = 0;       // filled with a random colour
constexpr uint8_t CELL_COLOR_FIRST = 1; // 1-6 plain blocks
constexpr uint8_t CELL_COLOR_LAST = 6;
constexpr uint8_t CELL_METAL_FIRST = 10; // 10-19 metal, life code - 9
constexpr uint8_t CELL_METAL_LAST = 19;
constexpr uint8_t CELL_HOLYGRAIL = 30;
constexpr uint8_t CELL_ROCKET_COL_FIRST = 50; // 50-59 colour code - 49, special 1
constexpr uint8_t CELL_ROCKET_COL_LAST = 59;
constexpr uint8_t CELL_ROCKET_ROW_FIRST = 60; // 60-69 colour code - 59, special 2
constexpr uint8_t CELL_ROCKET_ROW_LAST = 69;
constexpr uint8_t CELL_BOMB_FIRST = 70; // 70-79 colour code - 69, special 3
constexpr uint8_t CELL_BOMB_LAST = 79;
constexpr uint8_t CELL_COLOR_BOMB = 80; // special 5 on a random colour
constexpr uint8_t CELL_ROCK_FIRST = 90; // 90-94 petrified, life code - 89
constexpr uint8_t CELL_ROCK_LAST = 94;
constexpr uint8_t CELL_CROWN = 100;
constexpr uint8_t CELL_OBJECT_FIRST = 101; // 101-109 cells of a map object
constexpr uint8_t CELL_OBJECT_LAST = 109;
constexpr uint8_t CELL_STONE_FIRST = 140; // 140-142 stone, life code - 139
constexpr uint8_t CELL_STONE_LAST = 142;
constexpr uint8_t CELL_MOVE_ONE = 145;
constexpr uint8_t CELL_MOVE_THREE = 146;
constexpr uint8_t CELL_TIMEBOMB_FIRST = 150; // 150-209: colour by decade, count by unit
constexpr uint8_t CELL_TIMEBOMB_LAST = 209;
constexpr uint8_t CELL_MONSTER = 220;
constexpr uint8_t CELL_SEED = 230; // ice-box treasure

// ---- top layer ----
constexpr uint8_t TOP_NONE = 0;
constexpr uint8_t TOP_FROST = 95;
constexpr uint8_t TOP_BOX_FIRST = 110; // 110-119 box, life code - 109
constexpr uint8_t TOP_BOX_LAST = 119;
constexpr uint8_t TOP_CHAIN = 120;
constexpr uint8_t TOP_LINK_FIRST = 240; // 240-254 "link_01.png" .. "link_15.png"
constexpr uint8_t TOP_LINK_LAST = 254;
constexpr uint8_t TOP_NOTHING = 255;

// ---- bottom layer ----
constexpr uint8_t BOTTOM_NONE = 0;
constexpr uint8_t BOTTOM_SLATE_FIRST = 20; // 20-22 slate, life code - 19
constexpr uint8_t BOTTOM_SLATE_LAST = 22;
constexpr uint8_t BOTTOM_LIVE_SLATE = 40;
constexpr uint8_t BOTTOM_GOLD = 130;

// ---- flow directions of a cell, and gathering directions of a run ----
constexpr uint8_t DIR_NONE = 200;
constexpr uint8_t DIR_LEFT = 201;   // row - 1
constexpr uint8_t DIR_RIGHT = 202;  // row + 1
constexpr uint8_t DIR_UP = 203;     // col + 1
constexpr uint8_t DIR_DOWN = 204;   // col - 1, the default
constexpr uint8_t DIR_SQUARE = 205; // to the centre of a 2 x 2 square
constexpr uint8_t NO_CELL = 255;    // in an area, col or row field

// ---- block kinds at run time ----
constexpr uint8_t KIND_NONE = 0;
constexpr uint8_t KIND_RED = 1;
constexpr uint8_t KIND_ORANGE = 2;
constexpr uint8_t KIND_YELLOW = 3;
constexpr uint8_t KIND_GREEN = 4;
constexpr uint8_t KIND_BLUE = 5;
constexpr uint8_t KIND_PURPLE = 6;
constexpr uint8_t KIND_METAL = 10;
constexpr uint8_t KIND_HOLYGRAIL = 30;
constexpr uint8_t KIND_ROCK = 90;
constexpr uint8_t KIND_ROCK_LAST = 94;
constexpr uint8_t KIND_CROWN = 100;
constexpr uint8_t KIND_OBJECT_FIRST = 101;
constexpr uint8_t KIND_OBJECT_LAST = 109;
constexpr uint8_t KIND_STONE = 140;
constexpr uint8_t KIND_MOVE_ONE = 145;
constexpr uint8_t KIND_MOVE_THREE = 146;
constexpr uint8_t KIND_TIMEBOMB_FIRST = 150;
constexpr uint8_t KIND_TIMEBOMB_LAST = 209;
constexpr uint8_t KIND_MONSTER = 220;
constexpr uint8_t KIND_SEED = 230;

// ---- covers over a block ----
constexpr uint8_t COVER_NONE = 0;
constexpr uint8_t COVER_FROST = 95;
constexpr uint8_t COVER_BOX_FIRST = 110;
constexpr uint8_t COVER_BOX_LAST = 119;
constexpr uint8_t COVER_CHAIN = 120;

// ---- specials ----
constexpr uint8_t SPECIAL_NONE = 0;
constexpr uint8_t SPECIAL_ROCKET_COL = 1; // fires along its column
constexpr uint8_t SPECIAL_ROCKET_ROW = 2; // turned 90 degrees, fires along its row
constexpr uint8_t SPECIAL_BOMB = 3;
constexpr uint8_t SPECIAL_BOMB_SECOND = 4; // after its first blast
constexpr uint8_t SPECIAL_COLOR_BOMB = 5;
constexpr uint8_t SPECIAL_ROCKET_ROCKET = 6;
constexpr uint8_t SPECIAL_ROCKET_BOMB = 7;
constexpr uint8_t SPECIAL_BOMB_BOMB = 8;
constexpr uint8_t SPECIAL_COLOR_COLOR = 9;

// ---- match marks ----
constexpr uint8_t MARK_NONE = 0;
constexpr uint8_t MARK_DESTROY = 1;
constexpr uint8_t MARK_SPECIAL = 2;

// ---- block states ----
constexpr uint8_t BLOCK_REST = 0;
constexpr uint8_t BLOCK_SWAP = 1;
constexpr uint8_t BLOCK_FALL = 2;
constexpr uint8_t BLOCK_LINK = 3;
constexpr uint8_t BLOCK_MAKE_SPECIAL = 4;
constexpr uint8_t BLOCK_EXPLODE = 5;
constexpr uint8_t BLOCK_COLOR_FIRE = 6;
constexpr uint8_t BLOCK_DESTROY = 7;
constexpr uint8_t BLOCK_DELAY_FIRE = 8;
constexpr uint8_t BLOCK_FREE = 9;
constexpr uint8_t BLOCK_ADDED = 10;

// ---- board states ----
constexpr uint8_t STAGE_BUILT = 0;
constexpr uint8_t STAGE_INTRO = 1;
constexpr uint8_t STAGE_PLAY = 2;
constexpr uint8_t STAGE_SWAP = 4;
constexpr uint8_t STAGE_SWAP_BACK = 5;
constexpr uint8_t STAGE_RESOLVE = 6;
constexpr uint8_t STAGE_SHUFFLE = 7;
constexpr uint8_t STAGE_WON = 8;
constexpr uint8_t STAGE_BONUS_DONE = 9;
constexpr uint8_t STAGE_LOST = 10;
constexpr uint8_t STAGE_FAILED = 11;
constexpr uint8_t STAGE_BONUS_SPECIALS = 12;
constexpr uint8_t STAGE_BONUS_MOVES = 13;
constexpr uint8_t STAGE_BONUS_END = 14;
constexpr uint8_t STAGE_FLIGHT = 15;
constexpr uint8_t STAGE_TUTORIAL = 17;
constexpr uint8_t STAGE_AREA_CLEAN = 19;

// ---- goal types ----
constexpr uint8_t GOAL_NONE = 0;
constexpr uint8_t GOAL_COLOR_FIRST = 1; // 1-6 blocks of that colour
constexpr uint8_t GOAL_COLOR_LAST = 6;
constexpr uint8_t GOAL_SCORE = 10;
constexpr uint8_t GOAL_SLATE = 20;
constexpr uint8_t GOAL_HOLYGRAIL = 30;
constexpr uint8_t GOAL_LIVE_SLATE = 40;
constexpr uint8_t GOAL_ROCKET = 50;
constexpr uint8_t GOAL_ROCKET_2 = 51;
constexpr uint8_t GOAL_BOMB = 52;
constexpr uint8_t GOAL_COLOR_BOMB = 53;
constexpr uint8_t GOAL_ROCK = 90;
constexpr uint8_t GOAL_ROCK_2 = 91;
constexpr uint8_t GOAL_CROWN = 100;
constexpr uint8_t GOAL_OBJECT_FIRST = 101; // 101-109 map objects
constexpr uint8_t GOAL_OBJECT_LAST = 109;
constexpr uint8_t GOAL_GOLD = 130;
constexpr uint8_t GOAL_STONE = 140;
constexpr uint8_t GOAL_MONSTER = 220;
constexpr uint8_t GOAL_SEED = 230;

// ---- boom effects handed to a cell ----
constexpr uint8_t BOOM_GOLD = 130;

constexpr int AREA_COLS = 9;
constexpr int AREA_ROWS = 9;
constexpr int AREA_CELLS = 81;
constexpr float CELL_PITCH = 76.0f;
constexpr float CELL_HALF = 38.0f;
constexpr float CELL_HIT = 71.0f;
constexpr int BLOCK_POOL_SIZE = 512;

// The colour of a timebomb code or kind: 150-159 give 1 ... 200-209 give 6, else 0.
int Get_Bomb_Kind(int code);
