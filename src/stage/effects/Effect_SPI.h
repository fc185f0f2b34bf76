#pragma once
// One-shot skeleton bursts on the interface: a bomb's blast (kind 0) and a
// hammer's spark (kind 1). Screen positions.
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SkeletonAnimation;
class SpriteFrameCache;
}

class Scene_Stage;

class Effect_SPI : public eng::Layer
{
public:
    static constexpr int BURSTS = 32;

    Effect_SPI() = default;
    ~Effect_SPI() override = default;

    void Init_Effect_SPI(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    void Make_Effect_SPI(int32_t kind, float x, float y, float scale);
    // Hides the bursts that have finished.
    void Process(float dt);

protected:
    eng::Node* m_Layer = nullptr;
    Scene_Stage* m_Scene = nullptr;
    // "effect_01" skeletons, a new one for every burst; the slot's old one
    // stays on the layer, hidden, until the ring comes back to it.
    eng::SkeletonAnimation* m_Burst[BURSTS] = {};
    Ring_Index<BURSTS> m_Index;
};
