#pragma once
// The stage scene's test harness: a content folder of the test's own holding
// fixture stages written with the game's map-file writer, a fresh G, and the
// director stepping frames of 1/60 s on the virtual clock with the C
// generator seeded. A scene is started the way the ready popup starts one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/_G.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "stage/Scene_Stage.h"
#include "support/Reset_G.h"
#include "support/TempDir.h"
#include "support/board/Fixture_Stage.h"

class Stage_Test : public ::testing::Test
{
public:
    static constexpr float DT = 1.0f / 60.0f;

protected:
    void SetUp() override
    {
        Reset_G();
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->reset();
        std::filesystem::create_directories(Images());
        eng::FileUtils::getInstance()->setContentRoot(Dir.path());
        eng::Clock::instance().setVirtual(true);
        std::srand(1);
    }

    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        G.Cur_Scene_Stage = nullptr;
        eng::FileUtils::getInstance()->reset();
    }

    std::string Images() const { return Dir.path() + "/Images"; }

    // One area of four colours in diagonal stripes, no line standing: a red goal of 10, 20 moves.
    static Fixture_Stage Plain_Stage()
    {
        Fixture_Stage f;
        f.Goal(0, 1, 10).Header(4, 20, 3000);
        f.Area(0, "r o y g r o y g r\n"
                  "o y g r o y g r o\n"
                  "y g r o y g r o y\n"
                  "g r o y g r o y g\n"
                  "r o y g r o y g r\n"
                  "o y g r o y g r o\n"
                  "y g r o y g r o y\n"
                  "g r o y g r o y g\n"
                  "r o y g r o y g r\n");
        return f;
    }

    // Writes the fixture as stage index `index` and selects it.
    void Select(const Fixture_Stage& f, int index = 0)
    {
        ASSERT_EQ(f.Write(index, Images()), 6);
        G.Info.Set_Stage_Select(index);
    }

    // A new stage scene (S may be a test's subclass), built, initialised and
    // put into a fresh engine scene that replaces the running one without a
    // transition. It runs from the end of the next frame; the engine scene
    // owns it.
    template <class S = Scene_Stage>
    S* Start()
    {
        S* stage = new S();
        if (!stage->init()) {
            delete stage;
            return nullptr;
        }
        stage->autorelease();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(stage);
        eng::Director::getInstance()->runWithScene(scene);
        return stage;
    }

    void Frame() { eng::Director::getInstance()->mainLoopStep(DT); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    TempDir Dir;
};
