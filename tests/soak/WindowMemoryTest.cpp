#include "support/HeadlessGL.h"
#include "soak/Process_Memory.h"

#include "platform/action/ActionInterval.h"
#include "platform/app/Application.h"
#include "platform/app/MainLoop.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSetup.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Two hundred sprites turning for ever over a backdrop, as fast as frames go.
class MovingApp : public eng::Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        eng::Director* d = eng::Director::getInstance();
        d->setAnimationInterval(1.0 / 1000.0);
        d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create(eng::Color4B(20, 40, 60, 255), 720, 1280));
        eng::Image img;
        fillImage(img, 32, 32, 0xffc040ff);
        eng::Texture2D* dot = eng::TextureCache::getInstance().addImage(img, "dot");
        for (int i = 0; i < 200; ++i) {
            eng::Sprite* s = eng::Sprite::createWithTexture(dot);
            s->setPosition(float(36 * (i % 20) + 18), float(64 * (i / 20) + 32));
            s->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.f, 360.f)));
            scene->addChild(s);
        }
        d->runWithScene(scene);
        return true;
    }
};

} // namespace

// A window's frames go to the driver as they are presented, even where the
// swap flushes nothing (the offscreen driver's window is a pbuffer): three
// thousand frames that all move need no more memory than was resident after
// the first five hundred.
TEST(WindowMemoryTest, AMovingSceneInAWindowKeepsToTheMemoryOfItsFirstFrames)
{
    // held to exit, as the headless runs hold it: quitting the video would
    // unload Mesa's driver, whose last allocations then cannot be told from ours
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    eng::installRenderer(false);
    long afterStart = -1, peak = -1;
    bool reset = false;
    unsigned presentsAtStart = 0, presents = 0;
    eng::MainLoop loop;
    eng::MainLoop::Options options;
    options.headless = false;
    options.maxFrames = 3000;
    loop.setFrameDriver([&](unsigned done) {
        if (done == 500) {
            afterStart = statusKiB("VmRSS");
            reset = resetPeak();
            presentsAtStart = eng::Renderer::getInstance().getPresentCount();
        }
        return true;
    });
    loop.setBeforeClose([&] {
        peak = statusKiB("VmHWM");
        presents = eng::Renderer::getInstance().getPresentCount();
        return 0;
    });
    MovingApp app;
    ASSERT_EQ(loop.run(app, options), 0);

    EXPECT_EQ(presents - presentsAtStart, 2500u) << "every frame moved, so every frame is presented";
    ASSERT_TRUE(reset) << "the peak cannot be reset here";
    ASSERT_GT(afterStart, 0);
    EXPECT_LE(peak - afterStart, 4 * 1024)
        << "after 500 frames " << afterStart << " KiB resident, peak over the next 2,500 " << peak << " KiB";
}
