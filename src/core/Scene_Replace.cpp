/*
 * Wraps a new layer in a scene and hands it to the director; a null or failed layer stops before
 * the director is called.
 */
#include "core/Scene_Replace.h"

#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

eng::Scene* Scene_Holding(eng::Layer* layer)
{
    if (!layer)
        return nullptr;
    // init runs before autorelease, so a failed layer can still be deleted directly.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool Scene_Replace(eng::Layer* layer, float fade)
{
    eng::Scene* scene = Scene_Holding(layer);
    if (!scene)
        return false;
    if (fade > 0.f)
        eng::Director::getInstance()->replaceSceneFade(scene, fade);
    else
        eng::Director::getInstance()->replaceScene(scene);
    return true;
}
