#pragma once

#include "platform/scene/Layer.h"

namespace eng {

// A layer filled with one colour; its alpha is the node's opacity.
class LayerColor : public Layer
{
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);
    void setBlendFunc(const BlendFunc& f) { blend_ = f; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // The colour to fill with, after opacity and any cascading parent.
    Color4B getDisplayedColor4B() const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace eng
