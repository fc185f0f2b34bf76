// not built yet: the terms boxes. Until then the scene shows the not-built
// notice and, on a tap or the back key, goes on to the opening story at the
// first start, else to the lobby.
#include "story/Scene_Term.h"

#include "core/Scene_Replace.h"
#include "core/ui/Pending_Screen.h"
#include "lobby/Scene_Main.h"
#include "core/_G.h"
#include "story/SceneStory.h"

namespace {

constexpr float Term_Fade = 0.3f;

void Term_Done()
{
    if (!G.Info.CHK_Once()) {
        Scene_Replace(New_Zeroed<Scene_Main>(), Term_Fade);
        return;
    }
    Scene_Replace(new SceneStory(), Term_Fade);
}

} // namespace

Scene_Term* Scene_Term::create()
{
    Scene_Term* layer = new Scene_Term();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Scene_Term::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "Scene_Term", "The terms scene is not built yet.", Term_Done);
    return true;
}
