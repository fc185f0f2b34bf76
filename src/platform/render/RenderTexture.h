#pragma once

#include "platform/scene/Node.h"

#include <string>

namespace eng {

class Image;
class Sprite;
class Texture2D;

// An off-screen picture to draw nodes into: begin (optionally clearing),
// visit nodes, end. Design units map 1:1 onto its pixels with the origin at
// its lower left. It draws itself as a sprite centred on its position.
class RenderTexture : public Node
{
public:
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears at once to the colour.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    // The pixels, straight alpha, rows top first; false on the null backend.
    bool readImage(Image& out) const;
    // A relative path goes below the writable directory. PNG.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

    using Node::visit;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

private:
    int width_ = 0;
    int height_ = 0;
    unsigned int fbo_ = 0;
    unsigned int depthStencil_ = 0;
    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    bool begun_ = false;
};

} // namespace eng
