#pragma once
// The store classes' members, read by the tests through pointers to members
// taken in a subclass of each: Peek(effect, Gold_Peek::Dim), Peek(box, Box_Peek::OK).
#include "store/Effect_Gold.h"
#include "store/Scene_Box.h"
#include "support/lobby/Lobby_Peek.h"

class Gold_Peek : public Effect_Gold
{
public:
    static constexpr auto Dim = &Gold_Peek::Layer_Dim;
    static constexpr auto Coins = &Gold_Peek::Spr_Coin;
    static constexpr auto Pendant = &Gold_Peek::Spr_Pendant;
    static constexpr auto Figure = &Gold_Peek::Font_Gold;
    static constexpr auto Target = &Gold_Peek::Target_Pos;
    static constexpr auto Shown = &Gold_Peek::Gold_Shown;
    static constexpr auto Step = &Gold_Peek::Gold_Step;
    static constexpr auto Count = &Gold_Peek::Coin_Count;
};

class Box_Peek : public Scene_Box
{
public:
    static constexpr auto OK = &Box_Peek::Menu_OK;
    static constexpr auto Box = &Box_Peek::Ani_Box;
    static constexpr auto Card = &Box_Peek::Ani_Card;
    static constexpr auto Card_Item = &Box_Peek::Item;
    static constexpr auto Open = &Box_Peek::Card_Open;
    static constexpr auto At_Box = &Box_Peek::Box_Pos;
};
