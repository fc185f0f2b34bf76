#pragma once

#include "platform/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A decoded picture: RGBA, 8 bits a channel, rows top first, straight
// (not premultiplied) alpha.
class Image : public Ref
{
public:
    Image() = default;

    // PNG or JPEG (whatever SDL2_image reads) from bytes in memory. On failure
    // the image stays empty and getError() says why.
    bool initWithImageData(const uint8_t* data, size_t size);
    // The same for a picture from outside: one of more than maxBytes, or
    // whose header gives a side above maxSide, is refused before any pixel is
    // decoded, so a small file that claims huge dimensions costs nothing.
    bool initWithImageDataWithin(const uint8_t* data, size_t size, size_t maxBytes, int maxSide);
    // Width and height as a PNG (IHDR) or JPEG (frame) header gives them,
    // without decoding. False for other bytes, a cut header or a side of 0.
    static bool readHeaderSize(const uint8_t* data, size_t size, int& width, int& height);
    bool initWithImageFile(const std::string& path);
    // Takes RGBA pixels as they are.
    bool initWithRawData(const uint8_t* rgba, int width, int height);

    // PNG; without alpha every pixel is written opaque (RGB only).
    bool saveToFile(const std::string& path, bool withAlpha = true) const;
    // The same PNG as bytes, for a writer that puts a file down whole.
    bool encodePng(std::vector<uint8_t>& out, bool withAlpha = true) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    const uint8_t* getData() const { return pixels_.data(); }
    uint8_t* getData() { return pixels_.data(); }
    size_t getDataLen() const { return pixels_.size(); }
    const std::string& getError() const { return error_; }

    // Pixel at (x, y), y counted from the top; (0,0,0,0) outside.
    uint32_t pixelAt(int x, int y) const;
    void flipVertical();

private:
    bool fromSurface(void* sdlSurface);
    // Takes the pixels of a surface of R,G,B,A or R,G,B bytes.
    void copyRows(void* sdlSurface);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string error_;
};

} // namespace eng
