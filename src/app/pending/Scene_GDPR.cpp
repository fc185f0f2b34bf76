// Placeholder until the consent scene is built: it says so and, on a tap or
// the back key, goes to the lobby. It records nothing, so consent is never
// given on the player's behalf and the next start asks again (run kzq with
// --consented to go past it).
#include "story/Scene_GDPR.h"

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"

Scene_GDPR* Scene_GDPR::create()
{
    Scene_GDPR* layer = new Scene_GDPR();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Scene_GDPR::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_GDPR",
                   "The age quiz and the consent popup are not built yet.\nStart kzq with --consented to go past them.",
                   [] { Scene_Replace(New_Zeroed<Scene_Main>()); });
    return true;
}
