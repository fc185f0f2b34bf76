#include "platform/render/RenderSetup.h"

#include "platform/app/DesktopWindow.h"
#include "platform/app/MainLoop.h"
#include "platform/app/Screenshot.h"
#include "platform/render/GLView.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/scene/Director.h"

#include <memory>

namespace eng {

namespace {

GLView*& surface()
{
    static GLView* v = nullptr;
    return v;
}

} // namespace

void installRenderer(bool showMissing)
{
    Renderer::getInstance().setShowMissing(showMissing);
    MainLoop::Surface out;
    out.open = [](const MainLoop::Options& o, const GLContextAttrs& attrs, std::string& error) {
        GLView::Options vo;
        vo.width = o.width;
        vo.height = o.height;
        vo.headless = o.headless;
        vo.title = o.title;
        vo.depthBits = attrs.depthBits;
        vo.stencilBits = attrs.stencilBits;
        vo.icon = o.icon;
        // the frame keeps its size and is drawn letterboxed at the window's
        if (!o.headless)
            startingWindowSize(o.width, o.height, vo.windowWidth, vo.windowHeight);
        if (surface()) {
            attachRenderer(Director::getInstance());
            return true;
        }
        surface() = GLView::create(vo, error).release();
        if (!surface())
            return false;
        attachRenderer(Director::getInstance());
        return true;
    };
    out.close = [] {
        detachRenderer(Director::getInstance());
        ImageLoader::getInstance().stop(); // pictures decoded for later go too
        // the context goes with the process: closing it unloads Mesa's
        // driver, whose last allocations then cannot be told from ours
        // (so the view is kept, and reused if the loop runs again)
    };
    out.vsync = [](bool on, double interval) { return surface() && surface()->setVsync(on, interval); };
    out.redraw = [] { Renderer::getInstance().redrawWindow(); };
    out.presented = [] { return Renderer::getInstance().wasLastFramePresented(); };
    MainLoop::setSurface(std::move(out));
    Screenshot::setWriter([](const std::string& path, std::string& error) {
        if (!Renderer::getInstance().isGL()) {
            error = "no frame was drawn";
            return false;
        }
        if (!Renderer::getInstance().saveScreenshot(path)) {
            error = "cannot write " + path;
            return false;
        }
        return true;
    });
}

} // namespace eng
