// Until its own code lands: never shown, takes no key.
#include "lobby/Popup_Exit.h"

void Popup_Exit::Init_Popup_Exit(Scene_Main*, eng::Node*, Scene_Exit*)
{
    // not built yet: Popup_Exit (W2-48)
}

void Popup_Exit::Set_Visible(bool)
{
    // not built yet: Popup_Exit (W2-48)
}

bool Popup_Exit::Get_Visible()
{
    // not built yet: Popup_Exit (W2-48)
    return false;
}

bool Popup_Exit::CHK_Back_Key()
{
    // not built yet: Popup_Exit (W2-48)
    return false;
}

void Popup_Exit::Callback_No(eng::Ref*)
{
    // not built yet: Popup_Exit (W2-48)
}

void Popup_Exit::Callback_Yes(eng::Ref*)
{
    // not built yet: Popup_Exit (W2-48)
}

void Popup_Exit::Callback_Appear(eng::Node*)
{
    // not built yet: Popup_Exit (W2-48)
}

void Popup_Exit::Callback_Appear_Finish(eng::Node*)
{
    // not built yet: Popup_Exit (W2-48)
}
