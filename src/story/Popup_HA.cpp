// Until the hidden-area list is built it never shows, enters no area and
// consumes nothing.
#include "story/Popup_HA.h"

void Popup_HA::Init_Popup_HA(Scene_Main*)
{
    // not built yet: the hidden-area list (story, hidden area and consent)
}

void Popup_HA::Set_Visible(bool)
{
    // not built yet: the hidden-area list (story, hidden area and consent)
}

bool Popup_HA::Get_Visible()
{
    // not built yet: the hidden-area list (story, hidden area and consent)
    return false;
}

void Popup_HA::Process(float)
{
    // not built yet: the hidden-area list (story, hidden area and consent)
}

void Popup_HA::Touch_Down(const eng::Vec2&)
{
    // not built yet: the hidden-area list (story, hidden area and consent)
}

void Popup_HA::Touch_Move(const eng::Vec2&)
{
    // not built yet: the hidden-area list (story, hidden area and consent)
}

void Popup_HA::Touch_Up(const eng::Vec2&)
{
    // not built yet: the hidden-area list (story, hidden area and consent)
}

bool Popup_HA::CHK_Back_Key()
{
    // not built yet: the hidden-area list (story, hidden area and consent)
    return false;
}
