#pragma once

#include "platform/scene/Layer.h"

// The consent scene: the age quiz and the consent popup. When the player has
// answered it builds a new boot scene, unless it was opened from the lobby's
// options, in which case it goes back to the lobby.
class Scene_GDPR : public eng::Layer
{
public:
    // A new, initialised, autoreleased consent layer; null when its
    // initialisation fails.
    static Scene_GDPR* create();
    bool init() override;
};
