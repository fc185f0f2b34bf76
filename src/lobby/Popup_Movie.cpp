// Until its own code lands: never shown, takes no touch or key.
#include "lobby/Popup_Movie.h"

void Popup_Movie::Init_Popup_Movie(Popup_Option*)
{
    // not built yet: Popup_Movie (W2-57)
}

void Popup_Movie::Set_Visible(bool)
{
    // not built yet: Popup_Movie (W2-57)
}

bool Popup_Movie::Get_Visible()
{
    // not built yet: Popup_Movie (W2-57)
    return false;
}

bool Popup_Movie::CHK_Back_Key()
{
    // not built yet: Popup_Movie (W2-57)
    return false;
}

void Popup_Movie::Touch_Down(const eng::Vec2&)
{
    // not built yet: Popup_Movie (W2-57)
}

void Popup_Movie::Touch_Move(const eng::Vec2&)
{
    // not built yet: Popup_Movie (W2-57)
}

void Popup_Movie::Touch_Up(const eng::Vec2&)
{
    // not built yet: Popup_Movie (W2-57)
}

void Popup_Movie::Process(float)
{
    // not built yet: Popup_Movie (W2-57)
}

void Popup_Movie::Callback_Btn(eng::Ref*)
{
    // not built yet: Popup_Movie (W2-57)
}

void Popup_Movie::Callback_Close(eng::Ref*)
{
    // not built yet: Popup_Movie (W2-57)
}

void Popup_Movie::Callback_Appear_Box(eng::Node*)
{
    // not built yet: Popup_Movie (W2-57)
}
