// Stands in for the stage scene: records what the core asks of it, and gives
// the engine overrides plain bodies, so that the scene's table of virtual
// functions links wherever this double does.
#include "stage/Scene_Stage.h"

#include "support/doubles/Scene_Stage_Calls.h"

int g_Scene_Stage_Background_Calls = 0;

void Scene_Stage::onEnterTransitionDidFinish()
{
    eng::Layer::onEnterTransitionDidFinish();
}

void Scene_Stage::onExit()
{
    eng::Layer::onExit();
}

bool Scene_Stage::init()
{
    return eng::Layer::init();
}

bool Scene_Stage::onTouchBegan(eng::Touch*, eng::Event*)
{
    return false;
}

void Scene_Stage::onTouchMoved(eng::Touch*, eng::Event*) {}

void Scene_Stage::onTouchEnded(eng::Touch*, eng::Event*) {}

void Scene_Stage::onKeyReleased(int, eng::Event*) {}

void Scene_Stage::Background()
{
    ++g_Scene_Stage_Background_Calls;
}
