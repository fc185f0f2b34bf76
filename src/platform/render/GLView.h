#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

// The drawing surface: an SDL2 window with an OpenGL 3.3 core context
// (RGBA 8, depth 24, stencil 8), which the player can size. Headless it is a hidden window of SDL's
// offscreen driver on Mesa's software rasteriser, so no display is needed.
// Creating it puts the renderer on GL (in a window, drawing straight onto
// the window); destroying it puts it back on null.
class GLView
{
public:
    struct Options
    {
        int width = 720; // the frame, in pixels
        int height = 1280;
        int windowWidth = 0; // 0 = the frame's size
        int windowHeight = 0;
        int depthBits = 24;
        int stencilBits = 8;
        bool headless = false;
        std::string title = "KZQ";
        std::string icon; // a picture file for the window's icon; "" for none
    };

    // nullptr with error set when no GL 3.3 context can be had.
    static std::unique_ptr<GLView> create(const Options& options, std::string& error);
    ~GLView();

    int getFrameWidth() const { return width_; }
    int getFrameHeight() const { return height_; }
    bool isHeadless() const { return headless_; }
    SDL_Window* window() const { return window_; }
    // The GL version string, for the log.
    std::string describe() const;
    // Vsync on only where it paces at the given interval: a window (not
    // headless) on a display whose refresh matches it, and a driver that
    // accepts the swap interval. True when the swap now waits; off otherwise.
    bool setVsync(bool on, double interval);

private:
    GLView() = default;
    // The window's drawable size in pixels; false while it cannot show.
    static bool drawableSize(SDL_Window* window, int& width, int& height);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool headless_ = false;
    bool holdsVideo_ = false; // a count of SDL's video, given back with the view
};

} // namespace eng
