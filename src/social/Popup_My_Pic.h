#pragma once
// The profile-picture chooser, opened from the options: a tap on a picture
// picks and saves it, OK goes back to the options. A member of the lobby.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Main;
class Popup_Option;

class Popup_My_Pic : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_My_Pic() = default;
    ~Popup_My_Pic() override = default;

    // The lobby, and the options popup its OK reopens.
    void Init_Popup_My_Pic(Scene_Main* lobby, Popup_Option* option);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // Scrolls the pictures; a tap picks one.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
};
