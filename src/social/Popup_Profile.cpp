// Until the profile card is built it never shows and consumes nothing.
#include "social/Popup_Profile.h"

void Popup_Profile::Init_Popup_Profile(Scene_Main*, eng::Node*)
{
    // not built yet: the profile card (social)
}

void Popup_Profile::Set_Visible(bool)
{
    // not built yet: the profile card (social)
}

bool Popup_Profile::Get_Visible()
{
    // not built yet: the profile card (social)
    return false;
}

void Popup_Profile::Process(float)
{
    // not built yet: the profile card (social)
}

void Popup_Profile::Touch_Down(const eng::Vec2&)
{
    // not built yet: the profile card (social)
}

bool Popup_Profile::CHK_Back_Key()
{
    // not built yet: the profile card (social)
    return false;
}

void Popup_Profile::Set_Message(Popup_Message*, int)
{
    // not built yet: the profile card (social)
}
