// Until the wheel is built it never shows, grants nothing and consumes nothing.
#include "store/Popup_Roulette.h"

void Popup_Roulette::Init_Popup_Roulette(Scene_Stage*)
{
    // not built yet: the reward wheel (store and rewards)
}

void Popup_Roulette::Set_Visible(bool)
{
    // not built yet: the reward wheel (store and rewards)
}

bool Popup_Roulette::Get_Visible()
{
    // not built yet: the reward wheel (store and rewards)
    return false;
}

void Popup_Roulette::Process(float)
{
    // not built yet: the reward wheel (store and rewards)
}

void Popup_Roulette::Touch_Down(const eng::Vec2&)
{
    // not built yet: the reward wheel (store and rewards)
}

void Popup_Roulette::Touch_Move(const eng::Vec2&)
{
    // not built yet: the reward wheel (store and rewards)
}

void Popup_Roulette::Touch_Up(const eng::Vec2&)
{
    // not built yet: the reward wheel (store and rewards)
}

bool Popup_Roulette::CHK_Back_Key()
{
    // not built yet: the reward wheel (store and rewards)
    return false;
}
