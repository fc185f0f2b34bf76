#pragma once
// The dress room: try parts on the avatar, wear and save them, draw parts from
// costume boxes and sell them back. The lobby builds it and switches to it.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Ref;
}

class Scene_Dress_Room : public eng::Layer
{
public:
    Scene_Dress_Room() = default;
    ~Scene_Dress_Room() override = default;

    bool init() override;
    // The back button: a new lobby, without a fade.
    void Callback_Back(eng::Ref* sender);

    // ---- the first-visit tutorial
    // Stores the step and turns to its page.
    void Tuto_Page(int32_t step);
};
