#pragma once
// The three sparkles where a matched block vanishes. It draws nothing of its
// own: the sparkles come from the twinkle pool.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SpriteFrameCache;
}

class CBlock;
class Effect_Twinkle;

class Effect_Split : public eng::Layer
{
public:
    Effect_Split() = default;
    ~Effect_Split() override = default;

    void Init_Effect_Split(eng::Node* layer, eng::SpriteFrameCache* frames, Effect_Twinkle* twinkle);
    // kind and block do not change what is shown.
    void Make_Effect_Split(float x, float y, uint8_t kind, CBlock* block);
    void Turn_Reset();

protected:
    eng::Node* m_Layer = nullptr;
    eng::SpriteFrameCache* m_Frames = nullptr;
    Effect_Twinkle* m_Twinkle = nullptr;
};
