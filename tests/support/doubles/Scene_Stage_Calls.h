#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Stage_Goal.h"

namespace eng {
class Sprite;
}
class CBlock;
class Scene_Stage;
class Slot;

// How many times the stage double was sent to the background.
extern int g_Scene_Stage_Background_Calls;

// What the board-facing stage double keeps: every call in order, the values it
// was given, the flags a test sets, and the goal counts as the goal panel's
// contract gives them (nothing more).
struct Scene_Stage_Values
{
    std::vector<std::string> Log;
    int32_t Moves = 20;
    int32_t Moves_Shown = 20;
    int32_t Score = 0;
    uint8_t UI = 0;
    bool Run = true;
    bool Hide = false;
    bool Explosion = false;
    bool Match_Ready_Wait = false;
    bool Monster_Attack = false;
    int32_t Remaining[3] = {};

    // The hitting effects, played as probes that call the board's hit tests the
    // way the real effects do: rocket bullets at 1000 px/s along their line
    // (Bomb_Collision_Rect every frame), blasts and the growing circle
    // (Bomb_Collision_Point every frame while they grow), lightning bolts that
    // land on their targets, the flying box hitting on arrival, and collect
    // flights that count on arrival, and the colour bomb that bursts when its
    // last bolt has struck (at once without targets). Each call of a hit test is logged as
    // "Hit_Rect x y w h group" or "Hit_Point x y scale".
    struct Probe
    {
        enum Kind { BULLET, BLAST, BOLT, BOX, COLLECT, CORE } Type;
        eng::Sprite* Sprite = nullptr; // retained while the probe runs
        CBlock* Source = nullptr;
        CBlock* Target = nullptr;
        Slot* Cell = nullptr;
        float Vx = 0, Vy = 0;
        float Time = 0, Duration = 0;
        float Size = 0;
        int32_t Group = -1;
        uint8_t Kind_Code = 0, Special = 0, Boom = 0;
    };
    std::vector<Probe> Probes;
    int32_t Next_Group = 1000;
    static constexpr float BULLET_SPEED = 1000.0f;
    static constexpr float BULLET_RANGE = 700.0f;
    static constexpr float BULLET_BOX = 71.0f;
    static constexpr float BLAST_TIME = 0.25f;
    static constexpr float CIRCLE_TIME = 1.0f;
    static constexpr float CIRCLE_SIZE = 12.0f;
    static constexpr float BOLT_DELAY = 1.2f;
    static constexpr float BOX_TIME = 2.0f;
    static constexpr float COLLECT_TIME = 0.7f;
};

// The values, and the goal records the board reads through Get_TARGET_TEXT
// (they hold engine labels, so they are cleared rather than copied).
struct Scene_Stage_Double : Scene_Stage_Values
{
    Stage_Goal::Target Target[3];

    void Reset();
    // Advances every probe by dt; the frame stepper calls it after the board.
    void Step(Scene_Stage& scene, float dt);
    // Calls whose text starts with prefix, in order.
    std::vector<std::string> Calls(const std::string& prefix) const;
};

extern Scene_Stage_Double g_Scene_Stage;

// The tutorial double: no page unless a test shows one.
struct SS_Tutorial_Double
{
    bool Page = false;
    int Match_End_Calls = 0;
    void Reset() { *this = SS_Tutorial_Double(); }
};

extern SS_Tutorial_Double g_SS_Tutorial;
