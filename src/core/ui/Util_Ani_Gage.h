/*
 * Declares a gauge whose shown width follows Value, which moves towards Target by Step on each
 * tick while Gliding is set.
 */
#pragma once

#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Sprite;
class Texture2D;
}

// A gauge layer that glides towards a new value and can play a nine-frame
// strip animation inside its bar.
class Util_Ani_Gage : public eng::Layer
{
public:
    static Util_Ani_Gage* create();

    void Init(const char* file, float value, float total, float full_width, float height, float scale_x, float scale_y,
              float scale, int mode);
    void setRate(float value);
    void setPercent(float fraction);
    void setNew(float value);
    void Set_Run(float fraction);
    void setRate_Total(float total);
    void setPos(const eng::Vec2& pos);
    void setTexture(eng::Texture2D* texture);
    void setVisible(bool visible) override;
    void updateTime_Process(float dt);

    float Get_Value() const { return Value; }
    bool Is_Gliding() const { return Gliding != 0; }
    int Get_Strip_Frame() const { return Strip_Frame; }
    eng::Sprite* Get_Bar() const { return Bar; }

private:
    static constexpr int STRIP_FRAMES = 9;

    float Width_Of(float value) const;
    void Show_Width(float width);

    float Value = 0;
    float Target = 0;
    // Signed change per tick, not per second; its sign tells the tick which side of the target it
    // comes from.
    float Step = 0;
    float Full_Width = 0;
    float Height = 0;
    eng::Sprite* Bar = nullptr;
    int Mode = 0;
    // One source rectangle per strip frame, stacked downwards: frame k starts at k * Height. All
    // share the width now shown.
    eng::Rect Strip[STRIP_FRAMES];
    float Total = 0;
    uint8_t Gliding = 0;
    int Strip_Frame = 0;
    // Counts up from -0.05 to about 0, which makes one strip frame last five ticks.
    float Strip_Timer = 0;
};
