// Stands in for the message inbox: records its calls, answers as the test says.
#include "social/Popup_Message.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls on the inbox and keeps lobby and visibility in the g_Neighbours state for this
// object. Ticks and touches are recorded without changing state, and the back key is answered from
// Back_Key.
void Popup_Message::Init_Popup_Message(Scene_Main* lobby)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    g_Neighbours.Record(this, "Popup_Message::Init_Popup_Message");
}

// Stores the flag before recording, and touches nothing else: showing the inbox twice gives two
// records and the same state.
void Popup_Message::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Message::Set_Visible", show));
}

bool Popup_Message::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

// The time step has no name because it is neither stored nor recorded.
void Popup_Message::Process(float)
{
    g_Neighbours.Record(this, "Popup_Message::Process");
}

void Popup_Message::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Message::Touch_Down", p));
}

void Popup_Message::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Message::Touch_Move", p));
}

void Popup_Message::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Record(this, Call_Text("Popup_Message::Touch_Up", p));
}

bool Popup_Message::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Message::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
