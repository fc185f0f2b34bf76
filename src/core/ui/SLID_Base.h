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
    SLID_Base();

    float Clamp_Y(float y) const;
    // The start of a drag: false without a layer.
    bool Begin_Drag(const eng::Vec2& point);
    // The layer under the finger; a move of five units or more ends the tap.
    void Drag_To(const eng::Vec2& point);
    // Whether the finger lifted here ends a tap.
    bool End_Tap(const eng::Vec2& point);

    eng::Layer* Layer;
    uint8_t Direction;
    uint8_t Dragging;
    float Grab_Offset;
    float Speed;
    int64_t Down_Time;
    float Start_Y;
    uint8_t Tap;
    float Down_Y;
    float Limit;
};
