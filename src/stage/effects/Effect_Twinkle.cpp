// Sparkles that burst from a point of the board.
#include "stage/effects/Effect_Twinkle.h"

#include "stage/effects/Sparkle_Throw.h"

void Effect_Twinkle::Init_Effect_Twinkle(eng::Node* layer, eng::SpriteFrameCache* frames)
{
    m_Layer = layer;
    m_Frames = frames;
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Sparkle.Init(BUILT_AT_START, [layer](int) { return Sparkle_Sprite(layer); });
}

void Effect_Twinkle::Make_Effect_Twinkle(float x, float y, int32_t n)
{
    Throw_Sparkles(m_Sparkle, x, y, n);
}

void Effect_Twinkle::Turn_Reset()
{
    m_Sparkle.Turn_Reset();
}
