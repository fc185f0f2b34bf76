// Until its own code lands: never shown, takes no touch or key.
#include "lobby/Popup_Option.h"

void Popup_Option::Init_Popup_Option(Scene_Main*, eng::Node*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Set_Visible(bool, bool)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Set_Hide(bool)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Set_Run(bool)
{
    // not built yet: Popup_Option (W2-56)
}

bool Popup_Option::Get_Visible()
{
    // not built yet: Popup_Option (W2-56)
    return false;
}

bool Popup_Option::Get_Touch_Use()
{
    // not built yet: Popup_Option (W2-56)
    return false;
}

void Popup_Option::Touch_Down(const eng::Vec2&)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Touch_Move(const eng::Vec2&)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Touch_Up(const eng::Vec2&)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Process(float)
{
    // not built yet: Popup_Option (W2-56)
}

bool Popup_Option::CHK_Back_Key()
{
    // not built yet: Popup_Option (W2-56)
    return false;
}

void Popup_Option::Refresh_Language()
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Request_Img(const char*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::configReq()
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::onHttpReqCompleted(eng::HttpClient*, eng::HttpResponse*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::readJSON(const char*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Language(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Sound(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Music(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Alarm(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_CS(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Close(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_MP(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_FaceBook(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Movie(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Reset(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Appear_Box(eng::Node*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Map_Tool(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_HA_Map_Tool(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Intro(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

void Popup_Option::Callback_Edit(eng::Ref*)
{
    // not built yet: Popup_Option (W2-56)
}

Util_Alarm_Connect* Popup_Option::Get_Util_Alarm_Connect()
{
    // not built yet: Popup_Option (W2-56)
    return nullptr;
}
