#pragma once

#include "platform/base/Types.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
class SpriteFrameCache;
}

// What the lobby's star bar and its horizontal twin share: an invisible back
// holding the base picture and a fill cropped to the value, gliding to a target.
class Gage_Fill
{
public:
    void Set_Position(float x, float y);
    void Set_Max(float max);
    void Set_Current(float value);
    void Set_Gage(float target);
    void Process(float dt);
    float Get_Width() const;
    eng::Vec2 Get_Position() const;
    void Set_Visible(bool visible);

    float Get_Value() const { return Value; }
    float Get_Target() const { return Target; }
    float Get_Full_Length() const { return Full_Length; }
    // The side of the crop that follows the value.
    float Get_Length() const { return Length_Is_Width ? Crop.size.width : Crop.size.height; }
    eng::Sprite* Get_Fill() const { return Fill; }

protected:
    Gage_Fill();
    // Builds back, base and fill once; the caller then lays out the fill.
    bool Build(eng::Node* parent, const char* base_name, const char* fill_name);
    void Redraw();

    eng::SpriteFrameCache* Frame_Cache;
    eng::Sprite* Back;
    eng::Sprite* Fill;
    eng::Rect Crop;
    eng::SpriteFrame* Fill_Frame;
    float Full_Length;
    float Max;
    float Target;
    float Value;
    float Speed;
    bool Length_Is_Width;
};

// The lobby's vertical star bar.
class Gage_Star : public Gage_Fill
{
public:
    void Init_Gage_Star(eng::Node* parent);
};

// The horizontal twin of the star bar.
class Gage_Mission : public Gage_Fill
{
public:
    void Init_Gage_Mission(eng::Node* parent);
    eng::Sprite* Get_BG() const { return Back; }
};
