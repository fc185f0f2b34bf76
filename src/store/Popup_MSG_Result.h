#pragma once
// A short result message of the lobby, by kind. Nothing in the lobby opens it
// yet. A member of the lobby.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_MSG_Result : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_MSG_Result() = default;
    ~Popup_MSG_Result() override = default;

    // The layer is not used.
    void Init_Popup_MSG_Result(Scene_Main* lobby, eng::Node* layer);
    // kind: which message; hiding passes -1.
    void Set_Visible(bool show, int32_t kind);
    bool Get_Visible();
    bool CHK_Back_Key();
};
