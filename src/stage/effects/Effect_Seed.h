#pragma once
// An ice-box seed (goal kind 230) collected: it flies to the middle of the
// screen, plays its show there, flies on to its goal icon and counts one. A
// tap on the stage finishes every flight at once. On the board's effect layer
// (screen positions).
#include "platform/scene/Layer.h"
#include "stage/effects/Effect_Ring.h"

namespace eng {
class Node;
class SkeletonAnimation;
class SpriteFrameCache;
}

class Scene_Stage;

class Effect_Seed : public eng::Layer
{
public:
    static constexpr int FLIGHTS = 12;

    Effect_Seed() = default;
    ~Effect_Seed() override = default;

    void Init_Effect_Seed(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    // A flight from screen point (x, y).
    void Make_Effect_Seed(float x, float y);
    // True while a flight shows.
    bool Process(float dt);
    void Skip();
    void Callback_Center_End(eng::Node* node);
    void Callback_Target_Start(eng::Node* node);
    void Callback_End(eng::Node* node);

protected:
    eng::Node* m_Layer = nullptr;
    // Null until initialised: until then nothing shows and Process answers false.
    Scene_Stage* m_Scene = nullptr;
    // "seed01" skeletons, built at start, tag = slot.
    Effect_Ring<eng::SkeletonAnimation, FLIGHTS> m_Flight;
};
