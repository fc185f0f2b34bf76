#include "platform/app/MainLoop.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListener.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "support/HeadlessGL.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

class CountingApp : public Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        ++launched;
        Director::getInstance()->runWithScene(Scene::create());
        return launchResult;
    }
    int launched = 0;
    bool launchResult = true;
};

} // namespace

TEST(MainLoopTest, HeadlessRunsFixedStepsOnTheVirtualClock)
{
    CountingApp app;
    MainLoop loop;
    MainLoop::Options o;
    o.headless = true;
    o.maxFrames = 30;
    double start = 0;
    std::vector<unsigned> seen;
    loop.setFrameDriver([&](unsigned done) {
        if (done == 0)
            start = Clock::instance().nowSeconds();
        seen.push_back(done);
        return true;
    });
    double end = 0;
    loop.setBeforeClose([&] {
        end = Clock::instance().nowSeconds();
        EXPECT_NE(Director::getInstance()->getRunningScene(), nullptr);
        return 0;
    });
    EXPECT_EQ(loop.run(app, o), 0);
    EXPECT_EQ(app.launched, 1);
    EXPECT_TRUE(Clock::instance().isVirtual());
    EXPECT_NEAR(end - start, 30.0 / 60.0, 1e-5);
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), 29u);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr); // torn down
    Clock::instance().setVirtual(false);
}

TEST(MainLoopTest, DriverStopsTheRunAndEndStopsItToo)
{
    CountingApp app;
    MainLoop loop;
    MainLoop::Options o;
    o.headless = true;
    unsigned frames = 0;
    loop.setFrameDriver([&](unsigned done) {
        frames = done;
        if (done == 5)
            Director::getInstance()->end();
        return done < 100;
    });
    EXPECT_EQ(loop.run(app, o), 0);
    EXPECT_EQ(frames, 5u); // end() takes effect at the end of that frame
    Director::getInstance()->reset();

    CountingApp failing;
    failing.launchResult = false;
    MainLoop loop2;
    EXPECT_NE(loop2.run(failing, o), 0);
    Clock::instance().setVirtual(false);
}

namespace {

// A still screen that notes where touches land, on a fast frame rate.
class TouchedApp : public Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        Director* d = Director::getInstance();
        d->setAnimationInterval(1.0 / 500.0);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(20, 90, 40, 255), 720, 1280));
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch* t, Event*) {
            touches.push_back(t->getLocation());
            return true;
        };
        l->onTouchEnded = [this](Touch* t, Event*) { touches.push_back(t->getLocation()); };
        d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
        d->runWithScene(scene);
        return true;
    }
    std::vector<Vec2> touches;
};

void pushWindowEvent(SDL_Window* w, Uint8 event)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = event;
    SDL_PushEvent(&e);
}

void pushClick(SDL_Window* w, Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(w);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

} // namespace

