#pragma once

#include "platform/app/Application.h"
#include "platform/app/DesktopWindow.h"
#include "platform/scene/Letterbox.h"

#include <functional>
#include <string>

namespace eng {

// Runs the application: a window (SDL2; the mouse is the one finger, Escape
// and Backspace are the back key, minimising or losing focus sends the app
// to the background; the player sizes the window, F11 and Alt+Enter toggle
// fullscreen; the frame is shown letterboxed in the window, and touches come
// back through the same fit) on the real clock, paced at the
// animation interval (by vsync when the surface offers it at that rate,
// else by FramePacer's wait), or headless: no window, the virtual clock, a
// fixed dt of the animation interval each frame, as fast as the CPU goes.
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
        std::string icon; // the window's icon, a picture file; "" for none
    };

    // The drawing surface (the renderer sets it). Without one a window is a
    // plain SDL window and headless has no surface.
    struct Surface
    {
        // Opens it for the options; it may make the window itself.
        std::function<bool(const Options&, const GLContextAttrs&, std::string& error)> open;
        std::function<void()> close;
        // Turns the window's vsync on or off; true when the swap now waits
        // for a display at the animation rate. Without it the loop waits.
        std::function<bool(bool on, double interval)> vsync;
        // The window lost its picture (exposed, resized, restored, moved to
        // another screen): the next frame must be presented.
        std::function<void()> redraw;
        // Whether the frame just run was presented (one that changed nothing
        // is not); without it every frame counts as presented.
        std::function<bool()> presented;
    };
    static void setSurface(Surface surface);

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
    Letterbox touchFit_; // the last fit of the frame in the window
    FullscreenToggle fullscreen_;
};

} // namespace eng
