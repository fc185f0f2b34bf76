// Stands in for the pause popup: records its calls, answers as the test says.
#include "stage_popups/Popup_Pause.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Pause::Init_Popup_Pause(Scene_Stage* scene)
{
    g_Neighbours.Pause.Owner = scene;
    g_Neighbours.Log("Popup_Pause::Init_Popup_Pause");
}

void Popup_Pause::Set_Visible(bool show)
{
    g_Neighbours.Pause.Visible = show;
    g_Neighbours.Log(Call_Text("Popup_Pause::Set_Visible", show));
}

bool Popup_Pause::Get_Visible()
{
    return g_Neighbours.Pause.Visible;
}

void Popup_Pause::Process(float dt)
{
    g_Neighbours.Pause.Step = dt;
    g_Neighbours.Log("Popup_Pause::Process");
}

bool Popup_Pause::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_Pause::CHK_Back_Key");
    return g_Neighbours.Pause.Back_Key;
}
