#pragma once

#include "platform/scene/Layer.h"

// The stage scene: holds the board of one stage and draws its effects.
class Scene_Stage : public eng::Layer {
public:
    // The application went to the background: pause when the board waits for a move.
    void Background();
};
