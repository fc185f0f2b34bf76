/*
 * Scrolls a layer between 0 and Limit, using the millisecond clock of QN_SLID but not its shared
 * last reading. Touch_Down starts the drag, Touch_Move follows the finger and drops the tap after
 * 5 units, Touch_Up reports the tap and sets Speed, and Process applies and fades that speed on
 * each call.
 */
#include "core/SLOT_SLID.h"

#include <cmath>

#include "platform/scene/Layer.h"

SLOT_SLID::SLOT_SLID()
    : Layer(nullptr), Direction(0), Dragging(0), Grab_Offset(0), Speed(0), Down_Time(0), Start_Y(0), Tap(0),
      Down_Y(0), Limit(0)
{
}

void SLOT_SLID::Init_SLOT_SLID(eng::Layer* layer, uint8_t direction, float limit)
{
    Layer = layer;
    Direction = direction;
    // The limit is stored unchecked: it must be 0 or more for direction 1 and 0 or less for
    // direction 0, or Clamp_Y's two tests work against each other.
    Limit = limit;
}

float SLOT_SLID::Clamp_Y(float y) const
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

void SLOT_SLID::Touch_Down(const eng::Vec2& point)
{
    if (!Layer)
        return;
    Dragging = 1;
    Grab_Offset = Layer->getBoundingBox().origin.y - point.y;
    Speed = 0;
    Down_Time = Get_Slide_Tic_Time();
    Start_Y = Down_Y = point.y;
    Tap = 1;
}

void SLOT_SLID::Touch_Move(const eng::Vec2& point)
{
    if (!Layer || !Dragging)
        return;
    Layer->setPositionY(Clamp_Y(point.y + Grab_Offset));
    if (Tap && std::fabs(Down_Y - point.y) >= 5)
        Tap = 0;
}

bool SLOT_SLID::Touch_Up(const eng::Vec2& point)
{
    if (!Layer || !Dragging)
        return false;
    float duration = static_cast<float>(Get_Slide_Tic_Time() - Down_Time) / 1000.0f;
    if (duration == 0)
        duration = 0.1f;
    Start_Y = Start_Y - point.y; // from here on the distance travelled
    Dragging = 0;
    // Going from 300 to 100 in 0.5 s gives 200 / 0.5 * -0.05 = -20 per Process call. The tap test
    // below uses Down_Y because Start_Y no longer holds a position.
    Speed = Start_Y / duration * -0.05f;

    if (Tap && std::fabs(Down_Y - point.y) < 5) {
        Tap = 0;
        return true;
    }
    return false;
}

void SLOT_SLID::Process(float dt)
{
    if (!Layer || Speed == 0)
        return;
    float speed = Speed + Speed * -5.0f * dt;
    if ((Speed < 0 && speed >= 0) || (Speed > 0 && speed <= 0))
        speed = 0;
    Speed = speed;
    Layer->setPositionY(Clamp_Y(Layer->getPositionY() + speed));
}

void SLOT_SLID::Set_Pos_Y(float y)
{
    if (!Layer)
        return;
    if (Direction == 0 || Direction == 1)
        y = Clamp_Y(y);
    Layer->setPositionY(y);
}
