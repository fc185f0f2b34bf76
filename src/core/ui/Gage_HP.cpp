/*
 * Places the bar that Build made and anchors it at one end, so that cropping shortens it from the
 * other end only.
 */
#include "core/ui/Gage_HP.h"

#include "platform/render/Sprite.h"

void Gage_HP::Init_Gage_HP(eng::Node* parent, float x, float y, int max, int z, const char* frame_name)
{
    if (Build(parent, z, frame_name)) {
        SPR->setPosition(x, y + SPR->getBoundingBox().size.height / 2);
        if (Is_Rotated()) {
            SPR->setRotation(-90);
            SPR->setAnchorPoint(eng::Vec2(0, 1));
            SPR->setTextureRect(Crop);
        } else if (Frame) {
            SPR->setAnchorPoint(eng::Vec2(0, 0.5f));
        }
    }
    // Set even when Build returns false, so a repeated call gives the standing bar a new maximum;
    // its crop follows at the next Set_Gage.
    Max = static_cast<float>(max);
    Value = static_cast<float>(max);
}

void Gage_HP::Set_Scale(float scale)
{
    if (SPR)
        SPR->setScale(scale);
}

void Gage_HP::Set_Pos_Y(float y)
{
    if (SPR)
        SPR->setPositionY(y);
}
