#pragma once
// On boards whose cells do not all fall the same way: little arrows walking
// from every spawn cell along the fall, shown while the board waits for a
// move and gone when the player touches it. On the board's temporary layer
// (board positions).
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Scene_Stage;
class Slot;

class Effect_Direction : public eng::Layer
{
public:
    static constexpr int ARROWS = 32;
    enum { WALK_WAITING = 0, WALK_WALKING = 1, WALK_OFF = 2 };

    Effect_Direction() = default;
    ~Effect_Direction() override = default;

    void Init_Effect_Direction(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    void Process(float dt);
    void Effect_Direction_Reset();

protected:
    void Start_Walk();
    void Step_Walk();

    // Null until initialised: until then nothing walks.
    Scene_Stage* m_Scene = nullptr;
    // "eff_drop.png", additive, z 1000; the ring index counts the arrows
    // placed in the current walk.
    Effect_Ring<eng::Sprite, ARROWS> m_Arrow;
    // The cell each arrow stands on, or null.
    Slot* m_Cell[ARROWS] = {};
    float m_Walk_Timer = 0;
    int32_t m_Walk_State = WALK_WAITING;
    // Steps taken in the current walk: a flow whose cells lead round in a
    // circle ends after as many steps as the area has cells.
    int32_t m_Walk_Steps = 0;
};
