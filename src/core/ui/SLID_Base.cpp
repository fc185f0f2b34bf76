/*
 * Holds the drag, glide and tap logic the scrollers share. Begin_Drag records where and when the
 * finger landed, Drag_To moves the layer within its bounds, and End_Tap settles the tap. Process
 * then glides by the Speed the derived scroller set on release.
 */
#include "core/ui/SLID_Base.h"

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
    float delta = g_Slide_Tic_Time_Old != 0 ? static_cast<float>(now - g_Slide_Tic_Time_Old) / 1000.0f : 0.0f;
    g_Slide_Tic_Time_Old = now;
    return delta;
}

void SLID_Base::Process(float dt)
{
    if (!Layer || Speed == 0)
        return;
    // Speed is added whole at each call; only its decay scales with dt. At Speed 10 and dt 0.016
    // it falls to 9.2, while a dt above 0.2 would flip the sign, hence the stop at 0.
    float speed = Speed + Speed * -5.0f * dt;
    if ((Speed < 0 && speed >= 0) || (Speed > 0 && speed <= 0))
        speed = 0;
    Speed = speed;
    // Held at a bound, the speed still runs down on its own.
    Layer->setPositionY(Clamp_Y(Layer->getPositionY() + speed));
}

void SLID_Base::Set_Pos_Y(float y)
{
    if (!Layer)
        return;
    // Other directions skip the clamp, which would answer 0 for them.
    if (Direction == 0 || Direction == 1)
        y = Clamp_Y(y);
    Layer->setPositionY(y);
}

float SLID_Base::Clamp_Y(float y) const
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

bool SLID_Base::Begin_Drag(const eng::Vec2& point)
{
    if (!Layer)
        return false;
    Dragging = 1;
    Grab_Offset = Layer->getBoundingBox().origin.y - point.y;
    // Ends a running glide, so Process does not pull against the finger.
    Speed = 0;
    Down_Time = Get_Slide_Tic_Time();
    Start_Y = Down_Y = point.y;
    Tap = 1;
    return true;
}

void SLID_Base::Drag_To(const eng::Vec2& point)
{
    Layer->setPositionY(Clamp_Y(point.y + Grab_Offset));
    if (Tap && std::fabs(Down_Y - point.y) >= 5)
        Tap = 0;
}

bool SLID_Base::End_Tap(const eng::Vec2& point)
{
    if (Tap && std::fabs(Down_Y - point.y) < 5) {
        Tap = 0;
        return true;
    }
    return false;
}
