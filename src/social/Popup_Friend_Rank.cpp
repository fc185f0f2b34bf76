// Until the rankings are built they never show, ask the host for nothing and
// consume nothing.
#include "social/Popup_Friend_Rank.h"

void Popup_Friend_Rank::Init_Popup_Friend_Rank(Scene_Main*)
{
    // not built yet: the rankings (social)
}

void Popup_Friend_Rank::Popup_Friend_Rank_Load()
{
    // not built yet: the rankings (social)
}

void Popup_Friend_Rank::Set_Visible(bool)
{
    // not built yet: the rankings (social)
}

bool Popup_Friend_Rank::Get_Visible()
{
    // not built yet: the rankings (social)
    return false;
}

void Popup_Friend_Rank::Process(float)
{
    // not built yet: the rankings (social)
}

void Popup_Friend_Rank::Touch_Down(const eng::Vec2&)
{
    // not built yet: the rankings (social)
}

void Popup_Friend_Rank::Touch_Move(const eng::Vec2&)
{
    // not built yet: the rankings (social)
}

void Popup_Friend_Rank::Touch_Up(const eng::Vec2&)
{
    // not built yet: the rankings (social)
}

bool Popup_Friend_Rank::CHK_Back_Key()
{
    // not built yet: the rankings (social)
    return false;
}
