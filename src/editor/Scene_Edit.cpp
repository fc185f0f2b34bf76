// Until the settings editor is built (not built yet: W4-25) it shows the
// not-built notice; a tap or the back key quits it to a new lobby, writing
// no setting.
#include "editor/Scene_Edit.h"

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"

bool Scene_Edit::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Edit", "The settings editor is not built yet.",
                   [] { Scene_Replace(New_Zeroed<Scene_Main>(), 0.7f); });
    return true;
}
