#pragma once

#include <cstdint>

#include "core/ui/SLID_Base.h"
#include "platform/base/Types.h"

namespace eng {
class Layer;
}

// Drags a layer vertically under the finger, keeps it in its bounds, lets it
// glide after a swipe and tells a tap from a drag.
class QN_SLID : public SLID_Base
{
public:
    QN_SLID() = default;

    void Init_QN_SLID(eng::Layer* layer, uint8_t direction, float limit);
    void Set_Hight_Sliding(float limit);

    void Touch_Down(const eng::Vec2& point);
    bool Touch_Move(const eng::Vec2& point);
    bool Touch_Up(const eng::Vec2& point);

    float Get_Limit() const { return Limit; }
    bool Is_Dragging() const { return Dragging != 0; }

    // Glide speed per unit of swipe speed; a list may set its own.
    float Glide_Factor = 0.05f;

private:
    float Sign_Limit(float limit) const;

    float Last_Y = 0;
    float Slow_Time = 0;
};
