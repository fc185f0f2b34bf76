/*
 * Turns finger positions into a vertical scroll on top of SLID_Base. Touch_Down starts the drag,
 * Touch_Move shifts the layer and adds up how long the finger has moved slowly, and Touch_Up turns
 * the swipe into the Speed that Process runs down. Init_QN_SLID comes first, since touches do
 * nothing without a layer.
 */
#include "core/ui/QN_SLID.h"

#include <cmath>

#include "platform/scene/Layer.h"

void QN_SLID::Init_QN_SLID(eng::Layer* layer, uint8_t direction, float limit)
{
    Layer = layer;
    Direction = direction;
    Limit = Sign_Limit(limit);
}

void QN_SLID::Set_Hight_Sliding(float limit)
{
    Limit = Sign_Limit(limit);
}

float QN_SLID::Sign_Limit(float limit) const
{
    // A limit on the wrong side of 0 would let the list leave its bounds.
    if (Direction == 1)
        return limit < 0 ? 0 : limit;
    return limit > 0 ? 0 : limit;
}

void QN_SLID::Touch_Down(const eng::Vec2& point)
{
    if (!Begin_Drag(point))
        return;
    Last_Y = point.y;
    Slow_Time = 0;
}

bool QN_SLID::Touch_Move(const eng::Vec2& point)
{
    if (!Layer)
        return false;
    if (!Dragging)
        return Tap != 0;

    Drag_To(point);

    float dt = Get_Slide_Time_Delta();
    if (std::fabs(Last_Y - point.y) < 20)
        Slow_Time += dt;
    else
        Slow_Time = 0;
    Last_Y = point.y;
    return Tap != 0;
}

bool QN_SLID::Touch_Up(const eng::Vec2& point)
{
    if (!Layer || !Dragging)
        return false;

    if (Slow_Time > 0.1f) {
        Speed = 0; // the finger rested before lifting
    } else if (Start_Y == 0) {
        Speed = 0;
    } else {
        float duration = static_cast<float>(Get_Slide_Tic_Time() - Down_Time) / 1000.0f;
        if (duration == 0)
            duration = 0.1f;
        float distance = Start_Y - point.y;
        // Swiping up 200 units in 0.2 s gives a distance of -200 and, at the default factor 0.05,
        // a Speed of 50.
        Speed = -(distance / duration * Glide_Factor);
    }
    Dragging = 0;
    return End_Tap(point);
}
