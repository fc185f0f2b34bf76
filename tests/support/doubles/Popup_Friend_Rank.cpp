// Stands in for the rankings: records its calls, answers as the test says.
#include "social/Popup_Friend_Rank.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls on the rankings and keeps lobby and visibility in the g_Neighbours state for this
// object. Loading, ticking and touches leave nothing but a record, while Set_Visible also changes
// what Get_Visible answers.
void Popup_Friend_Rank::Init_Popup_Friend_Rank(Scene_Main* lobby)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    g_Neighbours.Record(this, "Popup_Friend_Rank::Init_Popup_Friend_Rank");
}

// Neither fetches rankings nor changes the state, so nothing depends on it having run before
// Set_Visible.
void Popup_Friend_Rank::Popup_Friend_Rank_Load()
{
    g_Neighbours.Record(this, "Popup_Friend_Rank::Popup_Friend_Rank_Load");
}

void Popup_Friend_Rank::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Friend_Rank::Set_Visible", show));
}

bool Popup_Friend_Rank::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_Friend_Rank::Process(float)
{
    g_Neighbours.Record(this, "Popup_Friend_Rank::Process");
}

void Popup_Friend_Rank::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Friend_Rank::Touch_Down", p));
}

void Popup_Friend_Rank::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Friend_Rank::Touch_Move", p));
}

void Popup_Friend_Rank::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Friend_Rank::Touch_Up", p));
}

// Records the press first, then answers with Back_Key; closing the popup is left to a separate
// Set_Visible(false).
bool Popup_Friend_Rank::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Friend_Rank::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
