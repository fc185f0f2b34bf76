// Until the friend list is built it never shows, asks the host for nothing
// and consumes nothing.
#include "social/Popup_Friend_List.h"

void Popup_Friend_List::Init_Popup_Friend_List(Scene_Main*)
{
    // not built yet: the friend list (social)
}

void Popup_Friend_List::Set_Visible(bool)
{
    // not built yet: the friend list (social)
}

bool Popup_Friend_List::Get_Visible()
{
    // not built yet: the friend list (social)
    return false;
}

void Popup_Friend_List::Process(float)
{
    // not built yet: the friend list (social)
}

void Popup_Friend_List::Touch_Down(const eng::Vec2&)
{
    // not built yet: the friend list (social)
}

void Popup_Friend_List::Touch_Move(const eng::Vec2&)
{
    // not built yet: the friend list (social)
}

void Popup_Friend_List::Touch_Up(const eng::Vec2&)
{
    // not built yet: the friend list (social)
}

bool Popup_Friend_List::CHK_Back_Key()
{
    // not built yet: the friend list (social)
    return false;
}
