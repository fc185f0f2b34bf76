// Until its own code lands: never shown, takes no key.
#include "lobby/Popup_VCB.h"

void Popup_VCB::Init_Popup_VCB(eng::Node*, Scene_Main*)
{
    // not built yet: Popup_VCB (W2-49)
}

void Popup_VCB::Set_Visible(bool, bool)
{
    // not built yet: Popup_VCB (W2-49)
}

bool Popup_VCB::Get_Visible()
{
    // not built yet: Popup_VCB (W2-49)
    return false;
}

bool Popup_VCB::CHK_Back_Key()
{
    // not built yet: Popup_VCB (W2-49)
    return false;
}

void Popup_VCB::Callback_Close(eng::Ref*)
{
    // not built yet: Popup_VCB (W2-49)
}
