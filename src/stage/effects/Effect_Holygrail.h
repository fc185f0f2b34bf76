#pragma once
// A holy grail (goal kind 30) collected: it flies to the middle of the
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

class Effect_Holygrail : public eng::Layer
{
public:
    static constexpr int FLIGHTS = 12;

    Effect_Holygrail() = default;
    ~Effect_Holygrail() override = default;

    void Init_Effect_Holygrail(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    // A flight from screen point (x, y).
    void Make_Effect_Holygrail(float x, float y);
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
    // "chainbox" skeletons, built at start, tag = slot.
    Effect_Ring<eng::SkeletonAnimation, FLIGHTS> m_Flight;
};
