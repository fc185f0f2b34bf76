#pragma once
// Sparkles that burst from a point of the board. On the board's temporary
// layer (board positions).
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Effect_Twinkle : public eng::Layer
{
public:
    static constexpr int SPARKLES = 64;
    static constexpr int BUILT_AT_START = 32;

    Effect_Twinkle() = default;
    ~Effect_Twinkle() override = default;

    void Init_Effect_Twinkle(eng::Node* layer, eng::SpriteFrameCache* frames);
    // n sparkles from (x, y); nothing for n below 1.
    void Make_Effect_Twinkle(float x, float y, int32_t n);
    void Turn_Reset();

protected:
    eng::Node* m_Layer = nullptr;
    eng::SpriteFrameCache* m_Frames = nullptr;
    // "eff_twinkle.png" at (240, 400), additive, z 999999, hidden.
    Effect_Ring<eng::Sprite, SPARKLES> m_Sparkle;
};
