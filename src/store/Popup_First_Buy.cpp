// Until the first-purchase offer is built it never shows and sells nothing:
// the lobby keeps its input.
#include "store/Popup_First_Buy.h"

void Popup_First_Buy::Init_Popup_First_Buy(Scene_Main*, eng::Node*)
{
    // not built yet: the first-purchase offer (store and rewards)
}

void Popup_First_Buy::Set_Visible(bool)
{
    // not built yet: the first-purchase offer (store and rewards)
}

bool Popup_First_Buy::Get_Visible()
{
    // not built yet: the first-purchase offer (store and rewards)
    return false;
}

void Popup_First_Buy::Process(float)
{
    // not built yet: the first-purchase offer (store and rewards)
}

bool Popup_First_Buy::CHK_Back_Key()
{
    // not built yet: the first-purchase offer (store and rewards)
    return false;
}
