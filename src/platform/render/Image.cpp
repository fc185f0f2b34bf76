/*
 * Decodes pictures into tightly packed RGBA bytes and encodes such bytes as PNG. The decoding
 * loaders pass through fromSurface, which checks the size and brings other pixel formats to RGBA
 * before copyRows stores them. The bounded loader first reads the dimensions from the header, so
 * an oversized picture is refused before the decoder allocates for it. Encoding runs the other
 * way, through a temporary surface and a memory stream. A failed load leaves the image empty with
 * the reason in error_.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace eng {

namespace {

// Once per process, whichever thread decodes first (see ImageLoader).
void initImageLib()
{
    static std::once_flag once;
    // Other threads arriving here wait until the first call has finished, so none decodes with a
    // half-ready library.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Takes up to 4 bytes; more would shift the first ones out. The bytes 0x02 0xd0 give 2 * 256 + 208
// = 720.
uint32_t bigEndian(const uint8_t* p, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

bool pngHeaderSize(const uint8_t* data, size_t size, uint32_t& width, uint32_t& height)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // the signature, then the first chunk, which must be IHDR: length, type, width, height
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    width = bigEndian(data + 16, 4);
    height = bigEndian(data + 20, 4);
    return true;
}

// Walks from segment to segment by their lengths until a frame header gives the size; no pixel
// data is decoded.
bool jpegHeaderSize(const uint8_t* data, size_t size, uint32_t& width, uint32_t& height)
{
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8)
        return false;
    size_t at = 2;
    // Four bytes hold a marker and its length, so the reads up to the length stay inside the data.
    while (at + 4 <= size) {
        if (data[at] != 0xff)
            return false;
        const uint8_t marker = data[at + 1];
        if (marker == 0xff) { // fill byte
            // Steps by one byte, so the last 0xff of a run is paired with the real marker code.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { // no length
            at += 2;
            continue;
        }
        const size_t length = bigEndian(data + at + 2, 2);
        // The length counts its own two bytes, so a smaller one is malformed.
        if (length < 2)
            return false;
        // a start of frame: length, precision, height, width
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            // The width ends 9 bytes after the marker's start, beyond what the loop condition has
            // checked.
            if (at + 9 > size)
                return false;
            height = bigEndian(data + at + 5, 2);
            width = bigEndian(data + at + 7, 2);
            return true;
        }
        if (marker == 0xd9 || marker == 0xda) // the end, or the scan before any frame
            return false;
        // 2 for the marker, which the length leaves out: a segment at 2 with length 16 puts the
        // next marker at 20.
        at += 2 + length;
    }
    return false;
}

} // namespace

bool Image::readHeaderSize(const uint8_t* data, size_t size, int& width, int& height)
{
    width = height = 0;
    if (!data)
        return false;
    uint32_t w = 0, h = 0;
    if (!pngHeaderSize(data, size, w, h) && !jpegHeaderSize(data, size, w, h))
        return false;
    // A JPEG header may state a height of 0 and give it later; such a picture is refused here. The
    // upper limit keeps the casts to int in range.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Image::initWithImageDataWithin(const uint8_t* data, size_t size, size_t maxBytes, int maxSide)
{
    pixels_.clear();
    width_ = height_ = 0;
    error_.clear();
    // Tested before a single byte is looked at.
    if (size > maxBytes) {
        error_ = "larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    int w = 0, h = 0;
    if (!readHeaderSize(data, size, w, h)) {
        error_ = "not a PNG or JPEG picture";
        return false;
    }
    if (w > maxSide || h > maxSide) {
        error_ =
            std::to_string(w) + " x " + std::to_string(h) + " is larger than " + std::to_string(maxSide) + " a side";
        return false;
    }
    // the header is what the decoder reads too; the decoded size is checked again
    if (!initWithImageData(data, size))
        return false;
    // The size found by the header walk is not taken on faith: if the decoder produced something
    // bigger, its pixels are dropped.
    if (width_ > maxSide || height_ > maxSide) {
        error_ = "decodes larger than its header";
        pixels_.clear();
        width_ = height_ = 0;
        return false;
    }
    return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t size)
{
    pixels_.clear();
    width_ = height_ = 0;
    error_.clear();
    // SDL takes the size as an int, hence the upper limit.
    if (!data || size == 0 || size > 0x7fffffff) {
        error_ = "no image data";
        return false;
    }
    initImageLib();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) {
        error_ = SDL_GetError();
        return false;
    }
    // The 1 hands rw over: SDL_image closes it on success and on failure, so it must not be closed
    // again here.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) {
        error_ = std::string("not a picture: ") + IMG_GetError();
        return false;
    }
    // fromSurface copies the pixels, so the surface can be freed whatever it returns.
    bool ok = fromSurface(s);
    SDL_FreeSurface(s);
    return ok;
}

bool Image::initWithImageFile(const std::string& path)
{
    pixels_.clear();
    width_ = height_ = 0;
    error_.clear();
    initImageLib();
    // The file's byte size has no limit here; only the dimensions are checked, in fromSurface
    // after decoding.
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        error_ = "cannot read \"" + path + "\": " + IMG_GetError();
        return false;
    }
    bool ok = fromSurface(s);
    SDL_FreeSurface(s);
    return ok;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height)
{
    error_.clear();
    // The side limit is twice that of decoded pictures; at most 16384 * 16384 * 4 bytes, 1 GiB,
    // are copied.
    if (!rgba || width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error_ = "bad raw image size";
        pixels_.clear();
        width_ = height_ = 0;
        return false;
    }
    width_ = width;
    height_ = height;
    // The caller must supply width * height * 4 bytes with no padding between rows.
    pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

bool Image::fromSurface(void* surface)
{
    SDL_Surface* src = static_cast<SDL_Surface*>(surface);
    // At the limit of 8192 a side the stored pixels take 256 MiB.
    if (src->w <= 0 || src->h <= 0 || src->w > 8192 || src->h > 8192) {
        // downloaded pictures must not blow up the texture memory
        error_ = "picture of " + std::to_string(src->w) + " x " + std::to_string(src->h) + " pixels is too large";
        return false;
    }
    // PNGs with alpha decode as R,G,B,A bytes and JPEGs as R,G,B: those are
    // copied straight, which spares a big sheet a whole converting pass (a
    // colour key still goes through the conversion, which turns it to alpha)
    Uint32 format = src->format->format;
    if ((format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_RGB24) && !SDL_HasColorKey(src)) {
        copyRows(src);
        return true;
    }
    // Makes a new surface, freed below; src still belongs to the caller.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) {
        error_ = SDL_GetError();
        return false;
    }
    copyRows(s);
    SDL_FreeSurface(s);
    return true;
}

void Image::copyRows(void* surface)
{
    SDL_Surface* s = static_cast<SDL_Surface*>(surface);
    width_ = s->w;
    height_ = s->h;
    size_t row = static_cast<size_t>(width_) * 4;
    // Some SDL surfaces, such as RLE ones, have valid pixels only while locked.
    SDL_LockSurface(s);
    const uint8_t* in = static_cast<const uint8_t*>(s->pixels);
    // A surface may pad its rows, so one block copy works only when the pitch equals the packed
    // row; otherwise each row is copied from its own start.
    if (s->format->format == SDL_PIXELFORMAT_RGBA32 && static_cast<size_t>(s->pitch) == row) {
        pixels_.assign(in, in + row * height_);
    } else if (s->format->format == SDL_PIXELFORMAT_RGBA32) {
        pixels_.resize(row * height_);
        for (int y = 0; y < height_; ++y)
            std::memcpy(&pixels_[y * row], in + y * s->pitch, row);
    } else { // RGB24
        pixels_.resize(row * height_);
        for (int y = 0; y < height_; ++y) {
            const uint8_t* p = in + y * s->pitch;
            uint8_t* out = &pixels_[y * row];
            for (int x = 0; x < width_; ++x, p += 3, out += 4) {
                out[0] = p[0];
                out[1] = p[1];
                out[2] = p[2];
                // RGB24 carries no alpha, so each pixel is made opaque.
                out[3] = 255;
            }
        }
    }
    SDL_UnlockSurface(s);
}

namespace {

// The pixels as a surface of RGBA, or of RGB with the alpha dropped.
SDL_Surface* surfaceOf(const std::vector<uint8_t>& pixels, int width, int height, bool withAlpha)
{
    // The caller frees the result. Rows are placed by the surface's pitch, as 24-bit rows are
    // often padded: 5 pixels are 15 bytes in a row of 16.
    SDL_Surface* s = withAlpha ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                               : SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!s)
        return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        const uint8_t* in = &pixels[static_cast<size_t>(y) * width * 4];
        if (withAlpha) {
            std::memcpy(row, in, static_cast<size_t>(width) * 4);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            row[x * 3] = in[x * 4];
            row[x * 3 + 1] = in[x * 4 + 1];
            row[x * 3 + 2] = in[x * 4 + 2];
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

// A growing buffer as a stream SDL_image writes into.
struct Memory_Out
{
    // Not owned; it must outlive the stream.
    std::vector<uint8_t>* bytes;
    // The next write position, which a seek may put before or beyond the end.
    size_t at;
};

Memory_Out* memoryOf(SDL_RWops* rw)
{
    return static_cast<Memory_Out*>(rw->hidden.unknown.data1);
}

Sint64 SDLCALL memorySize(SDL_RWops* rw)
{
    return static_cast<Sint64>(memoryOf(rw)->bytes->size());
}

Sint64 SDLCALL memorySeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    Memory_Out* m = memoryOf(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(m->at)
                                                : static_cast<Sint64>(m->bytes->size());
    // Only positions before the start are refused. With 100 bytes held, -20 from the end gives 80.
    if (base + offset < 0)
        return -1;
    m->at = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(m->at);
}

size_t SDLCALL memoryRead(SDL_RWops*, void*, size_t, size_t)
{
    // The stream is for writing only, so a read reports that nothing came.
    return 0;
}

size_t SDLCALL memoryWrite(SDL_RWops* rw, const void* data, size_t size, size_t count)
{
    Memory_Out* m = memoryOf(rw);
    const size_t n = size * count;
    // Grows only when the write passes the end, so going back to overwrite earlier bytes keeps
    // those after them. A gap left by a seek is filled with zeros.
    if (m->bytes->size() < m->at + n)
        m->bytes->resize(m->at + n);
    std::memcpy(m->bytes->data() + m->at, data, n);
    m->at += n;
    // SDL expects the number of objects written, not of bytes.
    return count;
}

int SDLCALL memoryClose(SDL_RWops* rw)
{
    // Frees the stream object alone; the buffer and the Memory_Out belong to encodePng.
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

bool Image::saveToFile(const std::string& path, bool withAlpha) const
{
    std::vector<uint8_t> png;
    // Encoding finishes in memory before the file is opened, since opening with "wb" empties a
    // file already there.
    if (!encodePng(png, withAlpha))
        return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose stands first so it runs even after a short write; it flushes the last bytes, so its
    // failure counts too.
    return std::fclose(f) == 0 && written;
}

bool Image::encodePng(std::vector<uint8_t>& out, bool withAlpha) const
{
    out.clear();
    if (pixels_.empty())
        return false;
    initImageLib();
    SDL_Surface* s = surfaceOf(pixels_, width_, height_, withAlpha);
    if (!s)
        return false;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(s);
        return false;
    }
    // Lives on the stack, which is enough because the save call below closes the stream before it
    // returns.
    Memory_Out memory{&out, 0};
    rw->size = memorySize;
    rw->seek = memorySeek;
    rw->read = memoryRead;
    rw->write = memoryWrite;
    rw->close = memoryClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &memory;
    const int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    // Drops a partly written picture, so out is empty after any failure.
    if (rc != 0)
        out.clear();
    return rc == 0;
}

// Packs red into the highest byte and alpha into the lowest, so opaque red is 0xff0000ff on any
// byte order. A position outside gives 0, the same as a fully transparent black pixel.
uint32_t Image::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Image::flipVertical()
{
    size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in through a one-row buffer. Of 5 rows, 0 trades with 4 and 1
    // with 3, and the middle one stays; an empty image skips the loop.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = &pixels_[y * row];
        uint8_t* b = &pixels_[(height_ - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

} // namespace eng
