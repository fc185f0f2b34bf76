#pragma once

#include "platform/scene/Layer.h"

// The story player. Its initialisation starts the story numbered
// G.Story_Index (0, the opening, at the first start).
class SceneStory : public eng::Layer
{
public:
    SceneStory();
    ~SceneStory() override;

    bool init() override;
};
