// Stands in for the photo popup: records its calls, answers as the test says.
#include "social/Popup_Photo.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Photo::Init_Popup_Photo(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_Photo::Init_Popup_Photo");
}

bool Popup_Photo::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_Photo::Process(float)
{
    g_Neighbours.Record(this, "Popup_Photo::Process");
}

bool Popup_Photo::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_Photo::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
