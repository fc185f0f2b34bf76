#pragma once

#include <cstdint>

#include "core/QN_SLID.h"
#include "platform/base/Types.h"

namespace eng {
class Layer;
}

// The editors' simpler scroller: drag between bounds, glide after a swipe,
// tap or drag. Unlike QN_SLID it glides even after the finger rested.
class SLOT_SLID {
public:
    SLOT_SLID();

    void Init_SLOT_SLID(eng::Layer* layer, uint8_t direction, float limit);
    void Touch_Down(const eng::Vec2& point);
    void Touch_Move(const eng::Vec2& point);
    bool Touch_Up(const eng::Vec2& point);
    void Process(float dt);
    void Set_Pos_Y(float y);
    eng::Layer* Get_Layer() const { return Layer; }

    float Get_Speed() const { return Speed; }

private:
    float Clamp_Y(float y) const;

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

// Second variant of the tool scroller; behaves exactly as QN_SLID.
class SLOT_SLID_EX {
public:
    void Init_SLOT_SLID_EX(eng::Layer* layer, uint8_t direction, float limit) { Slid.Init_QN_SLID(layer, direction, limit); }
    void Set_Hight_Sliding(float limit) { Slid.Set_Hight_Sliding(limit); }
    void Touch_Down(const eng::Vec2& point) { Slid.Touch_Down(point); }
    bool Touch_Move(const eng::Vec2& point) { return Slid.Touch_Move(point); }
    bool Touch_Up(const eng::Vec2& point) { return Slid.Touch_Up(point); }
    void Process(float dt) { Slid.Process(dt); }
    void Set_Pos_Y(float y) { Slid.Set_Pos_Y(y); }
    eng::Layer* Get_Layer() const { return Slid.Get_Layer(); }

    float Get_Speed() const { return Slid.Get_Speed(); }

private:
    QN_SLID Slid;
};
