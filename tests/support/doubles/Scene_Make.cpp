// Stands in for the map editor: records its calls and builds an empty layer.
#include "editor/Scene_Make.h"

#include "support/doubles/Stage_Neighbours.h"

bool Scene_Make::init()
{
    g_Neighbours.Record(this, "Scene_Make::init");
    return eng::Layer::init();
}

// Never reached: the double takes no touch or key.
bool Scene_Make::onTouchBegan(eng::Touch*, eng::Event*)
{
    return false;
}

void Scene_Make::onTouchMoved(eng::Touch*, eng::Event*) {}

void Scene_Make::onTouchEnded(eng::Touch*, eng::Event*) {}

void Scene_Make::onKeyReleased(int, eng::Event*) {}
