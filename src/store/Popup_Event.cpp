// Until the event notice is built it never opens, so the lobby goes on to the
// attendance calendar, and it takes no touch.
#include "store/Popup_Event.h"

void Popup_Event::Init_Popup_Event(Scene_Main*, eng::Node*)
{
    // not built yet: the event notice (store and rewards)
}

bool Popup_Event::Set_Visible(bool, int32_t)
{
    // not built yet: the event notice (store and rewards)
    return false;
}

bool Popup_Event::Get_Visible()
{
    // not built yet: the event notice (store and rewards)
    return false;
}

bool Popup_Event::Touch_Down(const eng::Vec2&)
{
    // not built yet: the event notice (store and rewards)
    return false;
}

bool Popup_Event::CHK_Back_Key()
{
    // not built yet: the event notice (store and rewards)
    return false;
}
