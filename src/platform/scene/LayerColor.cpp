/*
 * Fills a layer's content rectangle with one colour. The create and init overloads all end in the
 * sized initWithColor, which splits the colour into the node's own colour and opacity so that
 * cascading from parents applies to both. When drawn, the displayed colour and opacity are joined
 * again and one rectangle goes to the renderer. The size-changing calls only set the content size,
 * which draw reads afresh each time.
 */
#include "platform/scene/LayerColor.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace eng {

LayerColor* LayerColor::create()
{
    auto* l = new LayerColor();
    return autoreleasedIf(l, l->init());
}

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* l = new LayerColor();
    return autoreleasedIf(l, l->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* l = new LayerColor();
    return autoreleasedIf(l, l->initWithColor(color, width, height));
}

bool LayerColor::init()
{
    // Alpha 0, so a layer made without a colour takes the window's size but starts fully
    // transparent.
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init())
        return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float w)
{
    setContentSize(Size(w, getContentSize().height));
}

void LayerColor::changeHeight(float h)
{
    setContentSize(Size(getContentSize().width, h));
}

void LayerColor::changeWidthAndHeight(float w, float h)
{
    setContentSize(Size(w, h));
}

Color4B LayerColor::getDisplayedColor4B() const
{
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    // The rectangle starts at the node's own origin because transform already carries its
    // position, anchor and scale.
    renderer.addSolidRect(transform, Rect(Vec2::ZERO, getContentSize()), getDisplayedColor4B(), blend_,
                          getGlobalZOrder());
}

} // namespace eng
