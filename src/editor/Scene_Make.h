#pragma once
// The map editor (tool mode): builds a stage's areas cell by cell and writes
// its six map files. g_Game_Tool_Mode says which maps it edits.
#include "platform/scene/Layer.h"

class Scene_Make : public eng::Layer
{
public:
    Scene_Make() = default;
    ~Scene_Make() override = default;

    bool init() override;
};
