// Stands in for the lobby: records what the widgets ask of it.
#include "lobby/Scene_Main.h"

#include "support/doubles/Scene_Main_Calls.h"

std::vector<bool> g_Scene_Main_Set_Run_Calls;
int g_Scene_Main_Init_Calls = 0;

Scene_Main::Scene_Main() = default;

Scene_Main::~Scene_Main() = default;

bool Scene_Main::init()
{
    ++g_Scene_Main_Init_Calls;
    return eng::Layer::init();
}

void Scene_Main::Set_Run(bool run)
{
    g_Scene_Main_Set_Run_Calls.push_back(run);
}
