// Until the star box is built it shows the not-built notice: a tap or the back
// key goes back to a new lobby, as its OK does, granting nothing.
#include "store/Scene_Box.h"

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"

bool Scene_Box::init()
{
    if (!eng::Layer::init())
        return false;
    // not built yet: the star box (store and rewards)
    Pending_Screen(this, "Scene_Box", "The star box is not built yet.",
                   [] { Scene_Replace(New_Zeroed<Scene_Main>(), 0.7f); });
    return true;
}
