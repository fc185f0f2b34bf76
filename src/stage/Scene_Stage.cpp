// The stage scene's creation, its loading steps, its entry and its exit.
#include "stage/Scene_Stage.h"

#include "core/_G.h"
#include "platform/scene/Scene.h"

void Scene_Stage::onEnterTransitionDidFinish()
{
    // not built yet: W2-02 (touches, keys, Entered and "TRY")
    eng::Layer::onEnterTransitionDidFinish();
}

void Scene_Stage::onExit()
{
    // not built yet: W2-02 (the photo reward's countdown)
    if (G.Cur_Scene_Stage == this)
        G.Cur_Scene_Stage = nullptr;
    eng::Layer::onExit();
}

bool Scene_Stage::init()
{
    // not built yet: W2-02
    return eng::Layer::init();
}

eng::Scene* Scene_Stage::createScene()
{
    // not built yet: W2-02 (the scene stays empty, as when init fails)
    return eng::Scene::create();
}

bool Scene_Stage::Stage_Loading()
{
    // not built yet: W2-02
    return false;
}
