#pragma once
// A black scene between two hidden-area maps: once its entry is over, with
// g_ReStart at 20, it fades over to a new map of the area just chosen.
#include "platform/scene/Layer.h"

class Scene_Restart : public eng::Layer
{
public:
    Scene_Restart() = default;
    ~Scene_Restart() override = default;

    bool init() override;
};
