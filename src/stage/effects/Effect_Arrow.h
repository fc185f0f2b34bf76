#pragma once
// Rocket bullets: pairs that leave a block in opposite directions at
// 1000 px/s and hit every block they touch, through the board's hit test.
// On the board's temporary layer (board positions).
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

class Effect_Arrow : public eng::Layer
{
public:
    static constexpr int BULLETS = 64;
    static constexpr int BUILT_AT_START = 8;

    Effect_Arrow() = default;
    ~Effect_Arrow() override = default;

    void Init_Effect_Arrow(eng::Node* layer, Stage* stage);
    // One pair from the firing block at (x, y): direction 0 along the block's
    // own rocket, 1 up and down, 2 left and right; id -1 asks for a new id.
    void Set_Effect_Arrow(float x, float y, CBlock* block, float scale, uint8_t direction, int32_t id);
    void Process(float dt);
    void Turn_Reset();
    // Whether a bullet (or a colour ball of the lightning) was seen this frame.
    bool IsArrow();
    void Set_IsArrow(bool on);

protected:
    // 130 when the pair's line (or, for the wide bullets, a line beside it)
    // holds a gold cell of the gold-road goal, else 0.
    uint8_t Gold_Mark(const CBlock* block, float scale, bool vertical) const;

    eng::SpriteFrameCache* m_Frames = nullptr;
    Stage* m_Stage = nullptr;
    // Slot i: the bullet sprite, its firing block, its gold mark (130 or 0)
    // and the hit id it shares with its pair.
    Effect_Ring<eng::Sprite, BULLETS> m_Bullet;
    CBlock* m_Block[BULLETS] = {};
    uint8_t m_Gold[BULLETS] = {};
    int32_t m_ID[BULLETS] = {};
    bool m_IsArrow = false;
};
