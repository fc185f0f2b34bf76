// Placeholder until the story player is built: the boot hands over to this
// screen at the first start.
#include "story/SceneStory.h"

#include "app/pending/Pending_Screen.h"

SceneStory::SceneStory() = default;

SceneStory::~SceneStory() = default;

bool SceneStory::init()
{
    if (!eng::Layer::init())
        return false;
    Pending_Screen(this, "SceneStory", "The story player is not built yet.");
    return true;
}
