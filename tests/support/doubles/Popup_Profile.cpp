// Stands in for the profile card: records its calls, answers as the test says.
#include "social/Popup_Profile.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls on the card and keeps lobby, layer and visibility in the g_Neighbours state for
// this object. Touches are recorded with their point, and the back key is answered from Back_Key.
void Popup_Profile::Init_Popup_Profile(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_Profile::Init_Popup_Profile");
}

void Popup_Profile::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Profile::Set_Visible", show));
}

bool Popup_Profile::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_Profile::Process(float)
{
    g_Neighbours.Record(this, "Popup_Profile::Process");
}

void Popup_Profile::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Profile::Touch_Down", p));
}

bool Popup_Profile::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Profile::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}

// The inbox is reduced to whether it was null, so the record cannot tell two inboxes apart; r is
// recorded as given. Neither is kept in the state.
void Popup_Profile::Set_Message(Popup_Message* inbox, int r)
{
    g_Neighbours.Record(this, Call_Text("Popup_Profile::Set_Message", inbox != nullptr, r));
}
