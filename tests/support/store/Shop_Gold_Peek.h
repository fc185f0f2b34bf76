/*
 * Lets a test look inside a gold shop that some other object created, where the test cannot choose
 * the object's type. The subclass is never needed as an object: it only names inherited members,
 * and Shop_Peek applies such a name to an ordinary shop.
 */
#pragma once
// The gold shop's members, read by the tests of its owners through pointers to
// members taken in a subclass: Shop_Peek(shop, Shop_Gold_Peek::Layer).
#include "store/Popup_Shop_Gold.h"

// Access to a protected member is granted when it is named through the derived class, yet the
// resulting pointer has the type of the class that declares the member. That is why it fits a
// plain shop without a cast.
class Shop_Gold_Peek : public Popup_Shop_Gold
{
public:
    static constexpr auto Layer = &Shop_Gold_Peek::Layer_Popup;
    static constexpr auto Panel = &Shop_Gold_Peek::BG;
    static constexpr auto Main = &Shop_Gold_Peek::Owner_Main;
    static constexpr auto Stage = &Shop_Gold_Peek::Owner_Stage;
    static constexpr auto Continue = &Shop_Gold_Peek::Owner_Continue;
    static constexpr auto Shop_Item = &Shop_Gold_Peek::Owner_Shop_Item;
    static constexpr auto Dress_Room = &Shop_Gold_Peek::Owner_Dress_Room;
    static constexpr auto HA = &Shop_Gold_Peek::Owner_HA;
    static constexpr auto Ready = &Shop_Gold_Peek::Owner_Ready;
    static constexpr auto Booster_Random = &Shop_Gold_Peek::Owner_Booster_Random;
    static constexpr auto Exit = &Shop_Gold_Peek::Btn_Exit;
    static constexpr auto Figure = &Shop_Gold_Peek::Font_Gold;
    static constexpr auto Scroll = &Shop_Gold_Peek::Layer_Scroll;
    static constexpr auto Packs = &Shop_Gold_Peek::Pack;
    static constexpr auto Bonus = &Shop_Gold_Peek::Label_Bonus;
    static constexpr auto Bars = &Shop_Gold_Peek::Spr_Bar;
    static constexpr auto AD = &Shop_Gold_Peek::Btn_AD;
    static constexpr auto Menu = &Shop_Gold_Peek::Menu_Btn;
    static constexpr auto Coin_Fly = &Shop_Gold_Peek::Effect;
    static constexpr auto Sale_Rows = &Shop_Gold_Peek::m_Sale_Row;
    static constexpr auto Prices = &Shop_Gold_Peek::Font_Price;
    static constexpr auto Bar_Prices = &Shop_Gold_Peek::Font_Bar_Price;
    static constexpr auto Sale_Bars = &Shop_Gold_Peek::m_Sale_Bar;
};

// T is deduced from the pointer, so an array member comes back as a reference to the whole array.
// The shop must not be null.
template <class T>
T& Shop_Peek(Popup_Shop_Gold* shop, T Popup_Shop_Gold::*member)
{
    return shop->*member;
}
