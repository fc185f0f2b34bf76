#pragma once
// Star sparkles thrown out from a point of the interface, where a collected
// piece or goal item reaches its goal icon. On the interface layer.
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Effect_UI_Twinkle : public eng::Layer
{
public:
    static constexpr int SPARKLES = 8;

    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Effect_UI_Twinkle() = default;
    ~Effect_UI_Twinkle() override = default;

    void Init_Effect_UI_Twinkle(eng::Node* layer, eng::SpriteFrameCache* frames);
    // Throws n sparkles from (x, y), a point of the interface layer.
    void Make_Effect_UI_Twinkle(float x, float y, int32_t n);
    void Callback_SPR_End(eng::Node* node);

protected:
    // "eff_twinkle.png", additive, z 999999, all built at start.
    Effect_Ring<eng::Sprite, SPARKLES> m_Sparkle;
};
