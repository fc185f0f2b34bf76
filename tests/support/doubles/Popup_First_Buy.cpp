// Stands in for the first-purchase offer: records its calls, answers as the test says.
#include "store/Popup_First_Buy.h"

#include "support/doubles/Stage_Neighbours.h"

// Stores lobby and layer in this object's g_Neighbours state and records calls by name. Visibility
// goes in through Set_Visible and comes back through Get_Visible, which is not recorded.
void Popup_First_Buy::Init_Popup_First_Buy(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_First_Buy::Init_Popup_First_Buy");
}

void Popup_First_Buy::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_First_Buy::Set_Visible", show));
}

bool Popup_First_Buy::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_First_Buy::Process(float)
{
    g_Neighbours.Record(this, "Popup_First_Buy::Process");
}

// The answer does not depend on Visible, and the popup stays open even when it is true.
bool Popup_First_Buy::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_First_Buy::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
