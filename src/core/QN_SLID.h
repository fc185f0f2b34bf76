#pragma once

#include <cstdint>

#include "core/SLID_Base.h"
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

// Drags a layer vertically under the finger, keeps it in its bounds, lets it
// glide after a swipe and tells a tap from a drag.
class QN_SLID : public SLID_Base
{
public:
    QN_SLID();

    void Init_QN_SLID(eng::Layer* layer, uint8_t direction, float limit);
    void Set_Hight_Sliding(float limit);

    void Touch_Down(const eng::Vec2& point);
    bool Touch_Move(const eng::Vec2& point);
    bool Touch_Up(const eng::Vec2& point);

    float Get_Limit() const { return Limit; }
    bool Is_Dragging() const { return Dragging != 0; }

    // Glide speed per unit of swipe speed; a list may set its own.
    float Glide_Factor;

private:
    float Sign_Limit(float limit) const;

    float Last_Y;
    float Slow_Time;
};
