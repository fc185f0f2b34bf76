#pragma once
// The weekend gift: a box lands below the avatar and opens on its reward. It
// is opened by the reward-ad offer. A member of the lobby.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_Gift : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Gift() = default;
    ~Popup_Gift() override = default;

    // p: the world point the avatar stands on, where the box lands. The
    // layer is not used.
    void Init_Popup_Gift(Scene_Main* lobby, eng::Node* layer, const eng::Vec2& p);
    bool Get_Visible();
    bool CHK_Back_Key();
};
