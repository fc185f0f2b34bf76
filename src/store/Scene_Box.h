#pragma once
// The star-box scene: won stars buy a box that opens on a prize. The lobby
// builds it and switches to it; its OK goes back to a new lobby with the prize
// in g_Box_Open_Item.
#include "platform/scene/Layer.h"

class Scene_Box : public eng::Layer
{
public:
    Scene_Box() = default;
    ~Scene_Box() override = default;

    bool init() override;
};
