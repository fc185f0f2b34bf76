/*
 * Passes touches to the SLID_Base drag and, on release, makes a glide from the average speed of
 * the whole drag. Init_SLOT_SLID stores the limit as given, so its sign must already suit the
 * direction.
 */
#include "core/ui/SLOT_SLID.h"

#include "platform/scene/Layer.h"

void SLOT_SLID::Init_SLOT_SLID(eng::Layer* layer, uint8_t direction, float limit)
{
    Layer = layer;
    Direction = direction;
    Limit = limit;
}

void SLOT_SLID::Touch_Down(const eng::Vec2& point)
{
    Begin_Drag(point);
}

void SLOT_SLID::Touch_Move(const eng::Vec2& point)
{
    if (!Layer || !Dragging)
        return;
    Drag_To(point);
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
    // 200 units up in 0.2 s: -200 / 0.2 * -0.05 gives 50.
    Speed = Start_Y / duration * -0.05f;
    return End_Tap(point);
}
