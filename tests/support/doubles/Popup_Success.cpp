// Stands in for the success popup: records its calls, answers as the test
// says, and keeps the booster-bonus flag the board hands it.
#include "stage_popups/Popup_Success.h"

#include "support/doubles/Stage_Neighbours.h"

void Popup_Success::Init_Popup_Success(Scene_Stage* scene)
{
    g_Neighbours.Success.Owner = scene;
    g_Neighbours.Log("Popup_Success::Init_Popup_Success");
}

void Popup_Success::Set_Visible(bool show)
{
    g_Neighbours.Success.Visible = show;
    g_Neighbours.Log(Call_Text("Popup_Success::Set_Visible", show));
}

bool Popup_Success::Get_Visible()
{
    return g_Neighbours.Success.Visible;
}

void Popup_Success::Process(float dt)
{
    g_Neighbours.Success.Step = dt;
    g_Neighbours.Log("Popup_Success::Process");
}

void Popup_Success::Touch_Down(const eng::Vec2& p)
{
    g_Neighbours.Log(Call_Text("Popup_Success::Touch_Down", p));
}

bool Popup_Success::CHK_Back_Key()
{
    g_Neighbours.Log("Popup_Success::CHK_Back_Key");
    return g_Neighbours.Success.Back_Key;
}

void Popup_Success::Set_CHK_Booster_Bonus(int32_t v)
{
    m_Booster_Bonus = v;
}

void Popup_Success::Set_Reward_Avatar(int32_t first, int32_t second)
{
    g_Neighbours.Log("Popup_Success::Set_Reward_Avatar(" + std::to_string(first) + ", " + std::to_string(second) + ")");
}
