// Until its own code lands: never shown, takes no touch or key.
#include "lobby/Popup_CS.h"

void Popup_CS::Init_Popup_CS(Popup_Option*)
{
    // not built yet: Popup_CS (W2-58)
}

void Popup_CS::Set_Visible(bool, int32_t)
{
    // not built yet: Popup_CS (W2-58)
}

void Popup_CS::Set_Gold(int32_t)
{
    // not built yet: Popup_CS (W2-58)
}

bool Popup_CS::Get_Visible()
{
    // not built yet: Popup_CS (W2-58)
    return false;
}

bool Popup_CS::CHK_Back_Key()
{
    // not built yet: Popup_CS (W2-58)
    return false;
}

void Popup_CS::Callback_Ok(eng::Ref*)
{
    // not built yet: Popup_CS (W2-58)
}

void Popup_CS::Callback_Close(eng::Ref*)
{
    // not built yet: Popup_CS (W2-58)
}
