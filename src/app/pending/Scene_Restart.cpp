// Placeholder until the hidden-area transit is built: a tap or the back key
// goes on to a new hidden-area map when g_ReStart is 20, else to a new lobby.
#include "story/Scene_Restart.h"

#include "app/pending/Pending_Screen.h"
#include "story/Scene_HA.h"
#include "story/Story_Globals.h"

bool Scene_Restart::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Restart", "The hidden-area transit is not built yet.", [] {
        if (g_ReStart == 20)
            Pending_Replace(new Scene_HA(), 1.0f);
        else
            Pending_To_Lobby(0.f);
    });
    return true;
}
