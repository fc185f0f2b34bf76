#pragma once

#include "platform/scene/Layer.h"

namespace eng { class Scene; }

// The boot scene: loads the settings, texts, player files and content, then hands over.
class HelloWorld : public eng::Layer {
public:
    static eng::Scene* createScene();
    static HelloWorld* create();
    bool init() override;
};
