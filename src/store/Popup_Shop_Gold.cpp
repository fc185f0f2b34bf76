// Until the gold shop is built it never shows, sells nothing and consumes
// nothing: its owner keeps its input.
#include "store/Popup_Shop_Gold.h"

void Popup_Shop_Gold::Init_Popup_Shop_Gold(const Shop_Ower_Info&, eng::Node*)
{
    // not built yet: the gold shop (store and rewards)
}

void Popup_Shop_Gold::Set_Visible(bool)
{
    // not built yet: the gold shop (store and rewards)
}

bool Popup_Shop_Gold::Get_Visible()
{
    // not built yet: the gold shop (store and rewards)
    return false;
}

void Popup_Shop_Gold::Process(float)
{
    // not built yet: the gold shop (store and rewards)
}

void Popup_Shop_Gold::Touch_Down(const eng::Vec2&)
{
    // not built yet: the gold shop (store and rewards)
}

void Popup_Shop_Gold::Touch_Move(const eng::Vec2&)
{
    // not built yet: the gold shop (store and rewards)
}

void Popup_Shop_Gold::Touch_Up(const eng::Vec2&)
{
    // not built yet: the gold shop (store and rewards)
}

bool Popup_Shop_Gold::CHK_Back_Key()
{
    // not built yet: the gold shop (store and rewards)
    return false;
}

void Popup_Shop_Gold::Set_Gold(int32_t)
{
    // not built yet: the gold shop (store and rewards)
}

void Popup_Shop_Gold::Btn_Enable(bool)
{
    // not built yet: the gold shop (store and rewards)
}
