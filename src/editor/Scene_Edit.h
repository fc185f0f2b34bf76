#pragma once
// The settings editor (tool mode): the tuning values line by line, written to
// the settings file; quitting fades back to a new lobby.
#include "platform/scene/Layer.h"

class Scene_Edit : public eng::Layer
{
public:
    Scene_Edit() = default;
    ~Scene_Edit() override = default;

    bool init() override;
};
