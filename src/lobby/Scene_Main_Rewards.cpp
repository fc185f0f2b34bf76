// What the lobby shows of the rewards won away from it: the stage result, the
// star box, the gold bag, the coin and reward fly-ins and the first-login
// bonus.
#include "lobby/Scene_Main.h"

#include "core/_G.h"
#include "platform/scene/MenuItem.h"

void Scene_Main::Load_Star_Box()
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Stage_Result()
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Load_Button_Copies()
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Set_Effect(int32_t, int32_t)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Set_BG_Effect(bool, int32_t)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Set_Effect_Gold(int32_t)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::CHK_Gold_Add_Effect()
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::CHK_Gold_Add_Once()
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::FB_Auth(bool logged_in)
{
    if (Btn_FaceBook)
        Btn_FaceBook->setVisible(!logged_in);
    Font_FaceBook.Set_String(G.Text.Get_Text(logged_in ? 223 : 4));
    G.FB_Login = logged_in ? 1 : 0;
    // not built yet: the first-login bonus of a login (W2-52)
}

void Scene_Main::Callback_Star_Appear(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Callback_Get_Star(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Callback_Star_Finish(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Callback_Start_Btn_Effect(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Callback_GoldPoket_Appear(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Callback_Day_Once(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Callback_Gold_Appear_Sound(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Callback_Gold_Add_Sound(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Callback_Gold_Add_Fin(eng::Node*)
{
    // not built yet: the lobby's reward flows (W2-52)
}

void Scene_Main::Touch_Star_Box()
{
    // not built yet: the lobby's reward flows (W2-52)
}
