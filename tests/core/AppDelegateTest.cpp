/*
 * Checks how the application delegate acts on the director, the global G and the audio engine at
 * launch, on going to the background and on coming back. A test starts from a reset director and a
 * new recording audio device, so the requests it finds were made during that test. Calls follow
 * the order of a real run: context attributes before launch, background before foreground.
 */
#include "Core_Test.h"

#include "core/boot/AppDelegate.h"
#include "stage/Scene_Stage.h"
#include "support/doubles/Scene_Stage_Calls.h"

#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/scene/Director.h"

namespace {

class AppDelegateTest : public Core_Test
{
protected:
    void SetUp() override
    {
        Core_Test::SetUp();
        eng::Director::getInstance()->reset();
        auto rec = std::make_unique<eng::AudioRecorder>();
        // The raw pointer is taken before the move, which leaves rec null. Rec must not be used
        // after TearDown has replaced the device.
        Rec = rec.get();
        eng::AudioEngine::getInstance()->setDevice(std::move(rec));
        g_Scene_Stage_Background_Calls = 0;
    }

    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        Core_Test::TearDown();
    }

    eng::AudioRecorder* Rec = nullptr;
};

TEST_F(AppDelegateTest, LaunchFitsTheFrameAndRunsTheBoot)
{
    eng::Director* d = eng::Director::getInstance();
    d->setFrameSize(1440, 2960);
    AppDelegate app;
    app.initGLContextAttrs();
    EXPECT_EQ(eng::Application::getGLContextAttrs().stencilBits, 8);
    EXPECT_EQ(eng::Application::getGLContextAttrs().depthBits, 24);
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_NEAR(d->getAnimationInterval(), 1.0 / 60.0, 1e-9);
    // The frame is halved both ways: 1440 / 2 = 720 and 2960 / 2 = 1480.
    EXPECT_NEAR(G.Win_Size.width, 720.f, 1e-3);
    EXPECT_NEAR(G.Win_Size.height, 1480.f, 1e-3);
    EXPECT_NEAR(G.Area_Origin.y, 348.f, 1e-3);
    d->mainLoopStep(1.f / 60);
    EXPECT_NE(d->getRunningScene(), nullptr);
}

TEST_F(AppDelegateTest, BackgroundAndForeground)
{
    eng::Director* d = eng::Director::getInstance();
    AppDelegate app;
    app.applicationDidEnterBackground(); // no stage running
    EXPECT_FALSE(d->isAnimationRunning());
    EXPECT_EQ(g_Scene_Stage_Background_Calls, 0);

    Scene_Stage stage;
    G.Cur_Scene_Stage = &stage;
    app.applicationDidEnterBackground();
    EXPECT_EQ(g_Scene_Stage_Background_Calls, 1);
    // The stage is a local, so the global has to drop it before the test returns.
    G.Cur_Scene_Stage = nullptr;

    app.applicationWillEnterForeground();
    EXPECT_TRUE(d->isAnimationRunning());
    EXPECT_EQ(G.Time_Step_Reset, 1);
    ASSERT_FALSE(Rec->requests().empty());
    EXPECT_EQ(Rec->requests().back().kind, eng::AudioRequest::Kind::ResumeMusic);
}

} // namespace
