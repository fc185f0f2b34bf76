// Stands in for the hearts shop: records its calls, answers as the test says.
#include "store/Popup_Coin.h"

#include "support/doubles/Stage_Neighbours.h"

// Records calls on the popup and keeps its lobby, layer and visibility in the g_Neighbours state
// for this object. Get_Visible follows the last Set_Visible and leaves no record.
void Popup_Coin::Init_Popup_Coin(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_Coin::Init_Popup_Coin");
}

void Popup_Coin::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Coin::Set_Visible", show));
}

bool Popup_Coin::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_Coin::Porceess(float)
{
    g_Neighbours.Record(this, "Popup_Coin::Porceess");
}

// Answers with Back_Key whether or not the popup is visible, and does not hide it.
bool Popup_Coin::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Coin::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}

// Leaves the stored state alone; the record is its whole effect.
void Popup_Coin::Refresh()
{
    g_Neighbours.Record(this, "Popup_Coin::Refresh");
}
