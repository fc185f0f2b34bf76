// Until the gift popup is built it never shows and grants nothing.
#include "store/Popup_Gift.h"

void Popup_Gift::Init_Popup_Gift(Scene_Main*, eng::Node*, const eng::Vec2&)
{
    // not built yet: the gift popup (store and rewards)
}

bool Popup_Gift::Get_Visible()
{
    // not built yet: the gift popup (store and rewards)
    return false;
}

bool Popup_Gift::CHK_Back_Key()
{
    // not built yet: the gift popup (store and rewards)
    return false;
}
