// Until the fail popup is built it never shows and consumes nothing.
#include "stage_popups/Popup_Fail.h"

void Popup_Fail::Init_Popup_Fail(Scene_Stage*)
{
    // not built yet: W2-46
}

void Popup_Fail::Set_Visible(bool)
{
    // not built yet: W2-46
}

bool Popup_Fail::Get_Visible()
{
    // not built yet: W2-46
    return false;
}

void Popup_Fail::Process(float)
{
    // not built yet: W2-46
}

void Popup_Fail::Touch_Down(const eng::Vec2&)
{
    // not built yet: W2-46
}

bool Popup_Fail::CHK_Back_Key()
{
    // not built yet: W2-46
    return false;
}
