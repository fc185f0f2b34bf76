#pragma once

#include "core/ui/Gage_Bar.h"

namespace eng {
class Node;
}

// The stage's score bar: one frame cropped to the value's share of its length.
class Gage_Score : public Gage_Bar
{
public:
    void Init_Gage_Score(eng::Node* parent, float x, float y, int max, int z, const char* frame_name);
};
