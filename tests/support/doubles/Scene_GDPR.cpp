// Stands in for the consent scene: counts the hand-overs.
#include "story/Scene_GDPR.h"

#include "support/doubles/Boot_Next_Calls.h"

int g_Scene_GDPR_Init_Calls = 0;

Scene_GDPR* Scene_GDPR::create()
{
    Scene_GDPR* layer = new Scene_GDPR();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Scene_GDPR::init()
{
    ++g_Scene_GDPR_Init_Calls;
    return eng::Layer::init();
}
