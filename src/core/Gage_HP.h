#pragma once

#include "platform/base/Types.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
}

// A monster's hit-point bar: one frame whose visible length follows the value.
class Gage_HP {
public:
    Gage_HP();

    void Init_Gage_HP(eng::Node* parent, float x, float y, int max, int z, const char* frame_name);
    void Set_Gage(int value);
    void Set_Gage_Max(int max);
    void Set_Z(int z);
    void Set_Scale(float scale);
    void Set_Visible(bool visible);
    void Set_Pos_Y(float y);
    eng::Sprite* Get_SPR() const { return SPR; }
    void Process(float dt);

    float Get_Value() const { return Value; }
    float Get_Full_Length() const { return Full_Length; }
    // The side of the rectangle that follows the value.
    float Get_Length() const;

private:
    eng::Sprite* SPR;
    eng::Rect Rect;
    float X;
    float Full_Length;
    float Max;
    float Value;
    eng::SpriteFrame* Frame;
};
