// Until the chapter reward notice is built it never shows, so it never leads
// on to the ready popup.
#include "store/Popup_Chapter_Reward.h"

void Popup_Chapter_Reward::Init_Popup_Chapter_Reward(Scene_Main*, eng::Node*)
{
    // not built yet: the chapter reward notice (store and rewards)
}

void Popup_Chapter_Reward::Set_Visible(bool, int32_t)
{
    // not built yet: the chapter reward notice (store and rewards)
}
