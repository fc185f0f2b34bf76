/*
 * Starts a stage or the map editor once the boot is over, driven by a hook that runs after each
 * frame. afterFrame is a small state machine that moves at most one step a frame: it waits for the
 * boot to hand over, then for the transition to end, then watches whether the stage's map loaded.
 */
#include "app/StageLaunch.h"

#include "core/_G.h"
#include "core/Scene_Replace.h"
#include "core/boot/HelloWorld.h"
#include "editor/Scene_Make.h"
#include "platform/base/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "stage/Scene_Stage.h"

#include <cstdlib>

namespace {

// The boot scene is still the one shown.
bool bootShows(eng::Scene* scene)
{
    if (scene == nullptr)
        return false;
    for (eng::Node* child : scene->getChildren())
        if (dynamic_cast<HelloWorld*>(child) != nullptr)
            return true;
    return false;
}

} // namespace

StageLaunch::StageLaunch(int stage, int seed, int tool) : stage_(stage), seed_(seed), tool_(tool) {}

// The hook holds a bare this, so it has to go before the object does. hook_ is 0 when attach added
// nothing.
StageLaunch::~StageLaunch()
{
    if (hook_ != 0 && eng::Director::exists())
        eng::Director::getInstance()->removeFrameHook(hook_);
}

void StageLaunch::attach()
{
    // A seed of 0 is a real seed; only negative values mean none.
    if (stage_ <= 0 && seed_ < 0 && tool_ < 0)
        return;
    hook_ = eng::Director::getInstance()->addFrameHook(eng::FrameSlot::AFTER_FRAME, [this](float) { afterFrame(); });
}

void StageLaunch::afterFrame()
{
    eng::Director* d = eng::Director::getInstance();
    switch (step_) {
    case Step::HAND_OVER:
        // The consent route leaves the boot before it is done; only its hand-over counts.
        if (G.Boot_Done != 1 || bootShows(d->getRunningScene()))
            return;
        seed();
        // With a seed alone there is nothing to open, so the work ends here.
        step_ = stage_ > 0 || tool_ >= 0 ? Step::ENTERED : Step::DONE;
        return;
    case Step::ENTERED:
        if (d->isInTransition())
            return;
        // The tool wins over a stage and is opened without seeding again.
        if (tool_ >= 0) {
            Scene_Make::Open_Tool(tool_);
            step_ = Step::DONE;
            return;
        }
        seed();
        startStage(stage_);
        step_ = Step::PLAYING;
        return;
    case Step::PLAYING:
        // A map that read at start but not now: the stage said why.
        if (G.Cur_Scene_Stage != nullptr && G.Cur_Scene_Stage->Get_Load_Failed()) {
            // Read later through exitCode, after end has asked the loop to stop.
            failed_ = true;
            d->end();
            step_ = Step::DONE;
        }
        return;
    case Step::DONE: return;
    }
}

// std::rand and the engine keep separate states, so both are seeded.
void StageLaunch::seed()
{
    if (seed_ < 0)
        return;
    std::srand(static_cast<unsigned>(seed_));
    eng::RandomEngine::instance().seed(static_cast<uint32_t>(seed_));
}

void StageLaunch::startStage(int number)
{
    Game_Info& info = G.Info;
    info.Set_HA_Stage_Select(-1);
    // The selection counts from 0: stage 1 is stored as 0. All of this is set before the new scene
    // is built.
    info.Set_Stage_Select(number - 1);
    info.Set_Booster(false, false, false, false);
    info.Set_Random_Booster_CHK(false);
    G.Music_Stop("MUSIC_LOBBY.mp3");

    Scene_Replace(new Scene_Stage());
}
