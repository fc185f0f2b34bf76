#pragma once
// The quit question after the age quiz was refused: the exit popup, shown at
// once; its "No" and the back key go back to the consent scene.
#include "platform/scene/Layer.h"

class Scene_Exit : public eng::Layer
{
public:
    Scene_Exit() = default;
    ~Scene_Exit() override = default;

    // A new, initialised, autoreleased exit layer; null when its
    // initialisation fails.
    static Scene_Exit* create();
    bool init() override;
};
