// Until the editor's screen is built (not built yet: W4-18) it shows the
// not-built notice; a tap or the back key closes it to a new lobby, writing
// no map.
#include "editor/Scene_Make.h"

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"

eng::Scene* Scene_Make::createScene()
{
    // not built yet: W4-18
    return nullptr;
}

bool Scene_Make::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Make", "The map editor is not built yet.",
                   [] { Scene_Replace(New_Zeroed<Scene_Main>()); });
    return true;
}
