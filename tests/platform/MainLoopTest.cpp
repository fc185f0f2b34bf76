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

#include <cmath>
#include <functional>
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

void pushKeyDown(SDL_Window* w, SDL_Keycode key, Uint16 mods)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(w);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mods;
    SDL_PushEvent(&e);
}

// The window loop's surface on a window of its own (of the offscreen
// driver) that the process's GL context draws onto; presents are counted,
// not swapped. Put back with close().
class LoopWindow
{
public:
    LoopWindow(int width, int height, Uint32 flags)
    {
        std::string why;
        gl_ = headlessGL(720, 1280, &why) != nullptr;
        EXPECT_TRUE(gl_) << why;
        context_ = SDL_GL_GetCurrentContext();
        headless_ = SDL_GL_GetCurrentWindow();
        MainLoop::Surface surface;
        surface.open = [this, width, height, flags](const MainLoop::Options&, const GLContextAttrs&,
                                                    std::string& error) {
            window = SDL_CreateWindow("loop", 40, 30, width, height, SDL_WINDOW_OPENGL | flags);
            if (!window || SDL_GL_MakeCurrent(window, context_) != 0) {
                error = SDL_GetError();
                return false;
            }
            Renderer::WindowOutput out;
            out.drawableSize = [this](int& w, int& h) {
                SDL_GL_GetDrawableSize(window, &w, &h);
                return true;
            };
            out.present = [this] { ++presents; };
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
    }
    ~LoopWindow() { close(); }
    bool hasGL() const { return gl_; }
    void close()
    {
        MainLoop::setSurface(MainLoop::Surface());
        if (headless_)
            SDL_GL_MakeCurrent(headless_, context_);
        if (window)
            SDL_DestroyWindow(window);
        window = nullptr;
        Clock::instance().setVirtual(false);
    }

    SDL_Window* window = nullptr;
    int presents = 0;

private:
    bool gl_ = false;
    SDL_GLContext context_ = nullptr;
    SDL_Window* headless_ = nullptr;
};

} // namespace

