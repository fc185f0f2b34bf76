// Stands in for the gift popup: records its calls, answers as the test says.
#include "store/Popup_Gift.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Gift::Init_Popup_Gift(Scene_Main* lobby, eng::Node* layer, const eng::Vec2& p)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    d.Point = p;
    g_Neighbours.Record(this, "Popup_Gift::Init_Popup_Gift");
}

bool Popup_Gift::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

bool Popup_Gift::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Gift::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
