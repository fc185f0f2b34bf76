// Until the picture chooser is built it never shows, saves no picture and
// consumes nothing.
#include "social/Popup_My_Pic.h"

void Popup_My_Pic::Init_Popup_My_Pic(Scene_Main*, Popup_Option*)
{
    // not built yet: the picture chooser (social)
}

void Popup_My_Pic::Set_Visible(bool)
{
    // not built yet: the picture chooser (social)
}

bool Popup_My_Pic::Get_Visible()
{
    // not built yet: the picture chooser (social)
    return false;
}

void Popup_My_Pic::Process(float)
{
    // not built yet: the picture chooser (social)
}

void Popup_My_Pic::Touch_Down(const eng::Vec2&)
{
    // not built yet: the picture chooser (social)
}

void Popup_My_Pic::Touch_Move(const eng::Vec2&)
{
    // not built yet: the picture chooser (social)
}

void Popup_My_Pic::Touch_Up(const eng::Vec2&)
{
    // not built yet: the picture chooser (social)
}

bool Popup_My_Pic::CHK_Back_Key()
{
    // not built yet: the picture chooser (social)
    return false;
}
