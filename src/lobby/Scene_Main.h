#pragma once

#include "platform/scene/Layer.h"

// The lobby scene.
class Scene_Main : public eng::Layer
{
public:
    Scene_Main();
    ~Scene_Main() override;

    bool init() override;

    // Turns the lobby's button bar and its own touch handling on or off.
    void Set_Run(bool run);
};
