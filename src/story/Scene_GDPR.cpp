// not built yet: the age quiz and the consent popup. Until then the scene
// shows the not-built notice and, on a tap or the back key, ends the gate. It records nothing, so consent is never
// given on the player's behalf and the next start asks again (run kzq with
// --consented to go past it): the gate counts as passed for this run only,
// and a new boot reads the player files before anything can save over them.
// Opened from the options, it goes back to the lobby.
#include "story/Scene_GDPR.h"

#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/boot/HelloWorld.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"

namespace {

void Start()
{
    // After the boot has loaded (the options, the exit scene) a new boot
    // would load nothing: the lobby it is.
    if (g_CHK_GDPR_Option == 1 || G.Boot_Done == 1) {
        Scene_Replace(New_Zeroed<Scene_Main>());
        return;
    }
    g_Consent_Passed = 1;
    Scene_Replace(new HelloWorld());
}

} // namespace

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
                   Start);
    return true;
}
