// Stands in for the hidden area's reward wheel: records its calls, answers as
// the test says.
#include "store/Popup_Roulette.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Roulette::Init_Popup_Roulette(Scene_Stage* scene)
{
    g_Neighbours.Roulette.Owner = scene;
    g_Neighbours.Log("Popup_Roulette::Init_Popup_Roulette");
}

void Popup_Roulette::Set_Visible(bool show)
{
    g_Neighbours.Roulette.Visible = show;
    g_Neighbours.Log(Call_Text("Popup_Roulette::Set_Visible", show));
}

bool Popup_Roulette::Get_Visible()
{
    return g_Neighbours.Roulette.Visible;
}

// The step is stored because the log line leaves it out; after ticks of 0.1 and 0.2, Step holds
// 0.2.
void Popup_Roulette::Process(float dt)
{
    g_Neighbours.Roulette.Step = dt;
    g_Neighbours.Log("Popup_Roulette::Process");
}

void Popup_Roulette::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Roulette::Touch_Down", p));
}

void Popup_Roulette::Touch_Move(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Roulette::Touch_Move", p));
}

void Popup_Roulette::Touch_Up(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Roulette::Touch_Up", p));
}

// Logs the press and answers with Back_Key, without looking at Visible.
bool Popup_Roulette::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_Roulette::CHK_Back_Key");
    return g_Neighbours.Roulette.Back_Key;
}
