#include "platform/render/GLView.h"

#include "platform/app/DesktopWindow.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>

// Mesa's software driver keeps a few allocations until the process ends, and
// fontconfig loses a few bytes of its own while it reads the system's
// configuration files; leak checking (sanitizer builds only) is told so here.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libfontconfig.so\n";
}

// They are known, so the table of suppressions used stays off stderr at exit.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace eng {

namespace {

// How many presents ago the current surface's back buffer was drawn, as an
// EGL driver tells it: its buffer age, or 1 for a surface whose swap keeps
// the buffer (preserved, or a pbuffer, whose swap does nothing); 0 when the
// driver does not say (GLX windows among them).
int eglBackBufferAge()
{
    if (!epoxy_has_egl())
        return 0;
    EGLDisplay dpy = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (dpy == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
        return 0;
    EGLint value = 0;
    if (epoxy_has_egl_extension(dpy, "EGL_EXT_buffer_age") &&
        eglQuerySurface(dpy, surface, EGL_BUFFER_AGE_EXT, &value) == EGL_TRUE && value > 0)
        return value;
    if (eglQuerySurface(dpy, surface, EGL_SWAP_BEHAVIOR, &value) == EGL_TRUE && value == EGL_BUFFER_PRESERVED)
        return 1;
    // a surface whose config makes only pbuffers is one
    EGLint config = 0, type = 0, count = 0;
    EGLConfig found;
    if (eglQuerySurface(dpy, surface, EGL_CONFIG_ID, &config) != EGL_TRUE)
        return 0;
    const EGLint want[] = {EGL_CONFIG_ID, config, EGL_NONE};
    if (eglChooseConfig(dpy, want, &found, 1, &count) != EGL_TRUE || count != 1 ||
        eglGetConfigAttrib(dpy, found, EGL_SURFACE_TYPE, &type) != EGL_TRUE)
        return 0;
    return (type & EGL_PBUFFER_BIT) && !(type & (EGL_WINDOW_BIT | EGL_PIXMAP_BIT)) ? 1 : 0;
}

} // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KZQ_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KZQ_LEAK_CHECKED 1
#endif

std::unique_ptr<GLView> GLView::create(const Options& options, std::string& error)
{
#ifdef KZQ_LEAK_CHECKED
    // the leak checker stops every thread at exit and trips over llvmpipe's
    // rasteriser threads now and then; sanitizer builds rasterise on one thread
    setenv("LP_NUM_THREADS", "0", 0);
#endif
    if (options.headless && !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // counted, and held as long as the view: a window loop that gives back
    // the video it took leaves the kept view's driver loaded
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    std::unique_ptr<GLView> v(new GLView());
    v->holdsVideo_ = true;
    v->width_ = options.width;
    v->height_ = options.height;
    v->headless_ = options.headless;
    // a window the player sizes; headless, one nobody sees
    Uint32 flags = SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    int ww = options.windowWidth > 0 ? options.windowWidth : options.width;
    int wh = options.windowHeight > 0 ? options.windowHeight : options.height;
    v->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!v->window_) {
        error = std::string("window: ") + SDL_GetError();
        return nullptr;
    }
    if (!options.headless && !options.icon.empty())
        setWindowIcon(v->window_, options.icon);
    v->context_ = SDL_GL_CreateContext(v->window_);
    if (!v->context_) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(v->window_, v->context_);
    SDL_GL_SetSwapInterval(0); // the main loop asks for vsync where it paces
    Renderer& r = Renderer::getInstance();
    if (!r.initGL(error))
        return nullptr;
    r.setFrameSize(options.width, options.height);
    // headless, only the frames a screenshot or a pixel check reads are rasterised
    r.setDeferFrames(options.headless);
    if (!options.headless) {
        // in a window, frames go straight onto it at its size, and only when they changed
        SDL_Window* w = v->window_;
        Renderer::WindowOutput out;
        out.drawableSize = [w](int& width, int& height) { return drawableSize(w, width, height); };
        out.present = [w] { SDL_GL_SwapWindow(w); };
        out.bufferAge = eglBackBufferAge;
        r.setWindowOutput(std::move(out));
        // one black frame now: the driver readies the window's surface with
        // the window (a software rasteriser compiles its paths there), not in
        // the first frame of the game
        r.beginFrame();
        r.endFrame();
        glFinish();
    }
    return v;
}

GLView::~GLView()
{
    Renderer& r = Renderer::getInstance();
    if (context_) {
        if (!headless_)
            r.setWindowOutput(Renderer::WindowOutput());
        r.shutdownGL();
        SDL_GL_DeleteContext(context_);
    }
    if (window_)
        SDL_DestroyWindow(window_);
    if (holdsVideo_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GLView::drawableSize(SDL_Window* window, int& width, int& height)
{
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
        return false;
    width = height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return width > 0 && height > 0;
}

bool GLView::setVsync(bool on, double interval)
{
    if (headless_ || !context_)
        return false;
    if (on) {
        SDL_DisplayMode mode;
        int display = SDL_GetWindowDisplayIndex(window_);
        // a refresh of 0 is one the driver does not know
        if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0 ||
            interval <= 0.0 || std::fabs(double(mode.refresh_rate) - 1.0 / interval) > 1.0)
            on = false;
    }
    if (on && SDL_GL_SetSwapInterval(1) == 0)
        return true;
    SDL_GL_SetSwapInterval(0);
    return false;
}

std::string GLView::describe() const
{
    const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(v ? v : "?") + " on " + (r ? r : "?");
}

} // namespace eng
