// Stands in for the message-result popup: records its calls, answers as the test says.
#include "store/Popup_MSG_Result.h"

#include "support/doubles/Stage_Neighbours.h"

// Stores lobby and layer in this object's g_Neighbours state and records calls by name.
// Get_Visible reads the flag Set_Visible wrote, and the back key is answered from Back_Key.
void Popup_MSG_Result::Init_Popup_MSG_Result(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_MSG_Result::Init_Popup_MSG_Result");
}

// The kind is found in the record text only; a later call does not remember it.
void Popup_MSG_Result::Set_Visible(bool show, int32_t kind)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_MSG_Result::Set_Visible", show, kind));
}

bool Popup_MSG_Result::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

bool Popup_MSG_Result::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_MSG_Result::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}
