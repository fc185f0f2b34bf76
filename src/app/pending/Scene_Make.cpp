// Placeholder until the map editor is built: a tap or the back key closes it
// to a new lobby, writing no map.
#include "editor/Scene_Make.h"

#include "app/pending/Pending_Screen.h"

bool Scene_Make::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Make", "The map editor is not built yet.", [] { Pending_To_Lobby(0.f); });
    return true;
}
