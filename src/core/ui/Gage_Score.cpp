/*
 * Places the bar that Build made, anchored at an edge so that this end stays put while the crop
 * shortens the rest.
 */
#include "core/ui/Gage_Score.h"

#include "platform/render/Sprite.h"

void Gage_Score::Init_Gage_Score(eng::Node* parent, float x, float y, int max, int z, const char* frame_name)
{
    if (Build(parent, z, frame_name)) {
        SPR->setPosition(x, y);
        if (Is_Rotated()) {
            // Stored sideways in the sheet: turn the bar upright.
            SPR->setRotation(90);
            SPR->setFlippedX(true);
            SPR->setAnchorPoint(eng::Vec2(0.5f, 0));
        } else if (Frame) {
            SPR->setAnchorPoint(eng::Vec2(0, 0.5f));
        }
    }
    // The value starts full; the crop is left as Build made it until Set_Gage.
    Max = static_cast<float>(max);
    Value = static_cast<float>(max);
}
