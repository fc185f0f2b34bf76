#pragma once
// The heart-message inbox: hearts sent and asked for by friends. A member of
// the lobby.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Main;

class Popup_Message : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Message() = default;
    ~Popup_Message() override = default;

    void Init_Popup_Message(Scene_Main* lobby);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // Scrolls the messages.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
};
