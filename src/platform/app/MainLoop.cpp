/*
 * Drives an application from launch to close, either headless on the virtual clock or in an SDL
 * window on the real one. Both paths open the surface if there is one, launch the app, then repeat
 * keepGoing and one director step until something ends the run, and finish in shutDown. The window
 * path also empties SDL's event queue before each step, turning the mouse into touches and keys
 * into back-key events, and lets a FramePacer settle the wait after each frame. The surface is
 * shared by the whole process, so setSurface has to come before run for its open hook to be used.
 */
#include "platform/app/MainLoop.h"

#include "platform/app/DesktopWindow.h"
#include "platform/app/FramePacer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Event.h"

#include <SDL.h>


namespace eng {

namespace {

MainLoop::Surface& surface()
{
    // Built on the first call, so a setSurface made during another file's static initialisation
    // still finds it constructed.
    static MainLoop::Surface s;
    return s;
}

bool isBackKey(SDL_Keycode k)
{
    return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}

// Window events after which what the window shows is gone or out of shape.
bool spoilsPicture(Uint8 event)
{
    switch (event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
    }
}

// A mouse event at a window pixel, as a touch of the design area: through
// the frame's fit in the window, then the view.
void queueTouch(Director::TouchPhase phase, Uint32 windowId, int x, int y, Letterbox& fit)
{
    Director* d = Director::getInstance();
    int ww = 0, wh = 0;
    // An id SDL does not know leaves the window size at 0 by 0. The previous fit goes into
    // fitLetterbox too, and the result is kept for the next event.
    if (SDL_Window* w = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(w, &ww, &wh);
    fit = fitLetterbox(d->getFrameSize(), Size(float(ww), float(wh)), fit);
    Vec2 f = fit.windowToFrame(Vec2(float(x), float(y)));
    d->queueTouch(phase, d->getOpenGLView()->frameToDesign(f.x, f.y));
}

} // namespace

void MainLoop::setSurface(Surface s)
{
    surface() = std::move(s);
}

int MainLoop::run(Application& app, const Options& options)
{
    return options.headless ? runHeadless(app, options) : runWindow(app, options);
}

// The driver is asked last, so it does not run once the director has ended or the limit is
// reached. With maxFrames 3 the run stops when frames is 3, after three steps; with 0 no frame
// runs.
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
    // Set before the launch callback, so the app's starting code finds the frame size in place.
    Director::getInstance()->setFrameSize(float(options.width), float(options.height));
    if (app.applicationDidFinishLaunching())
        return 0;
    log(LogLevel::Error, "the application did not launch");
    return 1;
}

// Also runs after a failed launch. The hook comes first, while the director and the surface are
// still up. Its result replaces only a zero rc: a failed launch stays 1 even when the hook returns
// 3.
int MainLoop::shutDown(int rc)
{
    if (beforeClose_) {
        int r = beforeClose_();
        if (rc == 0)
            rc = r;
    }
    Director::getInstance()->reset();
    if (surface().close)
        surface().close();
    return rc;
}

int MainLoop::runHeadless(Application& app, const Options& options)
{
    // Switched before the launch, so the time the app reads while starting is already virtual.
    Clock::instance().setVirtual(true);
    // Has to precede open, which is handed the attributes the app sets here.
    app.initGLContextAttrs();
    std::string error;
    if (surface().open && !surface().open(options, Application::getGLContextAttrs(), error)) {
        log(LogLevel::Error, "no headless drawing surface: %s", error.c_str());
        return 1;
    }
    Director* d = Director::getInstance();
    int rc = launch(app, options);
    unsigned frames = 0;
    while (rc == 0 && keepGoing(options, frames)) {
        // The step is the interval itself, not measured time: at 1/60, 120 frames make two seconds
        // for the app however fast they run.
        d->mainLoopStep(static_cast<float>(d->getAnimationInterval()));
        ++frames;
    }
    return shutDown(rc);
}

// Once SDL_InitSubSystem has succeeded, each return has to be matched by SDL_QuitSubSystem with
// the same flags, because SDL counts the two against each other.
int MainLoop::runWindow(Application& app, const Options& options)
{
    Clock::instance().setVirtual(false);
    // counted: SDL's video stays up for whoever else had it up before
    const Uint32 sdlParts = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(sdlParts) != 0) {
        log(LogLevel::Error, "no window: %s", SDL_GetError());
        return 1;
    }
    app.initGLContextAttrs();
    std::string error;
    // Set only when the window is created here. A window made by the surface stays null here and
    // is not destroyed at the end.
    SDL_Window* own = nullptr;
    const Surface& s = surface();
    if (s.open) {
        if (!s.open(options, Application::getGLContextAttrs(), error)) {
            log(LogLevel::Error, "no window: %s", error.c_str());
            SDL_QuitSubSystem(sdlParts);
            return 1;
        }
    } else {
        int ww = 0, wh = 0;
        startingWindowSize(options.width, options.height, ww, wh);
        own = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                               SDL_WINDOW_RESIZABLE);
        if (!own) {
            log(LogLevel::Error, "no window: %s", SDL_GetError());
            SDL_QuitSubSystem(sdlParts);
            return 1;
        }
        if (!options.icon.empty())
            setWindowIcon(own, options.icon);
    }

    Director* d = Director::getInstance();
    int rc = launch(app, options);
    bool background = false;
    bool quit = false;
    unsigned frames = 0;
    touchFit_ = Letterbox();
    FramePacer pacer(d->getAnimationInterval());
    if (rc == 0 && s.vsync)
        pacer.setVsync(s.vsync(true, d->getAnimationInterval()));
    while (rc == 0 && !quit && keepGoing(options, frames)) {
        SDL_Event e;
        // The whole queue is handled before the step, so one frame sees all input that arrived
        // since the last.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    queueTouch(Director::TouchPhase::BEGAN, e.button.windowID, e.button.x, e.button.y, touchFit_);
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held; a hovering mouse is no finger.
                if (e.motion.state & SDL_BUTTON_LMASK)
                    queueTouch(Director::TouchPhase::MOVED, e.motion.windowID, e.motion.x, e.motion.y, touchFit_);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    queueTouch(Director::TouchPhase::ENDED, e.button.windowID, e.button.x, e.button.y, touchFit_);
                break;
            case SDL_KEYDOWN:
                if (fullscreen_.onKeyDown(SDL_GetWindowFromID(e.key.windowID), e.key.keysym.sym, e.key.keysym.mod,
                                          e.key.repeat != 0)) {
                    if (s.redraw)
                        s.redraw(); // the window took another shape, or kept its own
                    break;
                }
                // Repeats of a held key are dropped, so holding it gives one press and, on key up,
                // one release.
                if (isBackKey(e.key.keysym.sym) && !e.key.repeat)
                    d->queueKeyPressed(KeyCode::BACK);
                break;
            case SDL_KEYUP:
                if (isBackKey(e.key.keysym.sym))
                    d->queueKeyReleased(KeyCode::BACK);
                break;
            case SDL_WINDOWEVENT:
                if (spoilsPicture(e.window.event) && s.redraw)
                    s.redraw();
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Minimising can bring both a minimised and a focus-lost event, and coming
                    // back both a restored and a focus-gained one. The flag turns each pair into a
                    // single call to the app.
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
        // Leaves before the step, so no frame runs after a quit event.
        if (quit)
            break;
        // With the animation stopped, this sleeps until an event comes or 100 ms pass. The null
        // pointer leaves the event in the queue for the poll above. No frame is counted, so the
        // driver is asked again with the same number. After a pause of more than a quarter second,
        // beginFrame steps one interval instead of the whole gap.
        if (!d->isAnimationRunning()) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // The app may change the interval while running. The surface is then asked again, since a
        // display that suits one rate need not suit another.
        if (pacer.getInterval() != d->getAnimationInterval()) {
            pacer.setInterval(d->getAnimationInterval());
            if (pacer.isVsync() && s.vsync)
                pacer.setVsync(s.vsync(true, d->getAnimationInterval()));
        }
        d->mainLoopStep(static_cast<float>(pacer.beginFrame()));
        ++frames;
        // Remembered because endFrame may give up on vsync: at 1/60, after eight presented swaps
        // in a row that each came back in under about 8.3 ms. The surface is then told to turn it
        // off, so that swap and pacer do not both wait.
        bool vsync = pacer.isVsync();
        pacer.endFrame(!s.presented || s.presented());
        if (vsync && !pacer.isVsync() && s.vsync)
            s.vsync(false, d->getAnimationInterval()); // the swaps were not waiting
    }
    // Comes before the window is destroyed, so the before-close hook still has it.
    rc = shutDown(rc);
    if (own)
        SDL_DestroyWindow(own);
    SDL_QuitSubSystem(sdlParts);
    return rc;
}

} // namespace eng
