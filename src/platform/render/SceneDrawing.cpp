/*
 * Runs a render frame in the director's DRAW step, visiting the running scene between begin and
 * end; without a scene the frame is still cleared.
 */
#include "platform/render/SceneDrawing.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace eng {

namespace {

int drawHook = -1;

void follow(const View& v)
{
    Renderer::getInstance().setGeometry(v.getFrameSize(), v.getDesignResolutionSize(), v.getViewportRect());
}

} // namespace

void attachRenderer(Director* director)
{
    // Attaching twice leaves one hook, since the old one goes first.
    detachRenderer(director);
    View* view = director->getOpenGLView();
    view->setChangeListener(follow);
    // Sets the geometry at once, without waiting for the view to change.
    follow(*view);
    drawHook = director->addFrameHook(FrameSlot::DRAW, [director](float) {
        Renderer& r = Renderer::getInstance();
        r.beginFrame(Color4B(0, 0, 0, 255));
        if (Scene* s = director->getRunningScene())
            s->visit(r, AffineTransform::IDENTITY, 0);
        r.endFrame();
    });
}

void detachRenderer(Director* director)
{
    if (drawHook >= 0)
        director->removeFrameHook(drawHook);
    drawHook = -1;
    director->getOpenGLView()->setChangeListener(nullptr);
}

} // namespace eng
