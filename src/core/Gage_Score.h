#pragma once

#include "platform/base/Types.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
}

// The stage's score bar: one frame cropped to the value's share of its length.
class Gage_Score {
public:
    Gage_Score();

    void Init_Gage_Score(eng::Node* parent, float x, float y, int max, int z, const char* frame_name);
    void Set_Gage(int value);
    void Set_Gage_Max(int max);
    void Set_Z(int z);
    void Set_Visible(bool visible);
    void Process(float dt);

    eng::Sprite* Get_SPR() const { return Bar; }
    float Get_Value() const { return Value; }
    float Get_Full_Length() const { return Full_Length; }
    // The side of the crop that follows the value.
    float Get_Length() const;

private:
    eng::Sprite* Bar;
    eng::Rect Crop;
    float Full_Length;
    float Max;
    float Value;
    eng::SpriteFrame* Frame;
};
