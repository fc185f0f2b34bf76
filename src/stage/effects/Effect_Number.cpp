// Score numbers: the widget at the ring index shows the value where it was
// earned, pops, rises and hides itself (0.85 s). The 65th at once restarts
// the oldest.
#include "stage/effects/Effect_Number.h"

#include <cstdio>

#include "core/_G.h"

namespace {

constexpr uint8_t DIGIT_STYLE = 1;

} // namespace

void Effect_Number::Init_Effect_Number(eng::Node* layer, eng::SpriteFrameCache*)
{
    m_Index.Turn_Reset();
    m_Layer = layer;
    // without a parent the digits would belong to nobody: the pool stays idle
    if (!layer)
        return;
    for (SPR_Number& n : m_Number) {
        n.Init_SPR_Number(layer, DIGIT_STYLE);
        n.Set_Visible(false);
    }
}

void Effect_Number::Make_Effect_Number(float x, float y, int32_t value)
{
    if (!m_Layer)
        return;
    // "%d" of any int32 fits the shared buffer, and the widget draws at most
    // its own number of characters
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%d", static_cast<int>(value));
    SPR_Number& n = m_Number[m_Index.Next()];
    // the oldest may still be playing: its digits start over
    n.StopAllActions();
    n.Set_Num(G.Temp_Buf);
    n.Set_Position(x, y);
    n.Effect_Score();
}
