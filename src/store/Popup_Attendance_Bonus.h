#pragma once
// The attendance calendar: twelve days of rewards, one a day. A member of the
// lobby.
#include "platform/scene/Layer.h"

namespace eng {
class Ref;
}

class Scene_Main;

class Popup_Attendance_Bonus : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Attendance_Bonus() = default;
    ~Popup_Attendance_Bonus() override = default;

    void Init_Popup_Attendance_Bonus(Scene_Main* lobby);
    void Set_Visible(bool show);
    bool Get_Visible();
    bool CHK_Back_Key();
    // Closes the calendar and flies the day's reward into the lobby.
    void Callback_Ok(eng::Ref* sender);
};
