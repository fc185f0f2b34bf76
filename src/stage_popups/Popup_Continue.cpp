// Until the continue popup is built it never shows and consumes nothing.
#include "stage_popups/Popup_Continue.h"

void Popup_Continue::Init_Popup_Continue(Scene_Stage*)
{
    // not built yet: W2-44
}

void Popup_Continue::Set_Visible(bool)
{
    // not built yet: W2-44
}

bool Popup_Continue::Get_Visible()
{
    // not built yet: W2-44
    return false;
}

void Popup_Continue::Process(float)
{
    // not built yet: W2-44
}

void Popup_Continue::Touch_Down(const eng::Vec2&)
{
    // not built yet: W2-44
}

void Popup_Continue::Touch_Move(const eng::Vec2&)
{
    // not built yet: W2-44
}

void Popup_Continue::Touch_Up(const eng::Vec2&)
{
    // not built yet: W2-44
}

bool Popup_Continue::Get_Touch_Use()
{
    // not built yet: W2-44
    return false;
}

bool Popup_Continue::CHK_Back_Key()
{
    // not built yet: W2-44
    return false;
}
