// Stands in for the reward-ad offer: records its calls, answers as the test says.
#include "store/Popup_AD.h"

#include "support/doubles/Stage_Neighbours.h"

// Keeps the popup's state in g_Neighbours under this object and records calls there by name.
// Set_Visible writes the flag that Get_Visible reads back, while the back-key answer comes from
// Back_Key, which no method here sets.
void Popup_AD::Init_Popup_AD(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_AD::Init_Popup_AD");
}

void Popup_AD::Set_Visible(bool show, int32_t type)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_AD::Set_Visible", show, type));
}

bool Popup_AD::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

// The time step is dropped, so the record shows that a tick came but not its length.
void Popup_AD::Process(float)
{
    g_Neighbours.Record(this, "Popup_AD::Process");
}

bool Popup_AD::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_AD::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
