// The window's own code fed keys, on shown windows of SDL's offscreen driver
// (whose desktop is 1024 x 768): which keys toggle fullscreen, what a display
// that refuses leaves, and the icon's pixels as SDL gets them.
#include "platform/app/DesktopWindow.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// The last icon given to a window, as RGBA bytes.
struct SeenIcon
{
    int width = 0, height = 0, calls = 0;
    std::vector<uint8_t> rgba;
};
SeenIcon g_icon;

} // namespace

// Seen on its way to SDL, which keeps no way to read an icon back.
extern "C" void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon)
{
    using Set = void (*)(SDL_Window*, SDL_Surface*);
    static Set real = reinterpret_cast<Set>(dlsym(RTLD_NEXT, "SDL_SetWindowIcon"));
    ++g_icon.calls;
    if (SDL_Surface* s = icon ? SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
        g_icon.width = s->w;
        g_icon.height = s->h;
        g_icon.rgba.clear();
        for (int y = 0; y < s->h; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
            g_icon.rgba.insert(g_icon.rgba.end(), row, row + s->w * 4);
        }
        SDL_FreeSurface(s);
    }
    if (real)
        real(window, icon);
}

namespace {

template <class Fn>
std::string stderrOf(Fn fn)
{
    testing::internal::CaptureStderr();
    fn();
    return testing::internal::GetCapturedStderr();
}

int lines(const std::string& text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

struct Place
{
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const Place& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height && fullscreen == o.fullscreen;
    }
};

std::ostream& operator<<(std::ostream& os, const Place& p)
{
    return os << p.width << "x" << p.height << " at " << p.x << "," << p.y << (p.fullscreen ? " fullscreen" : "");
}

Place placeOf(SDL_Window* w)
{
    Place p;
    SDL_GetWindowPosition(w, &p.x, &p.y);
    SDL_GetWindowSize(w, &p.width, &p.height);
    p.fullscreen = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
    return p;
}

// A shown, resizable window of the offscreen driver, 300 x 500 at (50, 40).
class DesktopWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string why;
        ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why; // SDL's video, offscreen
        window = SDL_CreateWindow("window", 50, 40, 300, 500, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        windowed = placeOf(window);
        ASSERT_EQ(windowed, (Place{50, 40, 300, 500, false}));
    }
    void TearDown() override
    {
        if (window)
            SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
    Place windowed;
    const Place fullscreen{0, 0, 1024, 768, true};
};

} // namespace

