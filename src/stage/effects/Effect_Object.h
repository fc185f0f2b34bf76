#pragma once
// A board object of an object goal (kinds 101-109) broken: its own skeleton
// flies to the middle of the screen, plays its show, flies on to its goal
// icon and counts one. A tap on the stage finishes every flight at once. On
// the interface layer (screen positions).
#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SpriteFrameCache;
}

struct Object_Info;
class Scene_Stage;

class Effect_Object : public eng::Layer
{
public:
    static constexpr int FLIGHTS = 12;

    Effect_Object() = default;
    ~Effect_Object() override = default;

    void Init_Effect_Object(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    // A flight of the object's skeleton from screen point (x, y).
    void Make_Effect_Object(const Object_Info* info, float x, float y);
    // True while a flight shows.
    bool Process(float dt);
    // Counts every running flight at once, with one star sound and one burst
    // of sparkles where the first of them is.
    void Skip();
    void Callback_Object_Center_End(eng::Node* node);
    void Callback_Object_Target_Start(eng::Node* node);
    void Callback_Object_End(eng::Node* node);

protected:
    // The record of the flight on the node's slot; null for none.
    const Object_Info* Record(const eng::Node* node) const;

    eng::Node* m_Layer = nullptr;
    // Null until initialised: until then nothing shows and Process answers false.
    Scene_Stage* m_Scene = nullptr;
    // A new skeleton for every flight, replacing the slot's old one (or its
    // empty stand-in when the skeleton cannot be made); tag = slot.
    eng::Node* m_Flight[FLIGHTS] = {};
    Ring_Index<FLIGHTS> m_Index;
    // The object record of each slot's current flight; the records are the
    // content tables', which stay for the whole program.
    const Object_Info* m_Info[FLIGHTS] = {};
};
