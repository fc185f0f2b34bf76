// Until the pause popup is built it never shows; the back key that would open
// it does nothing.
#include "stage_popups/Popup_Pause.h"

void Popup_Pause::Init_Popup_Pause(Scene_Stage*)
{
    // not built yet: W2-51
}

void Popup_Pause::Set_Visible(bool)
{
    // not built yet: W2-51
}

bool Popup_Pause::Get_Visible()
{
    // not built yet: W2-51
    return false;
}

void Popup_Pause::Process(float)
{
    // not built yet: W2-51
}

bool Popup_Pause::CHK_Back_Key()
{
    // not built yet: W2-51
    return false;
}
