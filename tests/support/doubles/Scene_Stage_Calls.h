#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Compo_Target.h"

// How many times the stage double was sent to the background.
extern int g_Scene_Stage_Background_Calls;

// What the board-facing stage double keeps: every call in order, the values it
// was given, the flags a test sets, and the goal counts as the goal panel's
// contract gives them (nothing more).
struct Scene_Stage_Double {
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
    Compo_Target Target[3];
    int32_t Remaining[3] = {};

    void Reset();
    // Calls whose text starts with prefix, in order.
    std::vector<std::string> Calls(const std::string& prefix) const;
};

extern Scene_Stage_Double g_Scene_Stage;

// The tutorial double: no page unless a test shows one.
struct SS_Tutorial_Double {
    bool Page = false;
    int Match_End_Calls = 0;
    void Reset() { *this = SS_Tutorial_Double(); }
};

extern SS_Tutorial_Double g_SS_Tutorial;
