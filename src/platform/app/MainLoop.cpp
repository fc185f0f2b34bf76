#include "platform/app/MainLoop.h"

#include "platform/app/FramePacer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Event.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {

MainLoop::SurfaceOpener& opener()
{
    static MainLoop::SurfaceOpener fn;
    return fn;
}

MainLoop::SurfaceCloser& closer()
{
    static MainLoop::SurfaceCloser fn;
    return fn;
}

MainLoop::VsyncSwitch& vsyncSwitch()
{
    static MainLoop::VsyncSwitch fn;
    return fn;
}

// Window pixels to frame pixels (the window may be scaled to fit the screen).
Vec2 windowToFrame(Uint32 windowId, int x, int y, const MainLoop::Options& o)
{
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    int ww = o.width, wh = o.height;
    if (w)
        SDL_GetWindowSize(w, &ww, &wh);
    if (ww <= 0 || wh <= 0)
        return Vec2(float(x), float(y));
    return Vec2(float(x) * float(o.width) / float(ww), float(y) * float(o.height) / float(wh));
}

void queueTouch(Director::TouchPhase phase, Uint32 windowId, int x, int y, const MainLoop::Options& o)
{
    Director* d = Director::getInstance();
    Vec2 f = windowToFrame(windowId, x, y, o);
    d->queueTouch(phase, d->getOpenGLView()->frameToDesign(f.x, f.y));
}

bool isBackKey(SDL_Keycode k)
{
    return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}

} // namespace

void MainLoop::setSurface(SurfaceOpener open, SurfaceCloser close)
{
    opener() = std::move(open);
    closer() = std::move(close);
}

void MainLoop::setVsyncSwitch(VsyncSwitch fn)
{
    vsyncSwitch() = std::move(fn);
}

int MainLoop::run(Application& app, const Options& options)
{
    return options.headless ? runHeadless(app, options) : runWindow(app, options);
}

bool MainLoop::keepGoing(const Options& options, unsigned frames)
{
    if (Director::getInstance()->hasEnded())
        return false;
    if (options.maxFrames >= 0 && frames >= static_cast<unsigned>(options.maxFrames))
        return false;
    return !driver_ || driver_(frames);
}

int MainLoop::launch(Application& app, const Options& options)
{
    Director::getInstance()->setFrameSize(float(options.width), float(options.height));
    if (app.applicationDidFinishLaunching())
        return 0;
    log(LogLevel::Error, "the application did not launch");
    return 1;
}

int MainLoop::shutDown(int rc)
{
    if (beforeClose_) {
        int r = beforeClose_();
        if (rc == 0)
            rc = r;
    }
    Director::getInstance()->reset();
    if (closer())
        closer()();
    return rc;
}

int MainLoop::runHeadless(Application& app, const Options& options)
{
    Clock::instance().setVirtual(true);
    app.initGLContextAttrs();
    std::string error;
    if (opener() && !opener()(options, Application::getGLContextAttrs(), error)) {
        log(LogLevel::Error, "no headless drawing surface: %s", error.c_str());
        return 1;
    }
    Director* d = Director::getInstance();
    int rc = launch(app, options);
    unsigned frames = 0;
    while (rc == 0 && keepGoing(options, frames)) {
        d->mainLoopStep(static_cast<float>(d->getAnimationInterval()));
        ++frames;
    }
    return shutDown(rc);
}

int MainLoop::runWindow(Application& app, const Options& options)
{
    Clock::instance().setVirtual(false);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log(LogLevel::Error, "no window: %s", SDL_GetError());
        return 1;
    }
    app.initGLContextAttrs();
    std::string error;
    SDL_Window* own = nullptr;
    if (opener()) {
        if (!opener()(options, Application::getGLContextAttrs(), error)) {
            log(LogLevel::Error, "no window: %s", error.c_str());
            SDL_Quit();
            return 1;
        }
    } else {
        // Fit the design-sized window on the screen.
        float scale = 1.f;
        SDL_DisplayMode dm;
        if (SDL_GetDesktopDisplayMode(0, &dm) == 0)
            scale =
                std::min({1.f, 0.9f * float(dm.w) / float(options.width), 0.9f * float(dm.h) / float(options.height)});
        own = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(float(options.width) * scale), int(float(options.height) * scale), 0);
        if (!own) {
            log(LogLevel::Error, "no window: %s", SDL_GetError());
            SDL_Quit();
            return 1;
        }
    }

    Director* d = Director::getInstance();
    int rc = launch(app, options);
    bool background = false;
    bool quit = false;
    unsigned frames = 0;
    FramePacer pacer(d->getAnimationInterval());
    if (rc == 0 && vsyncSwitch())
        pacer.setVsync(vsyncSwitch()(true, d->getAnimationInterval()));
    while (rc == 0 && !quit && keepGoing(options, frames)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    queueTouch(Director::TouchPhase::BEGAN, e.button.windowID, e.button.x, e.button.y, options);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.state & SDL_BUTTON_LMASK)
                    queueTouch(Director::TouchPhase::MOVED, e.motion.windowID, e.motion.x, e.motion.y, options);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    queueTouch(Director::TouchPhase::ENDED, e.button.windowID, e.button.x, e.button.y, options);
                break;
            case SDL_KEYDOWN:
                if (isBackKey(e.key.keysym.sym) && !e.key.repeat)
                    d->queueKeyPressed(KeyCode::BACK);
                break;
            case SDL_KEYUP:
                if (isBackKey(e.key.keysym.sym))
                    d->queueKeyReleased(KeyCode::BACK);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    if (!background) {
                        background = true;
                        app.applicationDidEnterBackground();
                    }
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    if (background) {
                        background = false;
                        app.applicationWillEnterForeground();
                    }
                }
                break;
            default: break;
            }
        }
        if (quit)
            break;
        if (!d->isAnimationRunning()) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        if (pacer.getInterval() != d->getAnimationInterval()) {
            pacer.setInterval(d->getAnimationInterval());
            if (pacer.isVsync() && vsyncSwitch())
                pacer.setVsync(vsyncSwitch()(true, d->getAnimationInterval()));
        }
        d->mainLoopStep(static_cast<float>(pacer.beginFrame()));
        ++frames;
        bool vsync = pacer.isVsync();
        pacer.endFrame();
        if (vsync && !pacer.isVsync() && vsyncSwitch())
            vsyncSwitch()(false, d->getAnimationInterval()); // the swaps were not waiting
    }
    rc = shutDown(rc);
    if (own)
        SDL_DestroyWindow(own);
    SDL_Quit();
    return rc;
}

} // namespace eng
