// Placeholder boot scene until the real one is built: loads the settings, options and
// texts, and shows plainly that the game goes no further yet.
#include "core/HelloWorld.h"

#include "core/_G.h"

#include "platform/scene/LayerColor.h"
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
    if (!eng::Layer::init())
        return false;
    G.Load_Edit();
    G.Init_Define();
    addChild(eng::LayerColor::create(eng::Color4B(69, 178, 95, 255), G.Win_Size.width, G.Win_Size.height));
    return true;
}
