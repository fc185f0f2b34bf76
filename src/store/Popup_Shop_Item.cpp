// Until the item shop is built it never shows, charges and grants nothing
// and consumes nothing.
#include "store/Popup_Shop_Item.h"

void Popup_Shop_Item::Init_Popup_Shop_Item(Popup_Ready*, Scene_Stage*, Scene_Main*)
{
    // not built yet: the item shop (store and rewards)
}

void Popup_Shop_Item::Set_Visible(bool, int32_t)
{
    // not built yet: the item shop (store and rewards)
}

bool Popup_Shop_Item::Get_Visible()
{
    // not built yet: the item shop (store and rewards)
    return false;
}

bool Popup_Shop_Item::Is_Visible()
{
    // not built yet: the item shop (store and rewards)
    return false;
}

bool Popup_Shop_Item::Get_Visible_Sub()
{
    // not built yet: the item shop (store and rewards)
    return false;
}

void Popup_Shop_Item::Process(float)
{
    // not built yet: the item shop (store and rewards)
}

void Popup_Shop_Item::Touch_Down(const eng::Vec2&)
{
    // not built yet: the item shop (store and rewards)
}

void Popup_Shop_Item::Touch_Move(const eng::Vec2&)
{
    // not built yet: the item shop (store and rewards)
}

void Popup_Shop_Item::Touch_Up(const eng::Vec2&)
{
    // not built yet: the item shop (store and rewards)
}

bool Popup_Shop_Item::Get_Touch_Use()
{
    // not built yet: the item shop (store and rewards)
    return false;
}

bool Popup_Shop_Item::CHK_Back_Key()
{
    // not built yet: the item shop (store and rewards)
    return false;
}

void Popup_Shop_Item::Callback_Buy(eng::Ref*)
{
    // not built yet: the item shop (store and rewards)
}

void Popup_Shop_Item::Set_Hide(bool)
{
    // not built yet: the item shop (store and rewards)
}

void Popup_Shop_Item::Set_Gold(int32_t)
{
    // not built yet: the item shop (store and rewards)
}
