#pragma once
// Rings that grow and fade where a special goes off. On the board's
// temporary layer (board positions).
#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Effect_Circle : public eng::Layer
{
public:
    static constexpr int RINGS = 82;
    static constexpr int BUILT_AT_START = 24;

    Effect_Circle() = default;
    ~Effect_Circle() override = default;

    void Init_Effect_Circle(eng::Node* layer, eng::SpriteFrameCache* frames);
    // A ring at (x, y) growing to scale over time seconds, then fading as long.
    void Make_Effect_Circle(float x, float y, float scale, float time);
    void Turn_Reset();

protected:
    eng::Node* m_Layer = nullptr;
    eng::SpriteFrameCache* m_Frames = nullptr;
    // "eff_circle.png" at (240, 400), z 100, hidden.
    Effect_Ring<eng::Sprite, RINGS> m_Ring;
};
