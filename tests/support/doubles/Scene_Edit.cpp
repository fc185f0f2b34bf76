// Stands in for the settings editor: records its calls and builds an empty layer.
#include "editor/Scene_Edit.h"

#include "support/doubles/Stage_Neighbours.h"

// The choice names stay empty: nothing that holds the double reads them.
Scene_Edit::Scene_Edit() = default;

bool Scene_Edit::init()
{
    g_Neighbours.Record(this, "Scene_Edit::init");
    return eng::Layer::init();
}
