// Until the special-bonus offer is built it never shows, arms no bonus and
// consumes no key.
#include "store/Popup_Special_Bonus.h"

void Popup_Special_Bonus::Init_Popup_Special_Bonus(Popup_Fail*, eng::Node*)
{
    // not built yet: the special-bonus offer (store and rewards)
}

void Popup_Special_Bonus::Set_Visible(bool)
{
    // not built yet: the special-bonus offer (store and rewards)
}

bool Popup_Special_Bonus::Get_Visible()
{
    // not built yet: the special-bonus offer (store and rewards)
    return false;
}

bool Popup_Special_Bonus::CHK_Back_Key()
{
    // not built yet: the special-bonus offer (store and rewards)
    return false;
}
