#pragma once

#include "core/ui/Gage_Bar.h"

namespace eng {
class Node;
}

// A monster's hit-point bar: one frame whose visible length follows the value.
class Gage_HP : public Gage_Bar
{
public:
    void Init_Gage_HP(eng::Node* parent, float x, float y, int max, int z, const char* frame_name);
    void Set_Scale(float scale);
    void Set_Pos_Y(float y);
};
