// Stands in for the event notice: records its calls, answers as the test says.
#include "store/Popup_Event.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls and keeps state per object in g_Neighbours. Opening depends on the Shows answer as
// well as on the request, and Get_Visible then reports what really came of it.
void Popup_Event::Init_Popup_Event(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_Event::Init_Popup_Event");
}

// Records the request before deciding, so a refused opening still leaves a record. With show true
// and Shows false, Visible becomes false and the call returns false; hiding also returns false.
bool Popup_Event::Set_Visible(bool show, int32_t season)
{
    Neighbour_State& d = g_Neighbours.State(this);
    g_Neighbours.Record(this, Call_Text("Popup_Event::Set_Visible", show, season));
    d.Visible = show && d.Shows;
    return d.Visible;
}

bool Popup_Event::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

bool Popup_Event::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Event::Touch_Down", p));
    return g_Neighbours.State(this).Touch_Use;
}

bool Popup_Event::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Event::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
