/*
 * Draws nodes into a texture through a framebuffer of its own and shows the result as a sprite.
 * begin() opens a target on the Renderer, nodes visited after it queue their triangles there, and
 * end() has the Renderer draw them into fbo_. begun_ keeps the pair balanced, so a second begin()
 * or a stray end() does nothing. Without GL the object still exists, but has no framebuffer and
 * reading it back fails.
 */
#include "platform/render/RenderTexture.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <epoxy/gl.h>

#include <cstdio>

namespace eng {

RenderTexture* RenderTexture::create(int width, int height)
{
    RenderTexture* rt = new RenderTexture();
    if (!rt->initWithWidthAndHeight(width, height)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

RenderTexture::~RenderTexture()
{
    // Closing an open target keeps the Renderer's target stack balanced, and must come before the
    // delete because endTarget() still draws into fbo_.
    if (begun_)
        Renderer::getInstance().endTarget();
    if (Renderer::getInstance().isGL()) {
        if (fbo_)
            glDeleteFramebuffers(1, &fbo_);
        if (depthStencil_)
            glDeleteRenderbuffers(1, &depthStencil_);
    }
    safeRelease(sprite_);
    safeRelease(texture_);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return false;
    Node::init();
    width_ = width;
    height_ = height;
    setContentSize(Size(float(width), float(height)));
    texture_ = new Texture2D();
    texture_->initEmpty(width, height);
    Renderer& r = Renderer::getInstance();
    if (r.isGL()) {
        GLint prev = 0;
        // The caller's framebuffer is put back afterwards, so a texture made in the middle of
        // other drawing does not redirect it.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
        glGenRenderbuffers(1, &depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
        if (!complete) {
            log(LogLevel::Error, "render: a %dx%d render texture is incomplete", width, height);
            return false;
        }
        // New renderbuffer storage has undefined contents; this clears colour, depth and stencil
        // before the first use.
        clear(0, 0, 0, 0);
    }
    // GL keeps the first row at the bottom; the sprite turns it upright
    sprite_ = Sprite::createWithTexture(texture_);
    // Pairs with the safeRelease in the destructor.
    sprite_->retain();
    sprite_->setFlippedY(true);
    return true;
}

void RenderTexture::begin()
{
    if (begun_)
        return;
    begun_ = true;
    Renderer::getInstance().beginTarget(fbo_, width_, height_, nullptr);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    if (begun_)
        return;
    begun_ = true;
    // Clamps to 0..1 and rounds to the nearest byte: 0.5 gives int(127.5 + 0.5) = 128. With the
    // premultiplying below, red at alpha 0.5 is stored as (128, 0, 0, 128).
    auto byte = [](float f) { return uint8_t(f <= 0.f ? 0 : f >= 1.f ? 255 : int(f * 255.f + 0.5f)); };
    Color4B c(byte(r * a), byte(g * a), byte(b * a), byte(a)); // stored premultiplied
    Renderer::getInstance().beginTarget(fbo_, width_, height_, &c);
}

void RenderTexture::end()
{
    if (!begun_)
        return;
    begun_ = false;
    Renderer::getInstance().endTarget();
    texture_->markChanged(); // a frame that shows it is not the frame before
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // Between begin() and end() this does nothing, since a nested pair would close the target the
    // caller still draws into.
    if (begun_)
        return;
    beginWithClear(r, g, b, a);
    end();
}

bool RenderTexture::readImage(Image& out) const
{
    return Renderer::getInstance().readFramebuffer(fbo_, width_, height_, out);
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha) const
{
    Image img;
    if (!readImage(img))
        return false;
    std::string full = path;
    if (full.empty())
        return false;
    if (full[0] != '/')
        full = FileUtils::getInstance()->getWritablePath() + path;
    return img.saveToFile(full, withAlpha);
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!isVisible())
        return;
    Node::visit(renderer, parentTransform, parentFlags);
    // sprite_ is not a child of this node, so Node::visit does not reach it and the node's own
    // transform has to be applied here. It is visited after the children.
    AffineTransform t = parentTransform * getNodeToParentTransform();
    sprite_->visit(renderer, t, parentFlags);
}

} // namespace eng
