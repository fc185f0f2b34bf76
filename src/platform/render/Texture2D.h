#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

#include <cstdint>

namespace eng {

class Image;

// A picture on the GPU. Pixels are premultiplied by alpha on upload, so the
// default blend of a textured sprite is ALPHA_PREMULTIPLIED. On the null
// backend nothing is uploaded but the size is kept.
class Texture2D : public Ref
{
public:
    Texture2D();
    ~Texture2D() override;

    bool initWithImage(const Image& image);
    // The same without a copy, for pictures loaded only to become textures
    // (a big sheet above all): their pixels are premultiplied where they are,
    // then uploaded as they stand.
    static void premultiplyAlpha(Image& image);
    bool initWithPremultipliedImage(const Image& image);
    // RGBA pixels, straight alpha, rows top first.
    bool initWithData(const uint8_t* rgba, int width, int height);
    // Uninitialised storage (render targets).
    bool initEmpty(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    // GL texture name; 0 on the null backend.
    unsigned int getName() const { return name_; }

    // Linear by default; nearest keeps pixel art crisp.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isAntiAlias() const { return linear_; }

    // The blend a sprite picks when it shows this texture.
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    void setPremultipliedAlpha(bool p) { premultiplied_ = p; }

    // Changes whenever what the texture shows may have changed (an upload, a
    // filter, a draw into it), and no two textures ever share one: a frame
    // that shows the same textures at the same revisions shows the same.
    uint64_t getRevision() const { return revision_; }
    // Something drew into the texture (render textures).
    void markChanged();

private:
    void applyFilter();
    bool upload(const uint8_t* premultipliedRgba, int width, int height);

    unsigned int name_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool linear_ = true;
    bool premultiplied_ = true;
    uint64_t revision_ = 0;
};

} // namespace eng
