// Until its own code lands: never shown, takes no touch or key.
#include "lobby/Popup_Language.h"

void Popup_Language::Init_Popup_Language(Popup_Option*)
{
    // not built yet: Popup_Language (W2-57)
}

void Popup_Language::Set_Visible(bool)
{
    // not built yet: Popup_Language (W2-57)
}

bool Popup_Language::Get_Visible()
{
    // not built yet: Popup_Language (W2-57)
    return false;
}

void Popup_Language::Touch_Down(const eng::Vec2&)
{
    // not built yet: Popup_Language (W2-57)
}

void Popup_Language::Touch_Move(const eng::Vec2&)
{
    // not built yet: Popup_Language (W2-57)
}

void Popup_Language::Touch_Up(const eng::Vec2&)
{
    // not built yet: Popup_Language (W2-57)
}

void Popup_Language::Process(float)
{
    // not built yet: Popup_Language (W2-57)
}

bool Popup_Language::CHK_Back_Key()
{
    // not built yet: Popup_Language (W2-57)
    return false;
}

void Popup_Language::Callback_Btn(eng::Ref*)
{
    // not built yet: Popup_Language (W2-57)
}

void Popup_Language::Callback_Close(eng::Ref*)
{
    // not built yet: Popup_Language (W2-57)
}

void Popup_Language::Callback_Appear_Box(eng::Node*)
{
    // not built yet: Popup_Language (W2-57)
}
