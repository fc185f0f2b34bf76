// Stands in for the restart scene: records its calls and builds an empty layer.
#include "story/Scene_Restart.h"

#include "support/doubles/Stage_Neighbours.h"

bool Scene_Restart::init()
{
    g_Neighbours.Record(this, "Scene_Restart::init");
    return eng::Layer::init();
}
