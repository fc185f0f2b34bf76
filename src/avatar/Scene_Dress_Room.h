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
    // Its gold shop covers it and gives it back; on closing, which popup to reopen.
    void Set_Hide(bool hide);
    void Popup_Retrun(int32_t type);
    // The room's gold counter.
    void Set_Gold(int32_t gold);

    // ---- the first-visit tutorial
    // Stores the step and turns to its page.
    void Tuto_Page(int32_t step);
};
