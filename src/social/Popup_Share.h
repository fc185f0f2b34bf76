#pragma once
// The share reward: share the game and earn gold. A member of the lobby.
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_Share : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Share() = default;
    ~Popup_Share() override = default;

    // The lobby and the layer the popup goes onto.
    void Init_Popup_Share(Scene_Main* lobby, eng::Node* layer);
    void Set_Visible(bool show);
    bool Get_Visible();
    bool CHK_Back_Key();
};
