// Until the reward-ad offer is built it never shows, asks for no ad and
// consumes nothing: the lobby keeps its input.
#include "store/Popup_AD.h"

void Popup_AD::Init_Popup_AD(Scene_Main*, eng::Node*)
{
    // not built yet: the reward-ad offer (store and rewards)
}

void Popup_AD::Set_Visible(bool, int32_t)
{
    // not built yet: the reward-ad offer (store and rewards)
}

bool Popup_AD::Get_Visible()
{
    // not built yet: the reward-ad offer (store and rewards)
    return false;
}

void Popup_AD::Process(float)
{
    // not built yet: the reward-ad offer (store and rewards)
}

bool Popup_AD::CHK_Back_Key()
{
    // not built yet: the reward-ad offer (store and rewards)
    return false;
}
