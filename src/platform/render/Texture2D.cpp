/*
 * Puts RGBA pixels into a GL texture and keeps its size, filter and revision. The init methods end
 * in upload and differ in what they hand it: initWithData premultiplies a copy,
 * initWithPremultipliedImage takes pixels that premultiplyAlpha has already treated, and initEmpty
 * passes none. Uploads and filter changes take a new revision through markChanged.
 */
#include "platform/render/Texture2D.h"

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <vector>

namespace eng {

namespace {

// One counter serves all textures, starting at 1, so a revision is not repeated between them.
uint64_t nextRevision()
{
    static uint64_t last = 0;
    return ++last;
}

} // namespace

Texture2D::Texture2D() : revision_(nextRevision()) {}

Texture2D::~Texture2D()
{
    if (name_ && Renderer::getInstance().isGL()) {
        GLuint n = name_;
        glDeleteTextures(1, &n);
    }
}

namespace {

// Straight alpha to premultiplied, rounded. Most pixels of a sheet are
// opaque or clear, which need no arithmetic.
void premultiply(uint8_t* px, size_t bytes)
{
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        unsigned a = px[i + 3];
        if (a == 255)
            continue;
        if (a == 0) {
            px[i] = px[i + 1] = px[i + 2] = 0;
            continue;
        }
        // Adding 127 rounds to nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division would give 100.
        px[i] = uint8_t((px[i] * a + 127) / 255);
        px[i + 1] = uint8_t((px[i + 1] * a + 127) / 255);
        px[i + 2] = uint8_t((px[i + 2] * a + 127) / 255);
    }
}

} // namespace

bool Texture2D::initWithImage(const Image& image)
{
    if (image.isEmpty())
        return false;
    return initWithData(image.getData(), image.getWidth(), image.getHeight());
}

// Works in place and must run once per image; a second pass would darken translucent pixels again.
void Texture2D::premultiplyAlpha(Image& image)
{
    premultiply(image.getData(), image.getDataLen());
}

bool Texture2D::initWithPremultipliedImage(const Image& image)
{
    if (image.isEmpty())
        return false;
    premultiplied_ = true;
    return upload(image.getData(), image.getWidth(), image.getHeight());
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    // The caller's pixels stay untouched. The cast makes the product a size_t before a large
    // picture can overflow an int.
    std::vector<uint8_t> pre(rgba, rgba + static_cast<size_t>(width) * height * 4);
    premultiply(pre.data(), pre.size());
    premultiplied_ = true;
    return upload(pre.data(), width, height);
}

bool Texture2D::initEmpty(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    premultiplied_ = true;
    return upload(nullptr, width, height);
}

bool Texture2D::upload(const uint8_t* data, int width, int height)
{
    markChanged();
    width_ = width;
    height_ = height;
    if (!Renderer::getInstance().isGL())
        return true;
    if (!name_) {
        GLuint n = 0;
        glGenTextures(1, &n);
        name_ = n;
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete until this sets another.
    applyFilter();
    return true;
}

void Texture2D::setAntiAliasTexParameters()
{
    linear_ = true;
    applyFilter();
}

void Texture2D::setAliasTexParameters()
{
    linear_ = false;
    applyFilter();
}

void Texture2D::markChanged()
{
    revision_ = nextRevision();
}

void Texture2D::applyFilter()
{
    markChanged();
    // Before the first upload there is no name yet; the choice stays in linear_ and upload applies
    // it.
    if (!name_ || !Renderer::getInstance().isGL())
        return;
    GLint f = linear_ ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

} // namespace eng
