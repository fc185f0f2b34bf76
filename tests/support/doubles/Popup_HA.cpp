// Stands in for the hidden-area list: records its calls, answers as the test says.
#include "story/Popup_HA.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls on the list and keeps lobby and visibility in the g_Neighbours state for this
// object. Touch points go into the record text alone, and the back key is answered from Back_Key.
void Popup_HA::Init_Popup_HA(Scene_Main* lobby)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    g_Neighbours.Record(this, "Popup_HA::Init_Popup_HA");
}

void Popup_HA::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_HA::Set_Visible", show));
}

bool Popup_HA::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

// The step length is not kept, so it cannot be read back from the state or the record.
void Popup_HA::Process(float)
{
    g_Neighbours.Record(this, "Popup_HA::Process");
}

void Popup_HA::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_HA::Touch_Down", p));
}

void Popup_HA::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_HA::Touch_Move", p));
}

void Popup_HA::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_HA::Touch_Up", p));
}

// Gives the same answer whether the list is open or hidden.
bool Popup_HA::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_HA::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
