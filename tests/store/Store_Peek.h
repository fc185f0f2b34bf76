#pragma once
// The store classes' members, read by the tests through pointers to members
// taken in a subclass of each: Peek(effect, Gold_Peek::Dim).
#include "store/Effect_Gold.h"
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
