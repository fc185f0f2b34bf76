/*
 * Moves a layer vertically with the finger and lets it coast after release. Init_QN_SLID has to
 * supply the layer first; until then the touch and motion calls do nothing. Touch_Down records the
 * grab, Touch_Move places the layer and adds up how long the finger has been slow, Touch_Up turns
 * the swipe into Speed, and Process spends that speed one step per call. The slow time is measured
 * from the shared g_Slide_Tic_Time_Old, so a reading taken elsewhere starts the next interval.
 */
#include "core/QN_SLID.h"

#include <cmath>

#include "platform/base/Clock.h"
#include "platform/scene/Layer.h"

int64_t g_Slide_Tic_Time_Old = 0;

int64_t Get_Slide_Tic_Time()
{
    return eng::Clock::instance().nowMillis();
}

float Get_Slide_Time_Delta()
{
    int64_t now = Get_Slide_Tic_Time();
    float delta = g_Slide_Tic_Time_Old != 0 ? static_cast<float>(now - g_Slide_Tic_Time_Old) * 0.001f : 0.0f;
    g_Slide_Tic_Time_Old = now;
    return delta;
}

QN_SLID::QN_SLID()
    : Glide_Factor(0.05f), Layer(nullptr), Direction(0), Dragging(0), Grab_Offset(0), Speed(0), Down_Time(0),
      Start_Y(0), Tap(0), Down_Y(0), Limit(0), Last_Y(0), Slow_Time(0)
{
}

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

float QN_SLID::Clamp_Y(float y) const
{
    if (Direction == 1) {
        if (y < 0)
            y = 0;
        if (y > Limit)
            y = Limit;
        return y;
    }
    if (Direction == 0) {
        if (y > 0)
            y = 0;
        if (y < Limit)
            y = Limit;
        return y;
    }
    return 0;
}

void QN_SLID::Touch_Down(const eng::Vec2& point)
{
    if (!Layer)
        return;
    Dragging = 1;
    // Keeping the gap between layer and finger stops the layer from jumping to the touch point on
    // the first move.
    Grab_Offset = Layer->getBoundingBox().origin.y - point.y;
    Speed = 0;
    Down_Time = Get_Slide_Tic_Time();
    Start_Y = Down_Y = Last_Y = point.y;
    Tap = 1;
    Slow_Time = 0;
}

bool QN_SLID::Touch_Move(const eng::Vec2& point)
{
    if (!Layer)
        return false;
    if (!Dragging)
        return Tap != 0;

    Layer->setPositionY(Clamp_Y(point.y + Grab_Offset));
    if (Tap && std::fabs(Down_Y - point.y) >= 5)
        Tap = 0;

    int64_t now = Get_Slide_Tic_Time();
    float dt = g_Slide_Tic_Time_Old != 0 ? static_cast<float>(now - g_Slide_Tic_Time_Old) / 1000.0f : 0.0f;
    g_Slide_Tic_Time_Old = now;

    // Moves under 20 units count as resting; one larger step clears the time gathered so far.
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
        // With the default factor, a finger going from 300 to 500 in 0.2 s gives -(-200 / 0.2 *
        // 0.05) = 50, added to the layer's y per Process call.
        Speed = -(distance / duration * Glide_Factor);
    }
    Dragging = 0;

    if (Tap && std::fabs(Down_Y - point.y) < 5) {
        Tap = 0;
        return true;
    }
    return false;
}

void QN_SLID::Process(float dt)
{
    if (!Layer || Speed == 0)
        return;
    // At dt 0.016 a speed of 50 drops to 46. From dt 0.2 on the factor reaches zero or changes
    // sign, which the next test turns into a stop.
    float speed = Speed + Speed * -5.0f * dt;
    if ((Speed < 0 && speed >= 0) || (Speed > 0 && speed <= 0))
        speed = 0;
    Speed = speed;
    // Held at a bound, the speed still runs down on its own.
    Layer->setPositionY(Clamp_Y(Layer->getPositionY() + speed));
}

void QN_SLID::Set_Pos_Y(float y)
{
    if (!Layer)
        return;
    if (Direction == 0 || Direction == 1)
        y = Clamp_Y(y);
    Layer->setPositionY(y);
}
