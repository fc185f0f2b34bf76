#pragma once

#include "platform/app/Application.h"

#include <functional>
#include <string>

namespace eng {

// Runs the application: a window (SDL2; the mouse is the one finger, Escape
// and Backspace are the back key, minimising or losing focus sends the app
// to the background) on the real clock, paced at the animation interval (by
// vsync when the surface offers it at that rate, else by FramePacer's wait),
// or headless: no window, the virtual clock, a fixed dt of the animation
// interval each frame, as fast as the CPU goes.
class MainLoop
{
public:
    struct Options
    {
        bool headless = false;
        int maxFrames = -1; // -1: until the director ends
        int width = 720;    // frame size in pixels
        int height = 1280;
        std::string title = "KZQ";
    };

    // Opens the drawing surface for the options (the renderer sets this; it
    // may make the window itself). Without one a window is a plain SDL
    // window and headless has no surface.
    using SurfaceOpener = std::function<bool(const Options&, const GLContextAttrs&, std::string& error)>;
    using SurfaceCloser = std::function<void()>;
    static void setSurface(SurfaceOpener open, SurfaceCloser close);
    // Turns the window surface's vsync on or off; true when the swap now
    // waits for a display at the animation rate. Without one the loop waits.
    using VsyncSwitch = std::function<bool(bool on, double interval)>;
    static void setVsyncSwitch(VsyncSwitch fn);

    // Runs before every frame with the number of frames done; false stops
    // the run (the script runner drives the program through it).
    using FrameDriver = std::function<bool(unsigned framesDone)>;
    void setFrameDriver(FrameDriver driver) { driver_ = std::move(driver); }
    // Runs once after the last frame, while the surface still exists; its
    // result becomes the exit code when non-zero.
    void setBeforeClose(std::function<int()> fn) { beforeClose_ = std::move(fn); }

    // 0 on a normal end; non-zero with a line on stderr otherwise.
    int run(Application& app, const Options& options);

private:
    int runHeadless(Application& app, const Options& options);
    int runWindow(Application& app, const Options& options);
    bool keepGoing(const Options& options, unsigned frames);
    // Sizes the frame and launches the app: 0, or 1 with a line on stderr.
    int launch(Application& app, const Options& options);
    // Runs the before-close hook, ends the director and closes the surface.
    int shutDown(int rc);

    FrameDriver driver_;
    std::function<int()> beforeClose_;
};

} // namespace eng
