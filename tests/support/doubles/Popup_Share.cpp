// Stands in for the share popup: records its calls, answers as the test says.
#include "social/Popup_Share.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Share::Init_Popup_Share(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_Share::Init_Popup_Share");
}

void Popup_Share::Set_Visible(bool show)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Share::Set_Visible", show));
}

bool Popup_Share::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

bool Popup_Share::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Share::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
