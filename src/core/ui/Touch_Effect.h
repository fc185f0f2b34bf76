#pragma once

#include "core/Globals.h"
#include "platform/base/Types.h"

namespace eng {
class Node;
class Sprite;
}

// A ring that flashes where the screen is touched: two additive rings on top
// of each other.
class Touch_Effect
{
public:
    Touch_Effect();

    void Init_Touch_Effect(eng::Node* layer);
    void Touch(const eng::Vec2& point);

    eng::Sprite* Get_Ring(int i) const { return i >= 0 && i < Count ? Rings[i] : nullptr; }

private:
    static constexpr int RINGS = 2;

    eng::Sprite* Rings[RINGS];
    int Count;
};
