/*
 * Shows a value as one sprite cropped to its share of the full length. Derived classes call Build,
 * place the sprite and set Max; after that Set_Gage clamps each value against Max, changes one
 * side of Crop and hands it to the sprite. Set_Gage_Max only stores the number, so the picture
 * follows at the next Set_Gage.
 */
#include "core/ui/Gage_Bar.h"

#include <utility>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"

Gage_Bar::Gage_Bar() : SPR(nullptr), Full_Length(0), Max(0), Value(0), Frame(nullptr) {}

void Gage_Bar::Set_Gage(int value)
{
    if (!SPR)
        return;
    int max = static_cast<int>(Max);
    if (value > max)
        value = max;
    // The floor comes after the ceiling, so a negative maximum also ends at 0.
    if (value < 0)
        value = 0;
    Value = static_cast<float>(value);
    // A monster without hit points or a stage without a score goal has no
    // maximum: the bar stays empty.
    float length = max > 0 ? Value / Max * Full_Length : 0;
    // With Max 200, Full_Length 120 and value 50 the length is 50 / 200 * 120 = 30.
    if (Is_Rotated())
        Crop.size.height = length;
    else
        Crop.size.width = length;
    if (Frame)
        SPR->setTextureRect(Crop);
}

void Gage_Bar::Set_Gage_Max(int max)
{
    Max = static_cast<float>(max);
}

void Gage_Bar::Set_Z(int z)
{
    if (SPR)
        SPR->setLocalZOrder(z);
}

void Gage_Bar::Set_Visible(bool visible)
{
    if (SPR)
        SPR->setVisible(visible);
}

void Gage_Bar::Process(float) {}

float Gage_Bar::Get_Length() const
{
    return Is_Rotated() ? Crop.size.height : Crop.size.width;
}

bool Gage_Bar::Build(eng::Node* parent, int z, const char* frame_name)
{
    if (SPR || !parent)
        return false;
    Frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame_name);
    SPR = Frame ? eng::Sprite::createWithSpriteFrame(Frame) : eng::Sprite::create();
    parent->addChild(SPR, z);
    if (Frame) {
        Crop = Frame->getRect();
        // Taken before the swap: for a sideways frame this length becomes the crop's height, the
        // side Set_Gage then changes.
        Full_Length = Crop.size.width;
        if (Frame->isRotated())
            std::swap(Crop.size.width, Crop.size.height);
    }
    return true;
}

bool Gage_Bar::Is_Rotated() const
{
    return Frame && Frame->isRotated();
}
