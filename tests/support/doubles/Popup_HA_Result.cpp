// Stands in for the hidden-area result popup: records its calls, answers as
// the test says.
#include "story/Popup_HA_Result.h"

#include "support/doubles/Stage_Neighbours.h"

// Logs calls and keeps owner, layer, visibility and the last step in the single
// g_Neighbours.HA_Result entry, shared by any instances.
void Popup_HA_Result::Init_Popup_HA_Result(Scene_Stage* scene, eng::Node* layer)
{
    g_Neighbours.HA_Result.Owner = scene;
    g_Neighbours.HA_Result.Layer = layer;
    g_Neighbours.Log("Popup_HA_Result::Init_Popup_HA_Result");
}

// Builds its text by hand: show true with result 2 logs "Popup_HA_Result::Set_Visible(1, 2)". The
// result is not stored, so the log is where it can be checked.
void Popup_HA_Result::Set_Visible(bool show, int32_t result)
{
    g_Neighbours.HA_Result.Visible = show;
    g_Neighbours.Log(std::string("Popup_HA_Result::Set_Visible(") + (show ? "1" : "0") + ", " + std::to_string(result) +
                     ")");
}

bool Popup_HA_Result::Get_Visible()
{
    return g_Neighbours.HA_Result.Visible;
}

void Popup_HA_Result::Process(float dt)
{
    g_Neighbours.HA_Result.Step = dt;
    g_Neighbours.Log("Popup_HA_Result::Process");
}

bool Popup_HA_Result::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_HA_Result::CHK_Back_Key");
    return g_Neighbours.HA_Result.Back_Key;
}
