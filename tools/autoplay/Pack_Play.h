#pragma once
// A stage of the content pack played from its start by the scripted player,
// as a player without boosters starts it: the opening flight over several
// areas, the start banner's end, then swaps until the stage ends. It plays the
// board with the stage double of tests/support/doubles, so what it tells is
// the board's: wins, moves left, turns, and resolutions in board frames.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Scene_Stage;

struct Pack_Run
{
    bool Won = false;
    bool Stuck = false; // no end within the frame cap
    int32_t Moves_Left = 0;
    int Turns = 0;
    int Longest_Resolution = 0; // frames from one swap until the board waits again or ends
    double Seconds = 0;         // wall time from the stage's start to its end
};

// Five minutes of play at sixty frames a second.
constexpr int PACK_FRAME_CAP = 60 * 60 * 5;

// Stage indices (0 for Map_001.txt) whose main map file stands in
// content_root/Images, in order.
std::vector<int> Pack_Stages(const std::string& content_root);
// The stage numbers of the hand-written descriptions (Stage_NNN.txt) in a
// folder, in order: the pack's own stages beside those of its plan.
std::vector<int> Pack_Hand_Written(const std::string& stages_dir);

// Plays stage index from the pack under content_root, with the C generator
// seeded with seed. G and the stage double start fresh for it. A file in the
// overlay folder (laid out like the content root), when given, stands in for
// the pack's own.
Pack_Run Pack_Play(const std::string& content_root, int index, unsigned seed, int frame_cap = PACK_FRAME_CAP,
                   const std::string& overlay = "");

// The parts of a run a benchmark times on its own: a fresh G reading the pack,
// a stage built in a new scene and put in play (none when its map does not
// load), one frame of board and double, and the stage taken down again.
void Pack_Fresh(const std::string& content_root, const std::string& overlay = "");
std::unique_ptr<Scene_Stage> Pack_Start(int index);
void Pack_Step(Scene_Stage& scene);
void Pack_Finish(std::unique_ptr<Scene_Stage>& scene);
