// not built yet: the hidden-area transit. Until then the scene shows the
// not-built notice, and a tap or the back key goes on to a new hidden-area map
// when g_ReStart is 20, else to a new lobby.
#include "story/Scene_Restart.h"

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"
#include "story/Scene_HA.h"
#include "story/Story_Globals.h"

bool Scene_Restart::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Restart", "The hidden-area transit is not built yet.", [] {
        if (g_ReStart == 20)
            Scene_Replace(new Scene_HA(), 1.0f);
        else
            Scene_Replace(New_Zeroed<Scene_Main>());
    });
    return true;
}
