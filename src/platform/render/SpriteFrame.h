#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace eng {

class Texture2D;

// A rectangle of a texture, as a sprite sheet lists it. The rect is in
// texture pixels, origin top left, with the frame's own (upright) size; a
// rotated frame lies in the texture turned 90 degrees clockwise, so it covers
// rect.height x rect.width there. The offset moves the trimmed rect from the
// centre of the untrimmed original size.
class SpriteFrame : public Ref
{
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool r) { rotated_ = r; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& o) { offset_ = o; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& s) { originalSize_ = s; }

    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace eng
