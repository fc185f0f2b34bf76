// Until the banner is built it never shows and never hands the stage over to
// play.
#include "stage_popups/Popup_Stage_Start.h"

void Popup_Stage_Start::Init_Popup_Stage_Start(Scene_Stage*, eng::Node*, eng::SpriteFrameCache*)
{
    // not built yet: W2-43
}

void Popup_Stage_Start::On_Start()
{
    // not built yet: W2-43
}

bool Popup_Stage_Start::CHK_Back_Key()
{
    // not built yet: W2-43
    return false;
}

void Popup_Stage_Start::Set_Visible(bool)
{
    // not built yet: W2-43
}

bool Popup_Stage_Start::Get_Visible()
{
    // not built yet: W2-43
    return false;
}
