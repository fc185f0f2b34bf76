#pragma once

#include "platform/base/Types.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
}

// One frame cropped to the value's share of its length: the stage's score bar
// and a monster's hit-point bar.
class Gage_Bar
{
public:
    void Set_Gage(int value);
    void Set_Gage_Max(int max);
    void Set_Z(int z);
    void Set_Visible(bool visible);
    void Process(float dt);

    eng::Sprite* Get_SPR() const { return SPR; }
    float Get_Value() const { return Value; }
    float Get_Full_Length() const { return Full_Length; }
    // The side of the crop that follows the value.
    float Get_Length() const;

protected:
    Gage_Bar();
    // Makes the bar under the parent once (false when it is there already or
    // there is no parent); the caller then places and turns it. A frame stored
    // sideways in its sheet has its crop turned upright.
    bool Build(eng::Node* parent, int z, const char* frame_name);
    bool Is_Rotated() const;

    eng::Sprite* SPR;
    eng::Rect Crop;
    float Full_Length;
    float Max;
    float Value;
    eng::SpriteFrame* Frame;
};