TEST_F(DesktopWindowTest, F11AndAltEnterToggleOnceAPressOtherKeysDoNothing)
{
    struct Case
    {
        const char* what;
        SDL_Keycode key;
        Uint16 mods;
        bool repeat;
        bool taken;      // the key goes no further
        bool fullscreen; // after it
    };
    // one run of presses, each from where the one before left the window
    const Case cases[] = {
        {"F11", SDLK_F11, KMOD_NONE, false, true, true},
        {"F11 held", SDLK_F11, KMOD_NONE, true, true, true},
        {"F11 held on", SDLK_F11, KMOD_NONE, true, true, true},
        {"F11 again", SDLK_F11, KMOD_NONE, false, true, false},
        {"Enter", SDLK_RETURN, KMOD_NONE, false, false, false},
        {"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, false, false, false},
        {"Alt+A", SDLK_a, KMOD_LALT, false, false, false},
        {"F10", SDLK_F10, KMOD_NONE, false, false, false},
        {"Escape (the back key)", SDLK_ESCAPE, KMOD_NONE, false, false, false},
        {"left Alt+Enter", SDLK_RETURN, KMOD_LALT, false, true, true},
        {"left Alt+Enter held", SDLK_RETURN, KMOD_LALT, true, true, true},
        {"right Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, false, true, false},
        {"Shift+F11", SDLK_F11, KMOD_LSHIFT, false, true, true},
        {"F11 out", SDLK_F11, KMOD_NONE, false, true, false},
    };
    FullscreenToggle toggle;
    for (const Case& k : cases) {
        EXPECT_EQ(toggle.onKeyDown(window, k.key, k.mods, k.repeat), k.taken) << k.what;
        EXPECT_EQ(placeOf(window), k.fullscreen ? fullscreen : windowed) << k.what;
    }
}

TEST_F(DesktopWindowTest, ADisplayThatRefusesLeavesTheWindowAsItWasWithOneLine)
{
    struct Case
    {
        const char* what;
        bool refuseGoing, refuseLeaving;
        int presses;    // the last of them is refused
        Place expected; // where the window is after it
        const char* says;
    };
    const Case cases[] = {
        {"refuses to go", true, false, 1, windowed, "kzq: the display refused to go fullscreen: no such mode\n"},
        {"refuses to leave", false, true, 2, fullscreen,
         "kzq: the display refused to leave fullscreen: no such mode\n"},
    };
    for (const Case& k : cases) {
        FullscreenToggle toggle([&k](SDL_Window* w, uint32_t flags) {
            if (flags != 0 ? k.refuseGoing : k.refuseLeaving)
                return SDL_SetError("no such mode");
            return SDL_SetWindowFullscreen(w, flags);
        });
        std::string said = stderrOf([&] {
            for (int i = 1; i < k.presses; ++i)
                EXPECT_TRUE(toggle.toggle(window)) << k.what;
            EXPECT_FALSE(toggle.toggle(window)) << k.what;
        });
        EXPECT_EQ(placeOf(window), k.expected) << k.what;
        EXPECT_EQ(said, k.says) << k.what;
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, windowed.width, windowed.height);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
    }
}

TEST_F(DesktopWindowTest, TheIconReachesTheWindowPixelForPixelAndAMissingOneIsOneLine)
{
    // colours that tell the channels and the rows apart
    TempDir dir;
    Image picture;
    fillImage(picture, 3, 2, 0x204080ff);
    setPixel(picture, 0, 0, 0xff000080); // red, half transparent, top left
    setPixel(picture, 2, 1, 0x00ff00ff); // green, bottom right
    ASSERT_TRUE(picture.saveToFile(dir.file("icon.png")));

    g_icon = SeenIcon();
    std::string said = stderrOf([&] { EXPECT_TRUE(setWindowIcon(window, dir.file("icon.png"))); });
    EXPECT_EQ(said, "");
    ASSERT_EQ(g_icon.calls, 1);
    ASSERT_EQ(g_icon.width, 3);
    ASSERT_EQ(g_icon.height, 2);
    ASSERT_EQ(g_icon.rgba.size(), picture.getDataLen());
    EXPECT_TRUE(std::equal(g_icon.rgba.begin(), g_icon.rgba.end(), picture.getData()));

    g_icon = SeenIcon();
    said = stderrOf([&] { EXPECT_FALSE(setWindowIcon(window, dir.file("none.png"))); });
    EXPECT_EQ(g_icon.calls, 0);
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_EQ(said.rfind("kzq: the window has no icon: cannot read \"" + dir.file("none.png") + "\"", 0), 0u) << said;
}

TEST(StartingWindowSizeTest, TheFrameShrunkToTheDesktopKeepingItsShape)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    // the offscreen desktop is 1024 x 768: 0.9 of its height is 691.2
    struct Case
    {
        int frameW, frameH, w, h;
    };
    const Case cases[] = {
        {720, 1280, 388, 691}, // taller than the desktop
        {1280, 720, 921, 518}, // wider
        {400, 300, 400, 300},  // fits: its own size, never larger
    };
    for (const Case& k : cases) {
        int w = 0, h = 0;
        startingWindowSize(k.frameW, k.frameH, w, h);
        EXPECT_EQ(w, k.w) << k.frameW << "x" << k.frameH;
        EXPECT_EQ(h, k.h) << k.frameW << "x" << k.frameH;
    }
}
