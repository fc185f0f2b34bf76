#pragma once
// The stage scene's test harness: a content folder of the test's own holding
// fixture stages written with the game's map-file writer, a data folder of its
// own for the saves, a fresh G on a 720 x 1280 screen, the neighbours'
// doubles reset, no sprite sheet, texture or sound request left from another
// test, and the director stepping frames of 1/60 s on the virtual
// clock with the C generator seeded. A scene is started the way the ready
// popup starts one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/_G.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/AudioEngine.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/Scene_Stage.h"
#include "support/Reset_G.h"
#include "support/TempDir.h"
#include "support/board/Fixture_Stage.h"
#include "support/doubles/Stage_Neighbours.h"
#include "support/stage/Scene_Stage_Peek.h"

class Stage_Test : public ::testing::Test
{
public:
    static constexpr float DT = 1.0f / 60.0f;

protected:
    void SetUp() override
    {
        Reset_G();
        Set_Screen_Geometry(eng::Size(720.f, 1280.f));
        g_Neighbours.Reset();
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->reset();
        std::filesystem::create_directories(Images());
        std::filesystem::create_directories(Data());
        eng::FileUtils::getInstance()->setContentRoot(Dir.path());
        eng::FileUtils::getInstance()->setWritablePath(Data());
        eng::SkeletonAnimation::purgeCache();
        // the sheets, textures and sounds the last test left go too: a sheet
        // still marked loaded would not load again
        eng::SpriteFrameCache::getInstance().removeSpriteFrames();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        // off and on again: the virtual clock back at its fixed start, at
        // no zone offset, wherever the last test left it
        eng::Clock::instance().setVirtual(false);
        eng::Clock::instance().setVirtual(true);
        eng::Clock::instance().setTimeZoneOffsetSeconds(0);
        std::srand(1);
    }

    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        G.Cur_Scene_Stage = nullptr;
        eng::FileUtils::getInstance()->reset();
    }

    // The next case of a table, from a fresh start; the folders are emptied.
    void Next_Case()
    {
        TearDown();
        std::filesystem::remove_all(Images());
        std::filesystem::remove_all(Data());
        SetUp();
    }

    std::string Images() const { return Dir.path() + "/Images"; }
    // The writable folder: the player files a stage saves land here.
    std::string Data() const { return Dir.path() + "/data"; }
    std::string Saved(const std::string& name) const
    {
        std::ifstream in(Data() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Saved_Nothing() const { return std::filesystem::is_empty(Data()); }

    // The five companions of the success animation as small skeletons, each
    // with a bone named after it, so a test can tell which one a stage took.
    void Write_Companions()
    {
        std::ifstream in(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.json", std::ios::binary);
        const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const char* name : {"fafa01", "caitlyn01", "erwin", "elisa", "camila01"}) {
            const std::string root = "{ \"name\": \"root\" }";
            std::string own = json;
            own.insert(own.find(root) + root.size(),
                       std::string(", { \"name\": \"") + name + "\", \"parent\": \"root\" }");
            std::string at = Images() + "/" + name;
            std::ofstream(at + ".json", std::ios::binary) << own;
            std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.atlas", at + ".atlas",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        std::filesystem::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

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

    // Plain_Stage with red at 0, 1 and 3 of the bottom line, so that the swap
    // of cells 2 and 3 makes a line, and a refill.
    static Fixture_Stage Match_Stage()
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
                  "r r o r g y o g y\n");
        // refilled from the top line
        for (int row = 0; row < 9; ++row)
            f.Spawn(0, 8, row);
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

    // Selects the stage at index and starts it; frames run until it has
    // loaded. Null when it does not.
    Scene_Stage_Peek* Loaded(const Fixture_Stage& f = Plain_Stage(), int index = 40)
    {
        Select(f, index);
        Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
        // running from Phase 10 on
        for (int i = 0; scene && i < 40 && scene->Phase != 10; ++i)
            Frame();
        return scene && scene->Phase == 10 ? scene : nullptr;
    }

    // Loaded, and the banner hands over at once: the board waits for a move.
    Scene_Stage_Peek* Playing(const Fixture_Stage& f = Match_Stage(), int index = 40)
    {
        g_Neighbours.Stage_Start.Hand_Over = true;
        Scene_Stage_Peek* scene = Loaded(f, index);
        for (int i = 0; scene && i < 600 && !scene->Get_Stage()->IsPlay(); ++i)
            Frame();
        return scene && scene->Get_Stage()->IsPlay() ? scene : nullptr;
    }

    // Runs the loading steps one call after the other, as the frame loop
    // does; true when the last step reported the loading complete.
    static bool Run_Loading(Scene_Stage* scene)
    {
        for (int call = 0; call < 19; ++call)
            if (scene->Stage_Loading())
                return true;
        return false;
    }

    // Leaves the running stage for an empty scene, so its exit runs and it goes.
    void Leave()
    {
        eng::Director::getInstance()->replaceScene(eng::Scene::create());
        Frames(2);
    }

    void Frame() { eng::Director::getInstance()->mainLoopStep(DT); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    TempDir Dir;
};
