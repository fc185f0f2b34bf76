// Until the hidden-area result is built it never shows and consumes nothing.
#include "story/Popup_HA_Result.h"

void Popup_HA_Result::Init_Popup_HA_Result(Scene_Stage*, eng::Node*)
{
    // not built yet: the hidden-area result (story, hidden area and consent)
}

void Popup_HA_Result::Set_Visible(bool, int32_t)
{
    // not built yet: the hidden-area result (story, hidden area and consent)
}

bool Popup_HA_Result::Get_Visible()
{
    // not built yet: the hidden-area result (story, hidden area and consent)
    return false;
}

void Popup_HA_Result::Process(float)
{
    // not built yet: the hidden-area result (story, hidden area and consent)
}

bool Popup_HA_Result::CHK_Back_Key()
{
    // not built yet: the hidden-area result (story, hidden area and consent)
    return false;
}
