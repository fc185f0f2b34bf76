// Until the message-result popup is built it never shows and consumes
// nothing.
#include "store/Popup_MSG_Result.h"

void Popup_MSG_Result::Init_Popup_MSG_Result(Scene_Main*, eng::Node*)
{
    // not built yet: the message-result popup (store and rewards)
}

void Popup_MSG_Result::Set_Visible(bool, int32_t)
{
    // not built yet: the message-result popup (store and rewards)
}

bool Popup_MSG_Result::Get_Visible()
{
    // not built yet: the message-result popup (store and rewards)
    return false;
}

bool Popup_MSG_Result::CHK_Back_Key()
{
    // not built yet: the message-result popup (store and rewards)
    return false;
}
