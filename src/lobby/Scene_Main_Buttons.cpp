// The lobby's button bar, its counters and its slide-in.
#include "lobby/Scene_Main.h"

void Scene_Main::Load_Button_Bar()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Bar_Off_Screen()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Option(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Share(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Attendance_Bonus(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Daily_Bonus(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Gold(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Heart(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Message(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Dressroom(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_HA(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_First_Buy(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Rank(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_TimeMachine(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_FaceBook(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Victory_Combo(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_Gift(eng::Ref*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::UI_Refresh()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Refresh_Language()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Refresh_First_Buy()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Btn_Off_Daily_Bonus()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Btn_Off_Gold_Back()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Btn_Off_Gift()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Visible_Rank()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Visible_Daily_Bonus()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Visible_GoldBag()
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Set_Gold(int32_t)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Set_Heart(int32_t)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Set_Msg_Count(int32_t)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Appear(bool)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}

void Scene_Main::Callback_VCB_Diaplay(eng::Node*)
{
    // not built yet: the lobby's button bar and counters (W2-47)
}
