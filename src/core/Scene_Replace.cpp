#include "core/Scene_Replace.h"

#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

bool Scene_Replace(eng::Layer* layer, float fade)
{
    if (!layer)
        return false;
    if (!layer->init()) {
        delete layer;
        return false;
    }
    layer->autorelease();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    if (fade > 0.f)
        eng::Director::getInstance()->replaceSceneFade(scene, fade);
    else
        eng::Director::getInstance()->replaceScene(scene);
    return true;
}
