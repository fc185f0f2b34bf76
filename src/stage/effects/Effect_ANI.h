#pragma once
// The flash of a block turning into a special (kind 0), and the colour-bomb
// pair (kind 4): a skeleton, then a colour circle that swells over the board
// and hits every block it covers, while the board holds its refill.
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Sprite;
class SpriteFrameCache;
}

class Scene_Stage;

class Effect_ANI : public eng::Layer
{
public:
    static constexpr int FLASHES = 32;

    Effect_ANI() = default;
    ~Effect_ANI() override = default;

    // Flashes on the frame layer (the interface), skeleton and circle on the
    // board layer (the board's temporary layer).
    void Init_Effect_ANI(eng::Node* frame_layer, eng::Node* board_layer, eng::SpriteFrameCache* frames,
                         Scene_Stage* scene);
    // Kind 0 or 4 at screen point (x, y).
    void Make_Effect_ANI(uint8_t kind, float x, float y, float scale);
    void Callback_Kind_Explosion_End(eng::Node* node);
    void Get_Effect_KIND_EXPLOSION();
    void Callback_SPR_End(eng::Node* node);
    // True while the colour circle shows (it is handed to the board's hit test).
    bool Process(float dt);

protected:
    eng::SpriteFrameCache* m_Frames = nullptr;
    Scene_Stage* m_Scene = nullptr;
    // Frame-animation sprites on the interface layer, z 1000, hidden.
    Effect_Ring<eng::Sprite, FLASHES> m_Flash;
    // "55block" on the board's temporary layer, z 100, hidden.
    eng::SkeletonAnimation* m_Combo = nullptr;
    // "eff_circle_color.png" at (240, 400), z 100, hidden.
    eng::Sprite* m_Circle = nullptr;
};
