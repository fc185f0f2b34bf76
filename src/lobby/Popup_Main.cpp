// Until its own code lands: never shown, takes no key.
#include "lobby/Popup_Main.h"

void Popup_Main::Init_Popup_Main(Scene_Main*, eng::Node*, Scene_HA*)
{
    // not built yet: Popup_Main (W2-55)
}

void Popup_Main::Set_Visible(bool, int32_t, int32_t)
{
    // not built yet: Popup_Main (W2-55)
}

bool Popup_Main::Get_Visible()
{
    // not built yet: Popup_Main (W2-55)
    return false;
}

bool Popup_Main::CHK_Back_Key()
{
    // not built yet: Popup_Main (W2-55)
    return false;
}

void Popup_Main::Callback_Close(eng::Ref*)
{
    // not built yet: Popup_Main (W2-55)
}

void Popup_Main::Callback_Ok(eng::Ref*)
{
    // not built yet: Popup_Main (W2-55)
}

void Popup_Main::Callback_Appear_Box(eng::Node*)
{
    // not built yet: Popup_Main (W2-55)
}
