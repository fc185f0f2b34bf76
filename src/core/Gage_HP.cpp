/*
 * Shows a value as a bar by cropping one sprite frame. Init_Gage_HP builds the sprite and notes
 * the frame's full length, and Set_Gage then cuts the rectangle to the value's share of it. A
 * frame stored rotated is cropped by height instead of width, so Init_Gage_HP, Set_Gage and
 * Get_Length must agree on that side.
 */
#include "core/Gage_HP.h"

#include <utility>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"

Gage_HP::Gage_HP() : SPR(nullptr), X(0), Full_Length(0), Max(0), Value(0), Frame(nullptr)
{
}

// A second call keeps the existing sprite and only takes the new x and maximum. The value starts
// at the maximum, which matches the uncropped frame.
void Gage_HP::Init_Gage_HP(eng::Node* parent, float x, float y, int max, int z, const char* frame_name)
{
    if (!SPR && parent) {
        Frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame_name);
        SPR = Frame ? eng::Sprite::createWithSpriteFrame(Frame) : eng::Sprite::create();
        SPR->setPosition(x, y + SPR->getBoundingBox().size.height / 2);
        parent->addChild(SPR, z);
        if (Frame) {
            Rect = Frame->getRect();
            if (Frame->isRotated()) {
                // The length is read before the sides are swapped: a 120 by 10 rectangle gives 120
                // and then becomes 10 by 120.
                Full_Length = Rect.size.width;
                std::swap(Rect.size.width, Rect.size.height);
                SPR->setRotation(-90);
                SPR->setAnchorPoint(eng::Vec2(0, 1));
                SPR->setTextureRect(Rect);
            } else {
                Full_Length = Rect.size.width;
                SPR->setAnchorPoint(eng::Vec2(0, 0.5f));
            }
        }
    }
    X = x;
    Max = static_cast<float>(max);
    Value = static_cast<float>(max);
}

// With a maximum of 200 and a full length of 120, a value of 50 draws 30. Values outside 0 to the
// maximum are clamped first.
void Gage_HP::Set_Gage(int value)
{
    if (!SPR)
        return;
    int max = static_cast<int>(Max);
    if (value > max)
        value = max;
    if (value < 0)
        value = 0;
    Value = static_cast<float>(value);
    // A monster without hit points has no maximum: the bar stays empty.
    float length = max > 0 ? Value / Max * Full_Length : 0;
    if (Frame && Frame->isRotated())
        Rect.size.height = length;
    else
        Rect.size.width = length;
    if (Frame)
        SPR->setTextureRect(Rect);
}

// Only the divisor changes; the drawn length follows at the next Set_Gage.
void Gage_HP::Set_Gage_Max(int max)
{
    Max = static_cast<float>(max);
}

void Gage_HP::Set_Z(int z)
{
    if (SPR)
        SPR->setLocalZOrder(z);
}

void Gage_HP::Set_Scale(float scale)
{
    if (SPR)
        SPR->setScale(scale);
}

void Gage_HP::Set_Visible(bool visible)
{
    if (SPR)
        SPR->setVisible(visible);
}

void Gage_HP::Set_Pos_Y(float y)
{
    if (SPR)
        SPR->setPositionY(y);
}

void Gage_HP::Process(float)
{
}

float Gage_HP::Get_Length() const
{
    return Frame && Frame->isRotated() ? Rect.size.height : Rect.size.width;
}
