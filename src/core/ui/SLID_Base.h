#pragma once

#include <cstdint>

#include "platform/base/Types.h"

namespace eng {
class Layer;
}

// Millisecond clock value of the last scroller reading; 0 before the first.
// Shared by every scroller and by Get_Slide_Time_Delta.
extern int64_t g_Slide_Tic_Time_Old;

// The scrollers' millisecond clock.
int64_t Get_Slide_Tic_Time();

// Seconds since the previous reading (0 when there was none); takes a new reading.
float Get_Slide_Time_Delta();

// What every scroller shares: a layer dragged vertically between 0 and a limit
// (direction 1 scrolls up to a positive limit, 0 down to a negative one), a
// glide that runs down on its own, and the tap test.
class SLID_Base
{
public:
    void Process(float dt);
    void Set_Pos_Y(float y);
    eng::Layer* Get_Layer() const { return Layer; }

    float Get_Speed() const { return Speed; }

protected:
    // Inline, so a popup can hold its scroller by value and still link with the engine alone.
    SLID_Base() = default;

    float Clamp_Y(float y) const;
    // The start of a drag: false without a layer.
    bool Begin_Drag(const eng::Vec2& point);
    // The layer under the finger; a move of five units or more ends the tap.
    void Drag_To(const eng::Vec2& point);
    // Whether the finger lifted here ends a tap.
    bool End_Tap(const eng::Vec2& point);

    eng::Layer* Layer = nullptr;
    uint8_t Direction = 0;
    uint8_t Dragging = 0;
    float Grab_Offset = 0;
    float Speed = 0;
    int64_t Down_Time = 0;
    float Start_Y = 0;
    uint8_t Tap = 0;
    float Down_Y = 0;
    float Limit = 0;
};
