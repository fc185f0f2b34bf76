// The lobby's background switch, the time machine and the stage start.
#include "lobby/Scene_Main.h"

void Scene_Main::Set_TM_BG(int32_t)
{
    // not built yet: the lobby's background and stage start (W2-49)
}

void Scene_Main::Callback_Stage_Start(eng::Ref*)
{
    // not built yet: the lobby's background and stage start (W2-49)
}

void Scene_Main::Callback_Chapter_Reward_Appear()
{
    // not built yet: the lobby's background and stage start (W2-49)
}

void Scene_Main::Select_Stage(int32_t)
{
    // not built yet: the lobby's background and stage start (W2-49)
}
