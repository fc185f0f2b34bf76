#pragma once
// Suggested friends: pick some and send them hearts, or ask them for hearts.
// The first show of a run asks the host for the list. A member of the lobby.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Main;

class Popup_Friend_List : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Friend_List() = default;
    ~Popup_Friend_List() override = default;

    void Init_Popup_Friend_List(Scene_Main* lobby);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // Scrolls the list.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
};
