#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;

namespace eng {

// The game's window on a desktop: its size at start, its icon, and the
// fullscreen a player toggles. The frame inside keeps its size whatever the
// window does; it is drawn letterboxed at the window's size.

// The window's size at start: the frame's, shrunk to 0.9 of the desktop
// where the desktop is smaller. A player can size it from there.
void startingWindowSize(int frameWidth, int frameHeight, int& width, int& height);

// Puts the picture file's pixels (PNG or JPEG) on the window as its icon.
// A file that does not read leaves the window without one, with one line
// through the log; false then.
bool setWindowIcon(SDL_Window* window, const std::string& path);

// F11 and Alt+Enter toggle fullscreen, on the desktop's own mode (no mode
// switch). Leaving it puts the window back at the size and place it had
// before. A display that refuses leaves the window as it was, with one line
// through the log.
class FullscreenToggle
{
public:
    // Switches a window to fullscreen flags (0 = windowed); 0 on success,
    // else negative with SDL's error set. SDL_SetWindowFullscreen unless a
    // test gives another.
    using SetMode = std::function<int(SDL_Window*, uint32_t flags)>;

    FullscreenToggle();
    explicit FullscreenToggle(SetMode setMode);

    // A key press (SDL key code and modifiers): F11 or Alt+Enter toggles,
    // once a press (the repeats of a held key do not). True when the key is
    // one of them, so it goes no further.
    bool onKeyDown(SDL_Window* window, int32_t key, uint16_t mods, bool repeat);
    // Into fullscreen or back out; false when the display refused.
    bool toggle(SDL_Window* window);

private:
    struct Place
    {
        const SDL_Window* window = nullptr;
        int x = 0, y = 0, width = 0, height = 0;
    };

    SetMode setMode_;
    Place windowed_; // where the window was before it went fullscreen
};

} // namespace eng
