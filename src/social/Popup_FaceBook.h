#pragma once
// The Facebook login popup: the prompt, the login under way, its outcome and
// the log-out notice. A member of the lobby.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_FaceBook : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_FaceBook() = default;
    ~Popup_FaceBook() override = default;

    // The lobby and the layer the popup goes onto.
    void Init_Popup_FaceBook(Scene_Main* lobby, eng::Node* layer);
    // state: 0 prompt, 1 connecting, 2 success, 3 error, 4 notice, 5 logged
    // out; hiding passes -1.
    void Set_Visible(bool show, int32_t state);
    bool Get_Visible();
    // Watches the login's answer; a login that went through tells the lobby.
    void Process(float dt);
    bool CHK_Back_Key();
    // Asks the host to log out of Facebook.
    void Log_Out();
};
