// Stands in for the Facebook login popup: records its calls, answers as the test says.
#include "social/Popup_FaceBook.h"

#include "support/doubles/Stage_Neighbours.h"

// Stores lobby and layer in this object's g_Neighbours state and records calls made on the popup.
// Set_Visible and Get_Visible share one flag there, and the back key is answered from Back_Key.
void Popup_FaceBook::Init_Popup_FaceBook(Scene_Main* lobby, eng::Node* layer)
{
    Neighbour_State& d = g_Neighbours.State(this);
    d.Lobby = lobby;
    d.Layer = layer;
    g_Neighbours.Record(this, "Popup_FaceBook::Init_Popup_FaceBook");
}

// The state argument goes into the record only; it is not kept and does not affect visibility.
void Popup_FaceBook::Set_Visible(bool show, int32_t state)
{
    g_Neighbours.State(this).Visible = show;
    g_Neighbours.Record(this, Call_Text("Popup_FaceBook::Set_Visible", show, state));
}

bool Popup_FaceBook::Get_Visible()
{
    return g_Neighbours.State(this).Visible;
}

void Popup_FaceBook::Process(float)
{
    g_Neighbours.Record(this, "Popup_FaceBook::Process");
}

bool Popup_FaceBook::CHK_Back_Key()
{
    g_Neighbours.Record(this, "Popup_FaceBook::CHK_Back_Key");
    return g_Neighbours.State(this).Back_Key;
}

// Recorded only: Visible keeps its value, so logging out does not close an open popup.
void Popup_FaceBook::Log_Out()
{
    g_Neighbours.Record(this, "Popup_FaceBook::Log_Out");
}
