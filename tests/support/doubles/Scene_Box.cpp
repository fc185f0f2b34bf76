// Stands in for the star-box scene: records its calls and builds an empty layer.
#include "store/Scene_Box.h"

#include "support/doubles/Stage_Neighbours.h"

bool Scene_Box::init()
{
    g_Neighbours.Record(this, "Scene_Box::init");
    return eng::Layer::init();
}
