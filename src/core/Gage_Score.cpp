/*
 * Shows the score as a cropped sprite frame. Init_Gage_Score creates the bar once and records its
 * full length, and Set_Gage clamps each score and crops the frame to match. Until the bar exists,
 * Set_Gage and the sprite setters do nothing. For a rotated frame the height carries the value,
 * otherwise the width.
 */
#include "core/Gage_Score.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"

Gage_Score::Gage_Score() : Bar(nullptr), Full_Length(0), Max(0), Value(0), Frame(nullptr)
{
}

// Calling it again leaves the sprite and its position alone and only resets the maximum and the
// value.
void Gage_Score::Init_Gage_Score(eng::Node* parent, float x, float y, int max, int z, const char* frame_name)
{
    if (!Bar && parent) {
        Frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame_name);
        Bar = Frame ? eng::Sprite::createWithSpriteFrame(Frame) : eng::Sprite::create();
        Bar->setPosition(x, y);
        parent->addChild(Bar, z);
        if (Frame) {
            Crop = Frame->getRect();
            if (Frame->isRotated()) {
                // Stored sideways in the sheet: crop the sheet's height and turn the bar upright.
                float w = Crop.size.width;
                Crop.size.width = Crop.size.height;
                Crop.size.height = w;
                // Read after the swap, this is the width the rectangle had in the sheet: 300 by 20
                // becomes 20 by 300, with a full length of 300.
                Full_Length = Crop.size.height;
                Bar->setRotation(90);
                Bar->setFlippedX(true);
                Bar->setAnchorPoint(eng::Vec2(0.5f, 0));
            } else {
                Full_Length = Crop.size.width;
                Bar->setAnchorPoint(eng::Vec2(0, 0.5f));
            }
        }
    }
    Max = static_cast<float>(max);
    Value = static_cast<float>(max);
}

// A score of 750 against a maximum of 3000 crops a 300 long bar to 75; anything above 3000 draws
// the full bar.
void Gage_Score::Set_Gage(int value)
{
    if (!Bar)
        return;
    int max = static_cast<int>(Max);
    if (value > max)
        value = max;
    if (value < 0)
        value = 0;
    Value = static_cast<float>(value);
    // A stage without a score goal has no maximum: the bar stays empty.
    float length = max > 0 ? Value / Max * Full_Length : 0;
    if (Frame && Frame->isRotated())
        Crop.size.height = length;
    else
        Crop.size.width = length;
    if (Frame)
        Bar->setTextureRect(Crop);
}

// The bar is not redrawn here, so call Set_Gage afterwards to show the new share.
void Gage_Score::Set_Gage_Max(int max)
{
    Max = static_cast<float>(max);
}

void Gage_Score::Set_Z(int z)
{
    if (Bar)
        Bar->setLocalZOrder(z);
}

void Gage_Score::Set_Visible(bool visible)
{
    if (Bar)
        Bar->setVisible(visible);
}

void Gage_Score::Process(float)
{
}

float Gage_Score::Get_Length() const
{
    return Frame && Frame->isRotated() ? Crop.size.height : Crop.size.width;
}
