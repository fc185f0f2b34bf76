/*
 * Builds frames that hold a reference to their texture: create takes it through setTexture, the
 * destructor gives it back, and clone makes a separate frame that shares the same texture.
 */
#include "platform/render/SpriteFrame.h"

#include "platform/render/Texture2D.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    return create(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    SpriteFrame* f = new SpriteFrame();
    f->setTexture(texture);
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    // The caller gets no reference of its own and must retain the frame to keep it past the next
    // drain.
    f->autorelease();
    return f;
}

SpriteFrame::~SpriteFrame()
{
    if (texture_)
        texture_->release();
}

void SpriteFrame::setTexture(Texture2D* texture)
{
    retainAssign(texture_, texture);
}

SpriteFrame* SpriteFrame::clone() const
{
    return create(texture_, rect_, rotated_, offset_, originalSize_);
}

} // namespace eng