// The window loop on the real clock, on a hidden window of the offscreen
// driver that the process's GL draws onto: events that spoil the window's
// picture present one frame each on a still screen, and a click on a
// letterboxed window's corners touches the design area's corners.
TEST(MainLoopTest, WindowEventsPresentAStillScreenOnceAndClicksGoThroughTheLetterbox)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    SDL_Window* headless = SDL_GL_GetCurrentWindow();
    SDL_Window* window = nullptr;
    int presents = 0;
    MainLoop::Surface surface;
    surface.open = [&](const MainLoop::Options&, const GLContextAttrs&, std::string& error) {
        // the frame at half size is 360 x 640: bars of 80 above and below
        window = SDL_CreateWindow("loop", 0, 0, 360, 800, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window || SDL_GL_MakeCurrent(window, context) != 0) {
            error = SDL_GetError();
            return false;
        }
        Renderer::WindowOutput out;
        out.drawableSize = [&](int& w, int& h) {
            SDL_GetWindowSize(window, &w, &h);
            return true;
        };
        out.present = [&] { ++presents; };
        Renderer::getInstance().setWindowOutput(std::move(out));
        attachRenderer(Director::getInstance());
        return true;
    };
    surface.close = [] {
        detachRenderer(Director::getInstance());
        Renderer::getInstance().setWindowOutput(Renderer::WindowOutput());
    };
    surface.redraw = [] { Renderer::getInstance().redrawWindow(); };
    surface.presented = [] { return Renderer::getInstance().wasLastFramePresented(); };
    MainLoop::setSurface(surface);

    TouchedApp app;
    MainLoop loop;
    MainLoop::Options o;
    o.maxFrames = 60;
    std::vector<int> presentsBefore; // presents before each frame
    loop.setFrameDriver([&](unsigned done) {
        presentsBefore.push_back(presents);
        if (done == 10)
            pushWindowEvent(window, SDL_WINDOWEVENT_EXPOSED);
        if (done == 20)
            pushWindowEvent(window, SDL_WINDOWEVENT_SIZE_CHANGED);
        if (done == 30) {
            pushClick(window, SDL_MOUSEBUTTONDOWN, 0, 80);
            pushClick(window, SDL_MOUSEBUTTONUP, 360, 720);
        }
        return true;
    });
    int rc = loop.run(app, o);
    MainLoop::setSurface(MainLoop::Surface());
    SDL_GL_MakeCurrent(headless, context);
    if (window)
        SDL_DestroyWindow(window);
    ASSERT_EQ(rc, 0);

    ASSERT_EQ(presentsBefore.size(), 60u);
    // the scene starts at the end of frame 0 and shows in frame 1; from then
    // on a present only after each event (the click changes nothing shown)
    int shown = presentsBefore[2];
    EXPECT_GE(shown, 1);
    EXPECT_EQ(presentsBefore[10], shown);
    EXPECT_EQ(presentsBefore[11], shown + 1) << "the expose";
    EXPECT_EQ(presentsBefore[20], shown + 1);
    EXPECT_EQ(presentsBefore[21], shown + 2) << "the resize";
    EXPECT_EQ(presents, shown + 2);
    ASSERT_EQ(app.touches.size(), 2u);
    EXPECT_NEAR(app.touches[0].x, 0.f, 1e-3f);
    EXPECT_NEAR(app.touches[0].y, 1280.f, 1e-3f); // the top left corner; design y goes up
    EXPECT_NEAR(app.touches[1].x, 720.f, 1e-3f);
    EXPECT_NEAR(app.touches[1].y, 0.f, 1e-3f);
    Clock::instance().setVirtual(false);
}

TEST(ClockTest, VirtualTimeIsSettableAndLocalTimeUsesTheZone)
{
    Clock& c = Clock::instance();
    c.setVirtual(true);
    c.setNow(86400.0 * 365 + 3600.5); // 1971-01-01 01:00:00.5 UTC
    long sec = 0, usec = 0;
    c.timeOfDay(sec, usec);
    EXPECT_EQ(sec, 86400L * 365 + 3600);
    EXPECT_EQ(usec, 500000);
    EXPECT_EQ(c.nowMillis(), (86400LL * 365 + 3600) * 1000 + 500);
    c.advance(0.25);
    EXPECT_EQ(c.nowMillis(), (86400LL * 365 + 3600) * 1000 + 750);

    struct Case
    {
        long offset;
        int year, mon, mday, hour, wday;
    };
    const Case cases[] = {
        {0, 71, 0, 1, 1, 5},            // a Friday
        {9 * 3600, 71, 0, 1, 10, 5},    // +09:00
        {-2 * 3600, 70, 11, 31, 23, 4}, // -02:00 falls back a day and a year
    };
    for (const Case& k : cases) {
        c.setTimeZoneOffsetSeconds(k.offset);
        std::tm t = c.localTime(c.wallTime());
        EXPECT_EQ(t.tm_year, k.year) << k.offset;
        EXPECT_EQ(t.tm_mon, k.mon) << k.offset;
        EXPECT_EQ(t.tm_mday, k.mday) << k.offset;
        EXPECT_EQ(t.tm_hour, k.hour) << k.offset;
        EXPECT_EQ(t.tm_wday, k.wday) << k.offset;
    }
    c.setTimeZoneOffsetSeconds(0);
    c.setVirtual(false);
    // The real clock moves on its own and is not set back by setNow.
    EXPECT_GT(c.nowSeconds(), 1.6e9);
}

TEST(RandomTest, SeededRangesAreInclusiveAndRepeat)
{
    RandomEngine& r = RandomEngine::instance();
    r.seed(42);
    std::vector<int> first;
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.randomInt(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        sawMin |= v == -3;
        sawMax |= v == 3;
        if (i < 20)
            first.push_back(v);
    }
    EXPECT_TRUE(sawMin && sawMax);
    r.seed(42);
    for (int v : first)
        EXPECT_EQ(r.randomInt(-3, 3), v);
    EXPECT_EQ(r.randomInt(7, 7), 7);
    int w = r.randomInt(5, 1); // reversed bounds still give a value between them
    EXPECT_TRUE(w >= 1 && w <= 5);
    int big = r.randomInt(INT32_MIN, INT32_MAX); // the full range does not overflow
    (void)big;
}
