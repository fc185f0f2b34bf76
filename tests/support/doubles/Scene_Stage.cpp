// Stands in for the stage scene: records what the core asks of it.
#include "stage/Scene_Stage.h"

#include "support/doubles/Scene_Stage_Calls.h"

int g_Scene_Stage_Background_Calls = 0;

void Scene_Stage::Background()
{
    ++g_Scene_Stage_Background_Calls;
}
