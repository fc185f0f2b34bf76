// Until the photo popup is built it never shows and consumes nothing.
#include "social/Popup_Photo.h"

void Popup_Photo::Init_Popup_Photo(Scene_Main*, eng::Node*)
{
    // not built yet: the photo popup (social)
}

bool Popup_Photo::Get_Visible()
{
    // not built yet: the photo popup (social)
    return false;
}

void Popup_Photo::Process(float)
{
    // not built yet: the photo popup (social)
}

bool Popup_Photo::CHK_Back_Key()
{
    // not built yet: the photo popup (social)
    return false;
}
