#pragma once
// Debris of an obstacle that is hit or broken, thrown up and falling off the
// screen. On the board's effect layer (screen positions).
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Effect_Part : public eng::Layer
{
public:
    static constexpr int PIECES = 64;
    static constexpr int BUILT_AT_START = 24;

    Effect_Part() = default;
    ~Effect_Part() override = default;

    void Init_Effect_Part(eng::Node* layer, eng::SpriteFrameCache* frames);
    // The pieces of an obstacle of that kind and level, from screen point (x, y).
    void Make_Effect_Part(uint8_t kind, float x, float y, uint8_t level);
    void Turn_Reset();

protected:
    eng::Node* m_Layer = nullptr;
    eng::SpriteFrameCache* m_Frames = nullptr;
    // Without a picture of their own until used, z 100, hidden.
    Effect_Ring<eng::Sprite, PIECES> m_Piece;
};
