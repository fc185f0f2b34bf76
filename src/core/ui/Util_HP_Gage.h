#pragma once

#include <cstdint>

namespace eng {
class Node;
class Sprite;
}

// A hit-point bar of three plain rectangles: background, value and a
// shrinking marker of the last change.
class Util_HP_Gage
{
public:
    Util_HP_Gage();

    void Init(eng::Node* parent, float x, float y, float width, float height, int max);
    void Set_HP(int hp, float rate);
    float Get_HP() const { return HP; }
    void Set_HP_Max(int max);
    void Set_Z(int z);
    void Set_Visible(bool visible);
    void Process(float dt);

    eng::Sprite* Get_Bar() const { return Bar; }
    eng::Sprite* Get_Change() const { return Change; }
    float Get_Change_Length() const { return Change_Length; }

private:
    eng::Sprite* BG;
    eng::Sprite* Bar;
    eng::Sprite* Change;
    float X;
    float Width;
    float Height;
    float Max;
    float HP;
    float Change_Length;
    float Shrink_Speed;
    uint8_t Change_Flag;
};
