#pragma once

#include <cstdint>

#include "core/ui/QN_SLID.h"
#include "platform/base/Types.h"

namespace eng {
class Layer;
}

// The editors' simpler scroller: drag between bounds, glide after a swipe,
// tap or drag. Unlike QN_SLID it glides even after the finger rested.
class SLOT_SLID : public SLID_Base
{
public:
    void Init_SLOT_SLID(eng::Layer* layer, uint8_t direction, float limit);
    void Touch_Down(const eng::Vec2& point);
    void Touch_Move(const eng::Vec2& point);
    bool Touch_Up(const eng::Vec2& point);
};

// Second variant of the tool scroller; behaves exactly as QN_SLID.
class SLOT_SLID_EX : public QN_SLID
{
public:
    void Init_SLOT_SLID_EX(eng::Layer* layer, uint8_t direction, float limit) { Init_QN_SLID(layer, direction, limit); }
};
