// Until its own code lands: never shown, takes no touch or key.
#include "lobby/Popup_TM.h"

void Popup_TM::Init_Popup_TM(Scene_Main*)
{
    // not built yet: Popup_TM (W2-55)
}

void Popup_TM::Set_Visible(bool)
{
    // not built yet: Popup_TM (W2-55)
}

bool Popup_TM::Get_Visible()
{
    // not built yet: Popup_TM (W2-55)
    return false;
}

void Popup_TM::Process(float)
{
    // not built yet: Popup_TM (W2-55)
}

void Popup_TM::Touch_Down(const eng::Vec2&)
{
    // not built yet: Popup_TM (W2-55)
}

void Popup_TM::Touch_Move(const eng::Vec2&)
{
    // not built yet: Popup_TM (W2-55)
}

void Popup_TM::Touch_Up(const eng::Vec2&)
{
    // not built yet: Popup_TM (W2-55)
}

bool Popup_TM::CHK_Back_Key()
{
    // not built yet: Popup_TM (W2-55)
    return false;
}

void Popup_TM::Set_Run(bool)
{
    // not built yet: Popup_TM (W2-55)
}

void Popup_TM::Callback_Enterance(eng::Ref*)
{
    // not built yet: Popup_TM (W2-55)
}

void Popup_TM::Callback_Close(eng::Ref*)
{
    // not built yet: Popup_TM (W2-55)
}

void Popup_TM::Callback_Appear_Box(eng::Node*)
{
    // not built yet: Popup_TM (W2-55)
}
