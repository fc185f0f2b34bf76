// The free booster for a reward ad after a retry: the bar, the ad and the
// spin. Until it is built no bar shows and nothing is granted.
#include "stage_popups/Popup_Ready.h"

void Popup_Ready::Booster_Random()
{
    // not built yet: W2-54
}

void Popup_Ready::Callback_Sound_Item()
{
    // not built yet: W2-54
}

void Popup_Ready::Callback_Get_Item()
{
    // not built yet: W2-54
}

void Popup_Ready::Callback_Effect_Finsih()
{
    // not built yet: W2-54
}

void Popup_Ready::AD_Bar_Build()
{
    // not built yet: W2-54
}

void Popup_Ready::AD_Bar_Text()
{
    // not built yet: W2-54
}

void Popup_Ready::AD_Bar_Show(bool)
{
    // not built yet: W2-54
}

void Popup_Ready::AD_Bar_Touch(const eng::Vec2&)
{
    // not built yet: W2-54
}

void Popup_Ready::AD_Process(float)
{
    // not built yet: W2-54
}
