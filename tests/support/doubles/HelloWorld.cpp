// Stands in for the boot scene: an empty layer in a scene, until the boot is built.
#include "core/HelloWorld.h"

#include "platform/scene/Scene.h"

eng::Scene* HelloWorld::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    if (HelloWorld* layer = create())
        scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create()
{
    HelloWorld* layer = new HelloWorld();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HelloWorld::init()
{
    return eng::Layer::init();
}
