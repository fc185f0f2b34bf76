// Stands in for the story player: counts the hand-overs and the story asked for.
#include "story/SceneStory.h"

#include "core/_G.h"
#include "support/doubles/Boot_Next_Calls.h"

int g_SceneStory_Init_Calls = 0;
int g_SceneStory_Story_Index = -1;
bool g_SceneStory_Init_Fails = false;

SceneStory::SceneStory() = default;

SceneStory::~SceneStory() = default;

bool SceneStory::init()
{
    ++g_SceneStory_Init_Calls;
    g_SceneStory_Story_Index = G.Story_Index;
    return !g_SceneStory_Init_Fails && eng::Layer::init();
}

// plays nothing
void SceneStory::update(float) {}

bool SceneStory::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void SceneStory::onTouchMoved(eng::Touch*, eng::Event*) {}

void SceneStory::onTouchEnded(eng::Touch*, eng::Event*) {}

void SceneStory::onKeyReleased(int, eng::Event*) {}