// The window loop on the real clock, on a hidden window of the offscreen
// driver that the process's GL draws onto: events that spoil the window's
// picture present one frame each on a still screen, and a click on a
// letterboxed window's corners touches the design area's corners.
TEST(MainLoopTest, WindowEventsPresentAStillScreenOnceAndClicksGoThroughTheLetterbox)
{
    // the frame at half size is 360 x 640: bars of 80 above and below
    LoopWindow lw(360, 800, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(lw.hasGL());
    TouchedApp app;
    MainLoop loop;
    MainLoop::Options o;
    o.maxFrames = 60;
    std::vector<int> presentsBefore; // presents before each frame
    loop.setFrameDriver([&](unsigned done) {
        presentsBefore.push_back(lw.presents);
        if (done == 10)
            pushWindowEvent(lw.window, SDL_WINDOWEVENT_EXPOSED);
        if (done == 20)
            pushWindowEvent(lw.window, SDL_WINDOWEVENT_SIZE_CHANGED);
        if (done == 30) {
            pushClick(lw.window, SDL_MOUSEBUTTONDOWN, 0, 80);
            pushClick(lw.window, SDL_MOUSEBUTTONUP, 360, 720);
        }
        return true;
    });
    int rc = loop.run(app, o);
    int presents = lw.presents;
    lw.close();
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
}

// A player sizing the window and toggling fullscreen, through the real loop
// on a shown window of the offscreen driver (whose desktop is 1024 x 768):
// each change presents the next frame of a still screen, a click on the
// letterboxed frame's corners touches the design area's corners at every
// size, leaving fullscreen puts the window back, and a window made tiny
// still draws with a scale above zero.
TEST(MainLoopTest, APlayerSizesTheWindowAndTogglesFullscreen)
{
    LoopWindow lw(360, 800, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    ASSERT_TRUE(lw.hasGL());
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    ASSERT_EQ(desktop.w, 1024);
    ASSERT_EQ(desktop.h, 768);

    struct Step
    {
        const char* what;
        std::function<void(SDL_Window*)> act;
        int width, height;              // the window after it
        SDL_Point topLeft, bottomRight; // the frame's corners in the window
        bool fullscreen;
    };
    const Step steps[] = {
        // 1000 x 640: the frame at half size, bars of 320 left and right
        {"wider", [](SDL_Window* w) { SDL_SetWindowSize(w, 1000, 640); }, 1000, 640, {320, 0}, {680, 640}, false},
        // at 0.6 of its size: 432 x 768, bars of 296
        {"F11", [](SDL_Window* w) { pushKeyDown(w, SDLK_F11, KMOD_NONE); }, 1024, 768, {296, 0}, {728, 768}, true},
        {"F11 again",
         [](SDL_Window* w) { pushKeyDown(w, SDLK_F11, KMOD_NONE); },
         1000,
         640,
         {320, 0},
         {680, 640},
         false},
        {"Alt+Enter",
         [](SDL_Window* w) { pushKeyDown(w, SDLK_RETURN, KMOD_LALT); },
         1024,
         768,
         {296, 0},
         {728, 768},
         true},
        {"Alt+Enter again",
         [](SDL_Window* w) { pushKeyDown(w, SDLK_RETURN, KMOD_LALT); },
         1000,
         640,
         {320, 0},
         {680, 640},
         false},
        // 360 x 1000: bars of 180 above and below
        {"taller", [](SDL_Window* w) { SDL_SetWindowSize(w, 360, 1000); }, 360, 1000, {0, 180}, {360, 820}, false},
    };
    const int kSteps = int(sizeof(steps) / sizeof(steps[0]));
    const unsigned kEvery = 6; // frames from one step to the next

    struct Seen
    {
        int presentsBefore = 0, presentsNext = 0, presentsEnd = 0, width = 0, height = 0, x = 0, y = 0;
        bool fullscreen = false;
    };
    std::vector<Seen> seen(kSteps);
    int startX = 0, startY = 0;
    float tinyScale = 0.f;
    int tinyPresents = -1;
    TouchedApp app;
    MainLoop loop;
    MainLoop::Options o;
    o.maxFrames = int(kEvery) * (kSteps + 2);
    loop.setFrameDriver([&](unsigned done) {
        SDL_Window* w = lw.window;
        if (done == 1)
            SDL_GetWindowPosition(w, &startX, &startY);
        int at = int(done / kEvery) - 1; // the step acted on in this stretch
        unsigned phase = done % kEvery;
        if (at >= 0 && at < kSteps) {
            const Step& k = steps[at];
            Seen& s = seen[at];
            if (phase == 0) {
                s.presentsBefore = lw.presents;
                k.act(w);
            } else if (phase == 1) {
                s.presentsNext = lw.presents;
            } else if (phase == kEvery - 1) {
                s.presentsEnd = lw.presents;
            } else if (phase == 2) {
                SDL_GetWindowSize(w, &s.width, &s.height);
                SDL_GetWindowPosition(w, &s.x, &s.y);
                s.fullscreen = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
                pushClick(w, SDL_MOUSEBUTTONDOWN, k.topLeft.x, k.topLeft.y);
                pushClick(w, SDL_MOUSEBUTTONUP, k.bottomRight.x, k.bottomRight.y);
            }
        }
        if (at == kSteps) {
            if (phase == 0) {
                tinyPresents = lw.presents;
                SDL_SetWindowSize(w, 1, 1);
            } else if (phase == 2) {
                tinyPresents = lw.presents - tinyPresents;
                tinyScale = Renderer::getInstance().getWindowLetterbox().scale;
                pushClick(w, SDL_MOUSEBUTTONDOWN, 0, 0);
            }
        }
        return true;
    });
    int rc = loop.run(app, o);
    lw.close();
    ASSERT_EQ(rc, 0);

    ASSERT_EQ(app.touches.size(), size_t(2 * kSteps + 1));
    for (int i = 0; i < kSteps; ++i) {
        const Step& k = steps[i];
        const Seen& s = seen[i];
        EXPECT_EQ(s.presentsNext - s.presentsBefore, 1) << k.what << ": the next frame presents";
        // SDL keeps the size events a toggle makes while its keys are handed
        // out for the next poll, which may present once more; then it is still
        EXPECT_LE(s.presentsEnd - s.presentsNext, 1) << k.what;
        EXPECT_EQ(s.width, k.width) << k.what;
        EXPECT_EQ(s.height, k.height) << k.what;
        EXPECT_EQ(s.fullscreen, k.fullscreen) << k.what;
        if (!k.fullscreen) // back where it was
            EXPECT_TRUE(s.x == startX && s.y == startY) << k.what << ": at " << s.x << "," << s.y;
        const Vec2& topLeft = app.touches[size_t(2 * i)];
        const Vec2& bottomRight = app.touches[size_t(2 * i + 1)];
        EXPECT_NEAR(topLeft.x, 0.f, 1e-3f) << k.what;
        EXPECT_NEAR(topLeft.y, 1280.f, 1e-3f) << k.what; // design y goes up
        EXPECT_NEAR(bottomRight.x, 720.f, 1e-3f) << k.what;
        EXPECT_NEAR(bottomRight.y, 0.f, 1e-3f) << k.what;
    }
    EXPECT_EQ(tinyPresents, 1) << "the tiny window";
    EXPECT_GT(tinyScale, 0.f);
    const Vec2& tiny = app.touches.back(); // a touch in a 1 x 1 window lands somewhere finite
    EXPECT_TRUE(std::isfinite(tiny.x) && std::isfinite(tiny.y));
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
