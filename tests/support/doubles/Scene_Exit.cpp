// Stands in for the exit scene: records its calls and builds an empty layer.
#include "story/Scene_Exit.h"

#include "core/Scene_Replace.h"

#include "support/doubles/Stage_Neighbours.h"

Scene_Exit* Scene_Exit::create()
{
    return Created(new Scene_Exit());
}

bool Scene_Exit::init()
{
    g_Neighbours.Record(this, "Scene_Exit::init");
    return eng::Layer::init();
}

void Scene_Exit::onEnterTransitionDidFinish()
{
    eng::Layer::onEnterTransitionDidFinish();
}

void Scene_Exit::onExit()
{
    eng::Layer::onExit();
}

bool Scene_Exit::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void Scene_Exit::onTouchMoved(eng::Touch*, eng::Event*) {}

void Scene_Exit::onTouchEnded(eng::Touch*, eng::Event*) {}

void Scene_Exit::onKeyReleased(int, eng::Event*) {}
