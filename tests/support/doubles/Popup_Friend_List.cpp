// Stands in for the friend list: records its calls, answers as the test says.
#include "social/Popup_Friend_List.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls on the list and keeps its lobby and visibility in the g_Neighbours state for this
// object. Touches are recorded with their point but do not alter that state, and the back key is
// answered from Back_Key.
void Popup_Friend_List::Init_Popup_Friend_List(Scene_Main* lobby)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    g_Neighbours.Record(this, "Popup_Friend_List::Init_Popup_Friend_List");
}

void Popup_Friend_List::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Friend_List::Set_Visible", show));
}

// Leaves no record, so polling for visibility does not add entries between the calls a test looks
// for.
bool Popup_Friend_List::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_Friend_List::Process(float)
{
    g_Neighbours.Record(this, "Popup_Friend_List::Process");
}

// Recorded even while the list is hidden, since Visible is not consulted.
void Popup_Friend_List::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Friend_List::Touch_Down", p));
}

void Popup_Friend_List::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Friend_List::Touch_Move", p));
}

void Popup_Friend_List::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Friend_List::Touch_Up", p));
}

bool Popup_Friend_List::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Friend_List::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
