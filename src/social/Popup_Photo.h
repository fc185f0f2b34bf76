#pragma once
// The photo popup: the avatar posed for a picture with a reward. Nothing in
// the lobby opens it. A member of the lobby.
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_Photo : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Photo() = default;
    ~Popup_Photo() override = default;

    // The lobby and the layer the popup goes onto.
    void Init_Popup_Photo(Scene_Main* lobby, eng::Node* layer);
    // While it shows, the lobby avatar stands still.
    bool Get_Visible();
    void Process(float dt);
    bool CHK_Back_Key();
};
