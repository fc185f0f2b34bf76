/*
 * Draws a region of a texture as one quad per node. The init paths settle on a texture and a rect,
 * applyRect derives from them the content size and the place of the trimmed picture inside it, and
 * fillQuad turns that into four transformed vertices which draw hands to the renderer. A failed
 * lookup leaves an empty region and a missing flag, so draw skips the sprite or shows a marker
 * box. The sprite holds references on its texture and frame until it is destroyed.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Log.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <cstdio>
#include <utility>

namespace eng {

namespace {

// The result of init is dropped, so a create call whose picture is not found still returns a
// sprite, marked missing. It comes back autoreleased: a caller that keeps it must retain it.
template <typename F>
Sprite* made(F&& init)
{
    Sprite* s = new Sprite();
    init(s);
    s->autorelease();
    return s;
}

} // namespace

Sprite* Sprite::create()
{
    return made([](Sprite* s) { s->init(); });
}

Sprite* Sprite::create(const std::string& file)
{
    return made([&](Sprite* s) { s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    return made([&](Sprite* s) { s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return made([&](Sprite* s) { s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    return made([&](Sprite* s) { s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return made([&](Sprite* s) { s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return made([&](Sprite* s) { s->initWithSpriteFrameName(name); });
}

Sprite::Sprite()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite()
{
    safeRelease(frame_);
    safeRelease(texture_);
}

bool Sprite::init()
{
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    Rect r;
    if (texture)
        r.size = texture->getContentSize();
    return initWithTexture(texture, r, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    Node::init();
    missing_ = false;
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    Node::init();
    if (!frame) {
        initWithTexture(nullptr, Rect::ZERO, false);
        // Has to follow initWithTexture, which resets missing_ to false.
        setMissing("a null frame");
        return false;
    }
    missing_ = false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* f = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!f) {
        initWithTexture(nullptr, Rect::ZERO, false);
        setMissing("frame \"" + name + "\"");
        return false;
    }
    return initWithSpriteFrame(f);
}

// A picture file wins over a sheet frame of the same name. The frame cache is asked before handing
// over, so when both lookups fail the message names a picture rather than a frame.
bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* t = TextureCache::getInstance().addImage(file);
    if (!t) {
        // sheets list pictures by their file names too
        if (SpriteFrameCache::getInstance().getSpriteFrameByName(file))
            return initWithSpriteFrameName(file);
        initWithTexture(nullptr, Rect::ZERO, false);
        setMissing("picture \"" + file + "\"");
        return false;
    }
    return initWithTexture(t);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect)
{
    Texture2D* t = TextureCache::getInstance().addImage(file);
    if (!t) {
        initWithTexture(nullptr, Rect::ZERO, false);
        setMissing("picture \"" + file + "\"");
        return false;
    }
    return initWithTexture(t, rect, false);
}

// The flag is set whatever the show-missing setting is; the setting only decides on the log line
// here and the box in draw.
void Sprite::setMissing(const std::string& what)
{
    missing_ = true;
    if (Renderer::getInstance().getShowMissing())
        log(LogLevel::Error, "sprite: missing %s", what.c_str());
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        safeRelease(frame_);
        setTexture(nullptr);
        setTextureRect(Rect::ZERO);
        missing_ = true;
        return;
    }
    missing_ = false;
    retainAssign(frame_, frame);
    setTexture(frame->getTexture());
    // Must be set before applyRect, whose updateOffset reads it. setTextureRect would not do here:
    // it releases the frame just stored and zeroes this offset.
    unflippedOffset_ = frame->getOffset();
    applyRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name)
{
    SpriteFrame* f = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!f)
        setMissing("frame \"" + name + "\"");
    // A null frame also clears the texture and region, so the previous picture does not stay on.
    setSpriteFrame(f);
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    if (frame_)
        return frame_;
    // set from a texture and rect: the frame is made on demand so another
    // sprite can copy it
    SpriteFrame* f = SpriteFrame::create(texture_, rect_, rotated_, unflippedOffset_, getContentSize());
    Sprite* self = const_cast<Sprite*>(this);
    // The sprite keeps its own reference, matched by the release in the destructor or in
    // setTextureRect, and later calls can return the same frame. Hence the write from a const
    // method.
    f->retain();
    self->frame_ = f;
    return f;
}

// Compares texture, rect and rotation, not the pointer, so a different frame object over the same
// region counts as displayed. Offset and original size are not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    if (!frame)
        return false;
    return frame->getTexture() == texture_ && frame->getRect() == rect_ && frame->isRotated() == rotated_;
}

void Sprite::setTexture(Texture2D* texture)
{
    retainAssign(texture_, texture);
}

void Sprite::setTexture(const std::string& file)
{
    Texture2D* t = TextureCache::getInstance().addImage(file);
    setTexture(t);
    Rect r;
    if (t)
        r.size = t->getContentSize();
    setTextureRect(r);
    missing_ = t == nullptr;
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    // A frame held from before no longer describes the new region.
    safeRelease(frame_);
    unflippedOffset_ = Vec2::ZERO;
    applyRect(rect, rotated, untrimmedSize);
}

void Sprite::applyRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    rect_ = rect;
    rotated_ = rotated;
    setContentSize(untrimmedSize);
    updateOffset();
}

// Finds the lower left corner of the trimmed picture within the content size: centred, then
// shifted by the offset, whose sign turns with a flip. For a 60 wide rect in a 100 wide original
// with offset 5, x is 5 + 20 = 25, leaving 15 on the right; flipped it is -5 + 20 = 15, leaving
// 25. Must run again whenever the rect, content size, offset or a flip changes.
void Sprite::updateOffset()
{
    const Size& cs = getContentSize();
    float ox = flippedX_ ? -unflippedOffset_.x : unflippedOffset_.x;
    float oy = flippedY_ ? -unflippedOffset_.y : unflippedOffset_.y;
    offsetPosition_ = Vec2(ox + (cs.width - rect_.size.width) * 0.5f, oy + (cs.height - rect_.size.height) * 0.5f);
}

void Sprite::setFlippedX(bool flipped)
{
    flippedX_ = flipped;
    updateOffset();
}

void Sprite::setFlippedY(bool flipped)
{
    flippedY_ = flipped;
    updateOffset();
}

void Sprite::fillQuad(const AffineTransform& t, V2F_C4B_T2F q[4]) const
{
    float x0 = offsetPosition_.x, y0 = offsetPosition_.y;
    float x1 = x0 + rect_.size.width, y1 = y0 + rect_.size.height;
    const Vec2 corner[4] = {t.apply(Vec2(x0, y0)), t.apply(Vec2(x1, y0)), t.apply(Vec2(x0, y1)), t.apply(Vec2(x1, y1))};

    // texture coordinates of the corners bl, br, tl, tr, v = 0 at the top row
    float u[4] = {0, 1, 0, 1}, v[4] = {1, 1, 0, 0};
    if (texture_) {
        float tw = float(texture_->getPixelsWide()), th = float(texture_->getPixelsHigh());
        // rect_ keeps the upright size, so a rotated region spans its height across the texture
        // and its width down. A 30 x 50 rect at (10, 20) in a 100 x 100 texture covers u 0.1 to
        // 0.6 and v 0.2 to 0.5.
        float w = rotated_ ? rect_.size.height : rect_.size.width;
        float h = rotated_ ? rect_.size.width : rect_.size.height;
        float left = rect_.origin.x / tw, right = (rect_.origin.x + w) / tw;
        float top = rect_.origin.y / th, bottom = (rect_.origin.y + h) / th;
        if (rotated_) {
            // stored turned clockwise: the picture's left column is the region's top row
            u[0] = left;
            v[0] = top;
            u[1] = left;
            v[1] = bottom;
            u[2] = right;
            v[2] = top;
            u[3] = right;
            v[3] = bottom;
        } else {
            u[0] = left;
            v[0] = bottom;
            u[1] = right;
            v[1] = bottom;
            u[2] = left;
            v[2] = top;
            u[3] = right;
            v[3] = top;
        }
    }
    // Flips leave the corner positions alone and exchange whole u, v pairs. Swapping u alone would
    // do nothing for a rotated region, where bottom left and bottom right share the same u.
    if (flippedX_) {
        std::swap(u[0], u[1]);
        std::swap(v[0], v[1]);
        std::swap(u[2], u[3]);
        std::swap(v[2], v[3]);
    }
    if (flippedY_) {
        std::swap(u[0], u[2]);
        std::swap(v[0], v[2]);
        std::swap(u[1], u[3]);
        std::swap(v[1], v[3]);
    }

    Color4B c = vertexColor(Color4B(getDisplayedColor(), getDisplayedOpacity()), blend_);
    for (int i = 0; i < 4; ++i)
        q[i] = V2F_C4B_T2F{corner[i].x, corner[i].y, c.r, c.g, c.b, c.a, u[i], v[i]};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    if (missing_) {
        if (renderer.getShowMissing())
            drawMissingBox(renderer, transform);
        return;
    }
    // An empty region, as init() leaves it, adds no command.
    if (rect_.size.width <= 0.f || rect_.size.height <= 0.f)
        return;
    V2F_C4B_T2F q[4];
    fillQuad(transform, q);
    renderer.addQuad(q, texture_, blend_, getGlobalZOrder());
}

void Sprite::drawMissingBox(Renderer& renderer, const AffineTransform& t)
{
    // a missing picture has no size; the box sits on the node's position
    const float h = 20.f;
    // With a content size of zero the anchor is at (0, 0) and the corners run from -20 to 20 in
    // node space, so the box still moves and scales with the node.
    Vec2 a = getAnchorPointInPoints();
    const Vec2 corner[4] = {t.apply(a + Vec2(-h, -h)), t.apply(a + Vec2(h, -h)), t.apply(a + Vec2(-h, h)),
                            t.apply(a + Vec2(h, h))};
    V2F_C4B_T2F q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = V2F_C4B_T2F{corner[i].x, corner[i].y, 255, 0, 255, 255, 0.5f, 0.5f};
    renderer.addQuad(q, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, getGlobalZOrder());
}

} // namespace eng
