// Until the hearts shop is built it never shows, charges and grants nothing
// and consumes nothing: the lobby keeps its input.
#include "store/Popup_Coin.h"

void Popup_Coin::Init_Popup_Coin(Scene_Main*, eng::Node*)
{
    // not built yet: the hearts shop (store and rewards)
}

void Popup_Coin::Set_Visible(bool)
{
    // not built yet: the hearts shop (store and rewards)
}

bool Popup_Coin::Get_Visible()
{
    // not built yet: the hearts shop (store and rewards)
    return false;
}

void Popup_Coin::Porceess(float)
{
    // not built yet: the hearts shop (store and rewards)
}

bool Popup_Coin::CHK_Back_Key()
{
    // not built yet: the hearts shop (store and rewards)
    return false;
}

void Popup_Coin::Refresh()
{
    // not built yet: the hearts shop (store and rewards)
}
