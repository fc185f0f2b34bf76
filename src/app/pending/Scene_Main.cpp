// Placeholder until the lobby is built: the boot hands over to this screen.
#include "lobby/Scene_Main.h"

#include "app/pending/Pending_Screen.h"

Scene_Main::Scene_Main() = default;

Scene_Main::~Scene_Main() = default;

bool Scene_Main::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Main", "The lobby is not built yet.");
    return true;
}

void Scene_Main::Set_Run(bool)
{
    // not built yet: the lobby's button bar and map touches
}

void Scene_Main::Set_Visible(bool, bool)
{
    // not built yet: the lobby's interface and its slide-in
}

void Scene_Main::CHK_Gold_Add_Once()
{
    // not built yet: the lobby's coin fly-in
}
