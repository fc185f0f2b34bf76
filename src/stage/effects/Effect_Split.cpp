// Match sparkles: three sparkles of the twinkle pool where a block vanishes.
#include "stage/effects/Effect_Split.h"

#include "stage/effects/Effect_Twinkle.h"

namespace {

constexpr int32_t SPARKLES = 3;

} // namespace

void Effect_Split::Init_Effect_Split(eng::Node* layer, eng::SpriteFrameCache* frames, Effect_Twinkle* twinkle)
{
    m_Layer = layer;
    m_Frames = frames;
    m_Twinkle = twinkle;
}

void Effect_Split::Make_Effect_Split(float x, float y, uint8_t, CBlock*)
{
    if (m_Twinkle)
        m_Twinkle->Make_Effect_Twinkle(x, y, SPARKLES);
}

void Effect_Split::Turn_Reset()
{
    // Nothing of its own to restart: the sparkles' ring is the twinkle pool's,
    // which the end of a turn resets itself.
}
