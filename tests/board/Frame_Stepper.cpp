/*
 * Each step advances the engine, the board and the stage double by the same DT, so no frame
 * depends on real time.
 */
#include "Frame_Stepper.h"

#include <cstdlib>

#include "platform/base/Clock.h"
#include "platform/scene/Director.h"
#include "stage/Scene_Stage.h"
#include "support/doubles/Scene_Stage_Calls.h"

Frame_Stepper::Frame_Stepper(Scene_Stage& scene, unsigned seed) : m_Scene(scene)
{
    std::srand(seed);
    eng::Clock::instance().setVirtual(true);
}

// The clock stays virtual afterwards; nothing here switches it back.
Frame_Stepper::~Frame_Stepper() = default;

void Frame_Stepper::Step()
{
    eng::Director::getInstance()->mainLoopStep(DT);
    m_Scene.Get_Stage()->Process(DT);
    g_Scene_Stage.Step(m_Scene, DT);
    ++m_Frames;
}

void Frame_Stepper::Steps(int frames)
{
    // A count of zero or less runs nothing.
    for (int i = 0; i < frames; ++i)
        Step();
}
