#pragma once
// The profile card of a friend, a ranked player or a message's sender. A
// member of the lobby.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Popup_Message;
class Scene_Main;

class Popup_Profile : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Profile() = default;
    ~Popup_Profile() override = default;

    // The lobby and the layer the card goes onto.
    void Init_Popup_Profile(Scene_Main* lobby, eng::Node* layer);
    void Set_Visible(bool show);
    bool Get_Visible();
    // Its package banner's frame step, shown or not.
    void Process(float dt);
    // A touch for its package banner.
    void Touch_Down(const eng::Vec2& p);
    bool CHK_Back_Key();
    // The sender of the inbox's row r.
    void Set_Message(Popup_Message* inbox, int r);
};
