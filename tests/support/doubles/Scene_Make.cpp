// Stands in for the map editor: records its calls and builds an empty layer.
#include "editor/Scene_Make.h"

#include "support/doubles/Stage_Neighbours.h"

bool Scene_Make::init()
{
    g_Neighbours.Record(this, "Scene_Make::init");
    return eng::Layer::init();
}
