// not built yet: the hidden-area map. Until then the scene shows the
// not-built notice, and a tap or the back key goes back to a new lobby, as its
// back button does.
#include "story/Scene_HA.h"

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"

bool Scene_HA::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_HA", "The hidden-area map is not built yet.", [this] { Callback_Back(nullptr); });
    return true;
}

void Scene_HA::Set_Run(bool)
{
    // not built yet: the map's menu and touches
}

void Scene_HA::Set_Visible(bool)
{
    // not built yet: the map's head-up display
}

void Scene_HA::Set_Gold(int32_t)
{
    // not built yet: the map's gold counter
}

void Scene_HA::Set_Key(int32_t)
{
    // not built yet: the map's key counter
}

void Scene_HA::Popup_Retrun(int32_t)
{
    // not built yet: the map's gold and keys shops
}

void Scene_HA::Callback_Back(eng::Ref*)
{
    Scene_Replace(New_Zeroed<Scene_Main>());
}
