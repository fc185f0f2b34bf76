/*
 * Draws a value as the width of one sprite's texture rectangle and redraws it on a repeating tick.
 * Init sets the scale and starts the tick; setRate and setPercent jump to a value, while setNew
 * followed by Set_Run makes the tick glide there. The tick moves the value, steps the strip in
 * mode 1, and hands the resulting width to Show_Width.
 */
#include "core/ui/Util_Ani_Gage.h"

#include <algorithm>

#include "platform/render/Sprite.h"

Util_Ani_Gage* Util_Ani_Gage::create()
{
    auto* g = new Util_Ani_Gage();
    return eng::autoreleasedIf(g, g->init());
}

// With a total of 120 and a full width of 200, a value of 30 gives 30 / 120 * 200 = 50.
float Util_Ani_Gage::Width_Of(float value) const
{
    // A zero total is an empty bar, not a division by zero.
    return Total > 0 ? value / Total * Full_Width : 0;
}

void Util_Ani_Gage::Init(const char* file, float value, float total, float full_width, float height, float scale_x,
                         float scale_y, float scale, int mode)
{
    Value = Target = value;
    Gliding = 0;
    Total = total;
    Full_Width = full_width;
    Height = height;
    Strip_Timer = 0;

    // The sprite is made once; a later Init keeps it with its texture and only sets scale,
    // rectangle and numbers anew.
    if (!Bar) {
        Bar = eng::Sprite::create(file, eng::Rect(0, 0, 19, 18));
        if (!Bar)
            Bar = eng::Sprite::create();
        addChild(Bar, 0);
    }
    Bar->setAnchorPoint(eng::Vec2(0, 0.5f));
    Bar->setScaleX(scale_x * scale);
    Bar->setScaleY(scale_y * scale);

    float w = Width_Of(Value);
    Bar->setTextureRect(eng::Rect(0, 0, w, Height));

    // The old tick is removed first, so calling Init again cannot leave two running.
    unschedule("Util_Ani_Gage");
    schedule([this](float dt) { updateTime_Process(dt); }, 0.01f, "Util_Ani_Gage");
    Mode = mode;
    for (int k = 0; k < STRIP_FRAMES; ++k)
        Strip[k] = eng::Rect(0, k * Height, w, Height);
}

void Util_Ani_Gage::updateTime_Process(float)
{
    if (!Bar)
        return;
    if (Mode == 1) {
        Strip_Timer += 0.01f;
        // Float steps of 0.01 from -0.05 land a hair below 0 on the fifth tick.
        if (Strip_Timer >= -0.001f) {
            Strip_Timer = -0.05f;
            Bar->setTextureRect(Strip[Strip_Frame]);
            Strip_Frame = (Strip_Frame + 1) % STRIP_FRAMES;
        }
    }
    if (Gliding) {
        if (Value == Target) {
            Gliding = 0;
        } else if (Step > 0 && Value < Target) {
            // The step is cut at the target, so the equality test above ends the glide on the
            // following tick.
            Value = std::min(Value + Step, Target);
        } else if (Step < 0 && Value > Target) {
            Value = std::max(Value + Step, Target);
        }
    }
    Show_Width(std::min(Full_Width, Width_Of(Value)));
}

void Util_Ani_Gage::Show_Width(float width)
{
    if (Mode == 1) {
        for (eng::Rect& r : Strip)
            r.size.width = width;
        Bar->setTextureRect(Strip[Strip_Frame]);
    } else {
        Bar->setTextureRect(eng::Rect(0, 0, width, Height));
    }
}

void Util_Ani_Gage::setRate(float value)
{
    Value = Target = value;
    Gliding = 0;
    if (Bar)
        Bar->setTextureRect(eng::Rect(0, 0, Width_Of(value), Height));
}

void Util_Ani_Gage::setPercent(float fraction)
{
    Value = Target = Total * fraction;
    Gliding = 0;
    if (Bar)
        Show_Width(Full_Width * fraction);
}

void Util_Ani_Gage::setNew(float value)
{
    Target = value;
}

// Call it after setNew, because the step is taken from the gap at this moment. From 100 to 40 with
// a fraction of 0.1 the step is -6 per tick, about ten ticks whatever the gap.
void Util_Ani_Gage::Set_Run(float fraction)
{
    Gliding = 1;
    Step = (Target - Value) * fraction;
}

void Util_Ani_Gage::setRate_Total(float total)
{
    Total = total;
}

void Util_Ani_Gage::setPos(const eng::Vec2& pos)
{
    if (Bar)
        Bar->setPosition(pos);
}

void Util_Ani_Gage::setTexture(eng::Texture2D* texture)
{
    if (Bar)
        Bar->setTexture(texture);
}

void Util_Ani_Gage::setVisible(bool visible)
{
    if (Bar)
        Bar->setVisible(visible);
}
