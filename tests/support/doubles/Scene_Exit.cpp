// Stands in for the exit scene: records its calls and builds an empty layer.
#include "story/Scene_Exit.h"

#include "support/doubles/Stage_Neighbours.h"

Scene_Exit* Scene_Exit::create()
{
    Scene_Exit* layer = new Scene_Exit();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Scene_Exit::init()
{
    g_Neighbours.Record(this, "Scene_Exit::init");
    return eng::Layer::init();
}
