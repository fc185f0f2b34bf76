#pragma once

#include "platform/scene/Layer.h"

// The terms scene with its two terms boxes; afterwards it chooses between the
// opening story and the lobby itself.
class Scene_Term : public eng::Layer
{
public:
    // A new, initialised, autoreleased terms layer; null when its
    // initialisation fails.
    static Scene_Term* create();
    bool init() override;
};
