#pragma once
// The lobby's hidden-area list: the five areas, each entered through its
// button. A member of the lobby.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Main;

class Popup_HA : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_HA() = default;
    ~Popup_HA() override = default;

    void Init_Popup_HA(Scene_Main* lobby);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // Scrolls the list.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
};
