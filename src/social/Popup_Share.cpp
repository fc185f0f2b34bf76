// Until the share popup is built it never shows, shares and grants nothing
// and consumes nothing.
#include "social/Popup_Share.h"

void Popup_Share::Init_Popup_Share(Scene_Main*, eng::Node*)
{
    // not built yet: the share popup (social)
}

void Popup_Share::Set_Visible(bool)
{
    // not built yet: the share popup (social)
}

bool Popup_Share::Get_Visible()
{
    // not built yet: the share popup (social)
    return false;
}

bool Popup_Share::CHK_Back_Key()
{
    // not built yet: the share popup (social)
    return false;
}
