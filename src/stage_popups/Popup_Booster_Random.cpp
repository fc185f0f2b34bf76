// Until the booster box shop is built it never shows, sells nothing and
// consumes no touch or key; the ready popup keeps its input.
#include "stage_popups/Popup_Booster_Random.h"

void Popup_Booster_Random::Init_Popup_Booster_Random(Popup_Ready*, Scene_Main*)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Set_Visible(bool, int32_t)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Set_Hide(bool)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Set_Gold(int32_t)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Process(float)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Touch_Down(const eng::Vec2&)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Touch_Move(const eng::Vec2&)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Touch_Up(const eng::Vec2&)
{
    // not built yet: W2-54
}

bool Popup_Booster_Random::Get_Touch_Use()
{
    // not built yet: W2-54
    return false;
}

bool Popup_Booster_Random::Get_Visible()
{
    // not built yet: W2-54
    return false;
}

bool Popup_Booster_Random::Is_Visible()
{
    // not built yet: W2-54
    return false;
}

bool Popup_Booster_Random::Get_Visible_Sub()
{
    // not built yet: W2-54
    return false;
}

bool Popup_Booster_Random::CHK_Back_Key()
{
    // not built yet: W2-54
    return false;
}

void Popup_Booster_Random::Set_Run(bool)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Callback_Close(eng::Ref*)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Callback_Buy(eng::Ref*)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Callback_Package(eng::Ref*)
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Callback_Appear()
{
    // not built yet: W2-54
}

void Popup_Booster_Random::Callback_Appear_Finish()
{
    // not built yet: W2-54
}
