// Until its own code lands: never shown, takes no touch or key.
#include "lobby/Popup_Alarm.h"

void Popup_Alarm::Init_Popup_Alarm(Popup_Option*, Scene_Main*)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Set_Type(int32_t, int32_t)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Set_Gold(int32_t)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Set_Visible(bool)
{
    // not built yet: Popup_Alarm (W2-59)
}

bool Popup_Alarm::Get_Visible()
{
    // not built yet: Popup_Alarm (W2-59)
    return false;
}

bool Popup_Alarm::CHK_Back_Key()
{
    // not built yet: Popup_Alarm (W2-59)
    return false;
}

void Popup_Alarm::Touch_Down(const eng::Vec2&)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Touch_Move(const eng::Vec2&)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Touch_Up(const eng::Vec2&)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Process(float)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Callback_Yes(eng::Ref*)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Callback_No(eng::Ref*)
{
    // not built yet: Popup_Alarm (W2-59)
}

void Popup_Alarm::Callback_Ok(eng::Ref*)
{
    // not built yet: Popup_Alarm (W2-59)
}
