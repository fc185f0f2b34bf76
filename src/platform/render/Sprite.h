#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

#include <string>

namespace eng {

class SpriteFrame;
class Texture2D;

// A textured (or, without a texture, plain coloured) rectangle. The content
// size is the frame's untrimmed size. A sprite asked for a frame or file that
// does not exist is empty: it draws nothing (a magenta box with the renderer's
// show-missing flag) and never fails.
class Sprite : public Node
{
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);

    // null (or an unknown name) empties the sprite.
    virtual void setSpriteFrame(SpriteFrame* frame);
    virtual void setSpriteFrame(const std::string& name);
    // The frame shown now (made from texture and rect when set that way).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    virtual void setTexture(Texture2D* texture);
    virtual void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_; }
    // The part of the texture shown, in texture pixels (origin top left).
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Made from a frame name or file that was not there.
    bool isMissing() const { return missing_; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    // The four corners in world space, for subclasses that draw several.
    void fillQuad(const AffineTransform& transform, V2F_C4B_T2F quad[4]) const;
    void setMissing(const std::string& what);

private:
    void applyRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    void updateOffset();
    void drawMissingBox(Renderer& renderer, const AffineTransform& transform);

    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 unflippedOffset_; // the frame's offset
    Vec2 offsetPosition_;  // lower-left of the trimmed rect inside the content
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool missing_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
