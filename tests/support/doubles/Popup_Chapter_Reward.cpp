// Stands in for the chapter reward notice: records its calls, answers as the test says.
#include "store/Popup_Chapter_Reward.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Chapter_Reward::Init_Popup_Chapter_Reward(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_Chapter_Reward::Init_Popup_Chapter_Reward");
}

void Popup_Chapter_Reward::Set_Visible(bool show, int32_t chapter)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_Chapter_Reward::Set_Visible", show, chapter));
}
