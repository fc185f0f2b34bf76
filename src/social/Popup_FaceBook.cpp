// Until the login popup is built it never shows, logs nobody in or out and
// consumes nothing: the lobby keeps its input.
#include "social/Popup_FaceBook.h"

void Popup_FaceBook::Init_Popup_FaceBook(Scene_Main*, eng::Node*)
{
    // not built yet: the Facebook login popup (social)
}

void Popup_FaceBook::Set_Visible(bool, int32_t)
{
    // not built yet: the Facebook login popup (social)
}

bool Popup_FaceBook::Get_Visible()
{
    // not built yet: the Facebook login popup (social)
    return false;
}

void Popup_FaceBook::Process(float)
{
    // not built yet: the Facebook login popup (social)
}

bool Popup_FaceBook::CHK_Back_Key()
{
    // not built yet: the Facebook login popup (social)
    return false;
}

void Popup_FaceBook::Log_Out()
{
    // not built yet: the Facebook login popup (social)
}
