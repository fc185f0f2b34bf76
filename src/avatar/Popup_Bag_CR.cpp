// Until the milestone reward is built it never shows: every won stage goes on
// to the success popup.
#include "avatar/Popup_Bag_CR.h"

void Popup_Bag_CR::Init_Popup_Bag_CR(Scene_Stage*)
{
    // not built yet: the milestone costume reward (avatar and dress room)
}

bool Popup_Bag_CR::Set_Visible(bool)
{
    // not built yet: the milestone costume reward (avatar and dress room)
    return false;
}

bool Popup_Bag_CR::CHK_Back_Key()
{
    return false;
}
