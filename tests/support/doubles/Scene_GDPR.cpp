// Stands in for the consent scene: counts the hand-overs.
#include "story/Scene_GDPR.h"

#include "core/Scene_Replace.h"

#include "support/doubles/Boot_Next_Calls.h"

int g_Scene_GDPR_Init_Calls = 0;

Scene_GDPR* Scene_GDPR::create()
{
    return Created(new Scene_GDPR());
}

bool Scene_GDPR::init()
{
    ++g_Scene_GDPR_Init_Calls;
    return eng::Layer::init();
}
