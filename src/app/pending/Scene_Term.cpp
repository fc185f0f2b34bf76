// Placeholder until the terms scene is built.
#include "story/Scene_Term.h"

#include "app/pending/Pending_Screen.h"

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
    // No callback is passed, so no input layer is added and neither a tap nor the back key leaves
    // this screen.
    Pending_Screen(this, "Scene_Term", "The terms scene is not built yet.");
    return true;
}
