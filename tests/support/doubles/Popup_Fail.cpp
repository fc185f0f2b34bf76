// Stands in for the fail popup: records its calls, answers as the test says.
#include "stage_popups/Popup_Fail.h"

#include "support/doubles/Stage_Neighbours.h"

// Logs calls and keeps the popup's state in the one g_Neighbours.Fail entry, which any instances
// would share. Visibility follows Set_Visible, and the back key is answered from Back_Key.
void Popup_Fail::Init_Popup_Fail(Scene_Stage* scene)
{
    g_Neighbours.Fail.Owner = scene;
    g_Neighbours.Log("Popup_Fail::Init_Popup_Fail");
}

void Popup_Fail::Set_Visible(bool show)
{
    g_Neighbours.Fail.Visible = show;
    g_Neighbours.Log(Call_Text("Popup_Fail::Set_Visible", show));
}

bool Popup_Fail::Get_Visible()
{
    return g_Neighbours.Fail.Visible;
}

// Step holds the last dt, since the log text does not include it.
void Popup_Fail::Process(float dt)
{
    g_Neighbours.Fail.Step = dt;
    g_Neighbours.Log("Popup_Fail::Process");
}

void Popup_Fail::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Fail::Touch_Down", p));
}

bool Popup_Fail::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_Fail::CHK_Back_Key");
    return g_Neighbours.Fail.Back_Key;
}
