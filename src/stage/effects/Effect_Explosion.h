#pragma once
// Bomb blasts: circles that grow from a block to a target scale and hit
// every block whose centre they cover, through the board's hit test. On the
// board's temporary layer (board positions).
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class CBlock;
class Stage;

class Effect_Explosion : public eng::Layer
{
public:
    static constexpr int BLASTS = 64;
    static constexpr int BUILT_AT_START = 8;

    Effect_Explosion() = default;
    ~Effect_Explosion() override = default;

    void Init_Effect_Explosion(eng::Node* layer, Stage* stage);
    void Set_Effect_Explosion(float x, float y, CBlock* block, float target);
    void Process(float dt);
    void Turn_Reset();

protected:
    // 130 when a gold cell of the gold-road goal lies under the full-size
    // blast: the 3 x 3 cells around the block at 2.0, the 5 x 5 otherwise.
    uint8_t Gold_Mark(const CBlock* block, float target) const;

    eng::SpriteFrameCache* m_Frames = nullptr;
    Stage* m_Stage = nullptr;
    // Slot i: the blast sprite ("eff_circle(90x90).png"), the exploding
    // block, the scale it grows to and its gold mark.
    Effect_Ring<eng::Sprite, BLASTS> m_Blast;
    CBlock* m_Block[BLASTS] = {};
    float m_Target[BLASTS] = {};
    uint8_t m_Gold[BLASTS] = {};
};
