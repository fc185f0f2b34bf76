// The success popup keeps the booster-box mark the board hands it; its panel
// is not there yet, so it never shows and grants nothing.
#include "stage_popups/Popup_Success.h"

void Popup_Success::Init_Popup_Success(Scene_Stage*)
{
    // not built yet: W2-45
}

void Popup_Success::Set_Visible(bool)
{
    // not built yet: W2-45
}

bool Popup_Success::Get_Visible()
{
    // not built yet: W2-45
    return false;
}

void Popup_Success::Process(float)
{
    // not built yet: W2-45
}

void Popup_Success::Touch_Down(const eng::Vec2&)
{
    // not built yet: W2-45
}

bool Popup_Success::CHK_Back_Key()
{
    // not built yet: W2-45
    return false;
}

void Popup_Success::Set_CHK_Booster_Bonus(int32_t v)
{
    m_Booster_Bonus = v;
}

void Popup_Success::Set_Reward_Avatar(int32_t, int32_t)
{
    // not built yet: W2-45
}
