// Until its own code lands: never shown.
#include "lobby/Popup_Wait.h"

void Popup_Wait::Init_Popup_Wait(eng::Node*)
{
    // not built yet: Popup_Wait (W2-49)
}

void Popup_Wait::Set_Visible(bool)
{
    // not built yet: Popup_Wait (W2-49)
}

bool Popup_Wait::Get_Visible()
{
    // not built yet: Popup_Wait (W2-49)
    return false;
}
