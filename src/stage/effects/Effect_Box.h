#pragma once
// Butterflies of a 2x2 match or a destroyed magic book, flying to a cell the
// board chose and hitting what they find there. Only in stages from index 500
// on. On the board's temporary layer (board positions).
#include <cstdint>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SkeletonAnimation;
class SpriteFrameCache;
}

class Scene_Stage;
class Slot;

class Effect_Box : public eng::Layer
{
public:
    // One per cell of an area: a magic book may send one to every cell.
    static constexpr int BUTTERFLIES = 81;
    static constexpr int BUILT_AT_START = 24;

    Effect_Box() = default;
    ~Effect_Box() override = default;

    void Init_Effect_Box(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    // A butterfly from board point (x, y) to the cell, carrying the layer
    // effect it hands to the block it hits; kind is not used.
    void Make_Effect_Box(uint8_t kind, Slot* target, float x, float y, uint8_t effect);
    // Leaves the sparkle trail; true while a butterfly flies.
    bool Process(float dt);
    void Turn_Reset();
    void Callback_Box_End(eng::Node* butterfly);

protected:
    eng::Node* m_Layer = nullptr;
    // Null until initialised: until then every operation does nothing.
    Scene_Stage* m_Scene = nullptr;
    // "butterfly" skeletons, z 999, tag 3000 + slot, hidden until used; with
    // the target cell and the carried layer effect of each current flight.
    Effect_Ring<eng::SkeletonAnimation, BUTTERFLIES> m_Butterfly;
    Slot* m_Target[BUTTERFLIES] = {};
    uint8_t m_Effect[BUTTERFLIES] = {};
    float m_Sparkle_Timer = 0;
};
