/*
 * Draws a bar whose fill is cropped to a value that can jump or glide. Build makes the back with
 * the base and the fill as its children, and each Init method then chooses which side of the crop
 * is the length and how the fill is turned. Set_Current changes the value at once, while Set_Gage
 * only stores a target that Process approaches frame by frame. Both ways end in Redraw, and both
 * cap at Max, so Set_Max has to come first.
 */
#include "core/ui/Gage_Star.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"

Gage_Fill::Gage_Fill()
    : Frame_Cache(nullptr), Back(nullptr), Fill(nullptr), Fill_Frame(nullptr), Full_Length(0), Max(0), Target(0),
      Value(0), Speed(50), Length_Is_Width(false)
{
}

bool Gage_Fill::Build(eng::Node* parent, const char* base_name, const char* fill_name)
{
    if (Back || !parent)
        return false;
    Frame_Cache = &eng::SpriteFrameCache::getInstance();

    eng::Sprite* base = eng::Sprite::createWithSpriteFrameName(base_name);
    eng::Size base_size = base->getContentSize();
    Back = eng::Sprite::create();
    // The back has no texture but takes the base's size, so positions inside it and Get_Width
    // match the base picture.
    Back->setTextureRect(eng::Rect(0, 0, base_size.width, base_size.height));
    Back->setOpacity(0);
    parent->addChild(Back, 0);
    base->setPosition(base_size.width / 2, base_size.height / 2);
    Back->addChild(base);

    Fill_Frame = Frame_Cache->getSpriteFrameByName(fill_name);
    Fill = Fill_Frame ? eng::Sprite::createWithSpriteFrame(Fill_Frame) : eng::Sprite::create();
    Back->addChild(Fill);
    if (Fill_Frame)
        Crop = Fill_Frame->getRect();
    return true;
}

void Gage_Star::Init_Gage_Star(eng::Node* parent)
{
    if (!Build(parent, "gauge_vertical_base.png", "gauge_vertical.png"))
        return;
    if (Fill_Frame && Fill_Frame->isRotated()) {
        // The length is read after the swap here, so it is the crop's upright width.
        std::swap(Crop.size.width, Crop.size.height);
        Full_Length = Crop.size.width;
        Length_Is_Width = true;
        Fill->setRotation(270);
        Fill->setAnchorPoint(eng::Vec2(0, 0.5f));
    } else {
        Full_Length = Crop.size.height;
        Length_Is_Width = false;
        // Turned half round about its top edge, the fill extends upward from its position.
        // Cropping the height keeps that edge in place, so the bar grows from the bottom.
        Fill->setRotation(180);
        Fill->setAnchorPoint(eng::Vec2(0.5f, 1));
    }
    Fill->setPosition(Back->getContentSize().width * 0.46f, 12);
    if (Fill_Frame)
        Fill->setTextureRect(Crop);
}

void Gage_Mission::Init_Gage_Mission(eng::Node* parent)
{
    if (!Build(parent, "gauge_missionl_base.png", "gauge_mission.png"))
        return;
    Length_Is_Width = true;
    if (Fill_Frame && !Fill_Frame->isRotated()) {
        Full_Length = Crop.size.width;
        Fill->setAnchorPoint(eng::Vec2(0, 0.5f));
    }
    Fill->setPosition(10, Back->getContentSize().height / 2);
    if (Fill_Frame)
        Fill->setTextureRect(Crop);
}

void Gage_Fill::Set_Position(float x, float y)
{
    if (Back)
        Back->setPosition(x, y);
}

void Gage_Fill::Set_Max(float max)
{
    Max = max;
}

void Gage_Fill::Set_Current(float value)
{
    // No glide is started or cancelled here: a target still pending goes on from the new value.
    Value = std::min(value, Max);
    Redraw();
}

void Gage_Fill::Set_Gage(float target)
{
    Target = std::min(target, Max);
}

void Gage_Fill::Process(float dt)
{
    // A target above 0 means a glide is under way, and 0 means none. Set_Gage(0) therefore moves
    // nothing, while Set_Current(0) empties the bar at once.
    if (!(Target > 0))
        return;
    if (Target > Value) {
        Value += Speed * dt;
        // An overshoot lands on the target. At Speed 50 and dt 0.1 a step is 5: from 0 to a target
        // of 12 the value goes 5, 10, then 15, which is cut to 12 and ends the glide.
        if (Value >= Target) {
            Value = Target;
            Target = 0;
        }
    } else if (Target < Value) {
        Value -= Speed * dt;
        if (Value <= Target) {
            Value = Target;
            Target = 0;
        }
    } else {
        Target = 0;
    }
    // Max may have been lowered since the target was stored.
    Value = std::min(Value, Max);
    Redraw();
}

void Gage_Fill::Redraw()
{
    // No maximum (or a value below 0) draws an empty bar.
    float length = Max > 0 ? std::max(0.0f, Value * Full_Length / Max) : 0;
    // With Max 10, Full_Length 200 and Value 4 the length is 80.
    if (Length_Is_Width)
        Crop.size.width = length;
    else
        Crop.size.height = length;
    if (Fill && Fill_Frame)
        Fill->setTextureRect(Crop);
}

float Gage_Fill::Get_Width() const
{
    return Back ? Back->getContentSize().width : 0;
}

eng::Vec2 Gage_Fill::Get_Position() const
{
    return Back ? Back->getPosition() : eng::Vec2();
}

void Gage_Fill::Set_Visible(bool visible)
{
    if (Back)
        Back->setVisible(visible);
    if (Fill)
        Fill->setVisible(visible);
}
