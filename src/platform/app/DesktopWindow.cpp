/*
 * Sizes the first window to the display, sets its icon, and switches it in and out of desktop
 * fullscreen. Key presses reach toggle() through onKeyDown(). toggle() records the windowed place
 * on the way in and uses it up on the way out.
 */
#include "platform/app/DesktopWindow.h"

#include "platform/base/Log.h"
#include "platform/render/Image.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

void startingWindowSize(int frameWidth, int frameHeight, int& width, int& height)
{
    float scale = 1.f;
    SDL_DisplayMode dm;
    // The 1 stops small frames from being enlarged; a 1920x1080 frame on a 1366x768 display scales
    // by 0.64 to 1228x691. If the query fails, the frame size is used unscaled.
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0)
        scale = std::min({1.f, 0.9f * float(dm.w) / float(frameWidth), 0.9f * float(dm.h) / float(frameHeight)});
    width = int(float(frameWidth) * scale);
    height = int(float(frameHeight) * scale);
}

bool setWindowIcon(SDL_Window* window, const std::string& path)
{
    Image icon;
    if (!icon.initWithImageFile(path)) {
        log(LogLevel::Error, "the window has no icon: %s", icon.getError().c_str());
        return false;
    }
    // The surface borrows the icon's pixels rather than copying them, so icon must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.getData(), icon.getWidth(), icon.getHeight(), 32,
                                                        icon.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log(LogLevel::Error, "the window has no icon: %s", SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, s); // SDL keeps a copy
    SDL_FreeSurface(s);
    return true;
}

FullscreenToggle::FullscreenToggle() : FullscreenToggle(SDL_SetWindowFullscreen) {}

FullscreenToggle::FullscreenToggle(SetMode setMode) : setMode_(std::move(setMode)) {}

bool FullscreenToggle::onKeyDown(SDL_Window* window, int32_t key, uint16_t mods, bool repeat)
{
    bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mods & KMOD_ALT);
    if (key != SDLK_F11 && !altEnter)
        return false;
    // Repeats are still reported as handled but do not toggle, so holding the key switches only
    // once.
    if (!repeat && window)
        toggle(window);
    return true;
}

bool FullscreenToggle::toggle(SDL_Window* window)
{
    bool leaving = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    Place before;
    // Read before the switch, since afterwards SDL may report the fullscreen geometry. It is
    // stored only once the switch succeeds, so a refusal leaves windowed_ untouched.
    if (!leaving) {
        before.window = window;
        SDL_GetWindowPosition(window, &before.x, &before.y);
        SDL_GetWindowSize(window, &before.width, &before.height);
    }
    if (setMode_(window, leaving ? 0u : uint32_t(SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0) {
        log(LogLevel::Error, "the display refused %s fullscreen: %s", leaving ? "to leave" : "to go", SDL_GetError());
        return false;
    }
    if (!leaving) {
        windowed_ = before;
        return true;
    }
    // not every video driver puts the window back itself
    if (windowed_.window == window) {
        SDL_SetWindowSize(window, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    }
    windowed_ = Place();
    return true;
}

} // namespace eng
