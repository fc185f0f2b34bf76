#pragma once
// A monster's attack: bullets that fly to cells picked by the board and turn
// the block they land on into an obstacle, with fading trails. On the board's
// temporary layer (board positions).
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

struct Monster_Info;
class Scene_Stage;
class Slot;

class Effect_Monster_Attack : public eng::Layer
{
public:
    static constexpr int BULLETS = 32;
    static constexpr int TRAILS = 128;

    Effect_Monster_Attack() = default;
    ~Effect_Monster_Attack() override = default;

    void Init_Effect_Monster_Attack(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    // Bullet number `order` of an attack, from board point (x, y) to the cell;
    // a null record or cell launches nothing.
    void Make_Effect_Monster_Attack(const Monster_Info* info, float x, float y, Slot* target, int32_t order);
    // Draws the trails; true while a bullet flies (false before initialisation).
    // A bullet still waiting out its launch delay is hidden and does not count.
    bool Process(float dt);
    void Callback_Monster_Attack_End(eng::Node* bullet);
    void Callback_SPR_End(eng::Node* node);

protected:
    eng::SpriteFrameCache* m_Frames = nullptr;
    // Null until initialised: until then every operation does nothing.
    Scene_Stage* m_Scene = nullptr;
    // Additive, z 1000000, tag = slot; with the monster record and the target
    // cell of each bullet's current flight.
    Effect_Ring<eng::Sprite, BULLETS> m_Bullet;
    const Monster_Info* m_Info[BULLETS] = {};
    Slot* m_Target[BULLETS] = {};
    // z 999999, without a picture until first used.
    Effect_Ring<eng::Sprite, TRAILS> m_Trail;
};
