// Placeholder until the stage scene is built: nothing runs a stage yet.
#include "stage/Scene_Stage.h"

void Scene_Stage::Background()
{
    // not built yet: the stage scene opens its pause popup here
}
