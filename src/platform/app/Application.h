#pragma once

namespace eng {

// What the drawing surface should have; the main loop creates it.
struct GLContextAttrs
{
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The game's delegate derives from this. The main loop calls, in order:
// initGLContextAttrs, applicationDidFinishLaunching, then on minimise or
// focus loss applicationDidEnterBackground and on return
// applicationWillEnterForeground.
class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The delegate alive now, or null.
    static Application* getInstance();

    virtual void initGLContextAttrs();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
};

} // namespace eng
