#pragma once
// A holy grail (goal kind 30) collected: it flies to the middle of the
// screen, plays its show there, flies on to its goal icon and counts one. A
// tap on the stage finishes every flight at once. On the board's effect layer
// (screen positions).
#include "stage/effects/Goal_Flight.h"

namespace eng {
class Node;
class SpriteFrameCache;
}

class Scene_Stage;

class Effect_Holygrail : public Goal_Item_Flights
{
public:
    Effect_Holygrail() = default;
    ~Effect_Holygrail() override = default;

    // Builds the twelve skeletons, hidden, on the layer.
    void Init_Effect_Holygrail(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene);
    // A flight from screen point (x, y).
    void Make_Effect_Holygrail(float x, float y);
};
