// Until the inbox is built it never shows, answers no message and consumes
// nothing.
#include "social/Popup_Message.h"

void Popup_Message::Init_Popup_Message(Scene_Main*)
{
    // not built yet: the message inbox (social)
}

void Popup_Message::Set_Visible(bool)
{
    // not built yet: the message inbox (social)
}

bool Popup_Message::Get_Visible()
{
    // not built yet: the message inbox (social)
    return false;
}

void Popup_Message::Process(float)
{
    // not built yet: the message inbox (social)
}

void Popup_Message::Touch_Down(const eng::Vec2&)
{
    // not built yet: the message inbox (social)
}

void Popup_Message::Touch_Move(const eng::Vec2&)
{
    // not built yet: the message inbox (social)
}

void Popup_Message::Touch_Up(const eng::Vec2&)
{
    // not built yet: the message inbox (social)
}

bool Popup_Message::CHK_Back_Key()
{
    // not built yet: the message inbox (social)
    return false;
}
