/*
 * Renders manifest entries into files: PNG or JPG pictures, packed sheets with their plist,
 * character strips and WAV sounds. For a sheet, pack must run first, since both the drawing and
 * the plist read the positions it sets. PNG and plist data are built whole in memory and handed to
 * writeText, while JPGs go through SDL_image and sounds are streamed out directly. The writers
 * return false with a message in error when a step they check fails, and nothing is kept between
 * calls.
 */
#include "Output.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace artgen {

namespace {

// Binary mode keeps PNG bytes from newline translation. A failed open leaves the stream in a
// failed state, so the one test after the write covers it too.
bool writeText(const std::string& path, const std::string& text, std::string& error)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// PNG stores its integers high byte first: 258 becomes 00 00 01 02.
void putBigEndian32(std::string& out, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(char((v >> s) & 0xff));
}

// PNG chunks: length, type, data, CRC of type and data.
void putChunk(std::string& out, const char type[4], const std::string& data)
{
    // The length counts the data alone, so the empty IEND chunk writes 0 and still gets a CRC over
    // its type.
    putBigEndian32(out, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    putBigEndian32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// In a plist dict a value is the sibling after its key. Returning the dict, not the new key node,
// lets the caller append the value there, which it must do before adding another key.
pugi::xml_node key(pugi::xml_node dict, const std::string& name)
{
    dict.append_child("key").text().set(name.c_str());
    return dict;
}

void keyString(pugi::xml_node dict, const std::string& name, const std::string& value)
{
    key(dict, name).append_child("string").text().set(value.c_str());
}

// Gives the nested brace form: rect(2, 2, 64, 32) is "{{2,2},{64,32}}".
std::string rect(int x, int y, int w, int h)
{
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

std::string size(int w, int h)
{
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// The sheet's plist (format 2), written through pugixml so that every name
// is escaped.
bool writePlist(const std::string& path, const std::vector<PackedFrame>& packed, const std::string& png, int pw, int ph,
                std::string& error)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype)
        .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    pugi::xml_node root = plist.append_child("dict");
    pugi::xml_node frames = key(root, "frames").append_child("dict");
    for (const PackedFrame& f : packed) {
        pugi::xml_node d = key(frames, f.name).append_child("dict");
        keyString(d, "frame", rect(f.x, f.y, f.w, f.h));
        // pack neither trims nor turns a frame, so the offset is zero, rotated is false and the
        // source rectangle is the whole frame.
        keyString(d, "offset", "{0,0}");
        key(d, "rotated").append_child("false");
        keyString(d, "sourceColorRect", rect(0, 0, f.w, f.h));
        keyString(d, "sourceSize", size(f.w, f.h));
    }
    pugi::xml_node meta = key(root, "metadata").append_child("dict");
    key(meta, "format").append_child("integer").text().set(2);
    keyString(meta, "realTextureFileName", png);
    keyString(meta, "size", size(pw, ph));
    keyString(meta, "textureFileName", png);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return writeText(path, out.str(), error);
}

} // namespace

// RGBA, 8 bits, every row unfiltered and deflated quickly: the flat colours
// of placeholder art compress as well that way, and the game decodes such a
// picture several times faster than an adaptively filtered one.
bool savePng(const Canvas& c, const std::string& path, std::string& error)
{
    const std::vector<Rgba> px = c.pixels();
    std::string raw;
    // Each row takes one filter byte and four bytes a pixel: a 2 x 2 picture needs 2 * 9 = 18.
    raw.reserve(size_t(c.height()) * (size_t(c.width()) * 4 + 1));
    for (int y = 0; y < c.height(); ++y) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < c.width(); ++x) {
            const Rgba& p = px[size_t(y) * size_t(c.width()) + size_t(x)];
            raw += {char(p.r), char(p.g), char(p.b), char(p.a)};
        }
    }
    // compressBound gives the worst case for the buffer; compress2 then overwrites packedSize with
    // the real length, and the resize below cuts off the unused tail.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), 3) != Z_OK) {
        error = "cannot compress " + path;
        return false;
    }
    packed.resize(packedSize);
    std::string header;
    putBigEndian32(header, uint32_t(c.width()));
    putBigEndian32(header, uint32_t(c.height()));
    // Added as a list because a string literal would stop at the first zero. With the two sizes
    // this makes the 13 bytes of IHDR.
    header += {8, 6, 0, 0, 0}; // 8 bits, RGBA, deflate, the one filter method, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", std::string());
    return writeText(path, png, error);
}

// The surface from toSurface is freed here on both paths. The SDL error is read before the free,
// so that a later SDL call cannot replace it.
bool saveJpg(const Canvas& c, const std::string& path, std::string& error)
{
    SDL_Surface* s = c.toSurface();
    if (!s || IMG_SaveJPG(s, path.c_str(), 90) != 0) {
        error = "cannot write " + path + ": " + SDL_GetError();
        if (s)
            SDL_FreeSurface(s);
        return false;
    }
    SDL_FreeSurface(s);
    return true;
}

// Places frames on shelves, tallest first, with 2 px between them and around the edge. Four 100 x
// 100 frames get a page 329 wide: three fit on the first shelf, the fourth starts a second at y =
// 104, and the height comes to 206. With no frames the page is 64 x 4.
void pack(std::vector<PackedFrame>& frames, int& pageW, int& pageH)
{
    const int pad = 2;
    int widest = 0;
    long area = 0;
    for (const PackedFrame& f : frames) {
        widest = std::max(widest, f.w);
        area += long(f.w + pad) * (f.h + pad);
    }
    // The width aims a little above the side of a square of the total area, up to 2048. A wider
    // frame overrides that limit, so any frame fits on an empty shelf.
    pageW = std::max(widest + pad * 2, std::min(2048, int(std::sqrt(double(area)) * 1.3) + 64));
    // Indices are sorted instead of the frames, because writeSheet matches packed[i] with
    // frames[i]. The stable sort keeps frames of equal height in their given order, so the same
    // input gives the same layout.
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a].h > frames[b].h; });
    int x = pad, y = pad, shelf = 0;
    for (size_t i : order) {
        PackedFrame& f = frames[i];
        if (x + f.w + pad > pageW) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        f.x = x;
        f.y = y;
        x += f.w + pad;
        // The shelf is as high as its tallest frame, and the next one starts below that.
        shelf = std::max(shelf, f.h);
    }
    pageH = y + shelf + pad;
}

bool writeSheet(const std::string& sheet, const std::vector<const Entry*>& frames, const std::string& dir,
                std::string& error)
{
    std::vector<PackedFrame> packed;
    for (const Entry* e : frames)
        packed.push_back({e->name, 0, 0, e->width, e->height});
    int pw = 0, ph = 0;
    pack(packed, pw, ph);
    Canvas page(pw, ph);
    for (size_t i = 0; i < frames.size(); ++i)
        drawLook(page, packed[i].x, packed[i].y, packed[i].w, packed[i].h, frames[i]->look);

    // "ui.plist" gives "ui.png". The plist holds this bare name without the directory, as both
    // files are written side by side.
    std::string base = sheet.substr(0, sheet.rfind('.'));
    std::string png = base + ".png";
    if (!savePng(page, dir + "/" + png, error))
        return false;

    return writePlist(dir + "/" + sheet, packed, png, pw, ph, error);
}

bool writePicture(const Entry& e, const std::string& dir, std::string& error)
{
    Canvas c(e.width, e.height);
    // The match is case-sensitive, and any other ending is saved as PNG. A JPG has no alpha, so
    // its canvas is made opaque black before drawing.
    bool jpg = e.name.size() > 4 && e.name.substr(e.name.size() - 4) == ".jpg";
    if (jpg)
        c.fill(Rgba{0, 0, 0, 255});
    // rows=N: a strip of N frames one above the other, each the whole look
    int rows = 1;
    auto it = e.options.find("rows");
    if (it != e.options.end())
        rows = std::max(1, std::atoi(it->second.c_str()));
    for (int r = 0; r < rows; ++r) {
        // Both edges come from the full height, so rounding leaves no gap: height 10 in 3 rows
        // gives 0-3, 3-6 and 6-10. A rows value that is not a number counts as 1.
        const int y0 = e.height * r / rows, y1 = e.height * (r + 1) / rows;
        drawLook(c, 0, y0, e.width, y1 - y0, e.look);
    }
    return jpg ? saveJpg(c, dir + "/" + e.name, error) : savePng(c, dir + "/" + e.name, error);
}

bool writeCharmap(const Entry& e, const std::string& dir, std::string& error)
{
    const std::string& chars = e.look.caption;
    if (chars.empty()) {
        error = e.name + ": a character map needs its characters as the caption";
        return false;
    }
    // Every glyph as big as its cell allows: the digits (or, in a map without
    // them, all its characters) at one size on one baseline, a character that
    // would stick out of its cell at that size smaller, centred in it.
    const int most = 4 * e.height;
    std::string set;
    for (char ch : chars)
        if (ch >= '0' && ch <= '9')
            set += ch;
    if (set.empty())
        set = chars;
    // The smallest fit wins: if one digit fits at 30 and another at 24, all are drawn at 24.
    int size = most;
    for (char ch : set)
        size = std::min(size, Canvas::fitSize(std::string(1, ch), e.width, e.height, 1, most));
    // The entry's size is that of one cell; the picture is a row of them, one for each char of the
    // caption, in its order.
    Canvas c(e.width * int(chars.size()), e.height);
    const Rgba outline{20, 20, 20, 255};
    if (size <= 0)
        return savePng(c, dir + "/" + e.name, error);
    // Centres the box of "0" in the cell. With height 40 and a box from -20 to 0 the baseline is
    // 20 + 20 - 10 = 30, leaving 10 px above and below. Rounding puts the shared baseline on a
    // whole pixel.
    const double baseline =
        std::round(e.height / 2.0 - Canvas::measure("0", size).y - Canvas::measure("0", size).h / 2);
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string ch(1, chars[i]);
        const double x0 = double(i) * e.width;
        TextBox b = Canvas::measure(ch, size);
        // b is relative to the pen position, so adding the baseline gives the glyph's top and
        // bottom in the cell. Below, b.x is subtracted to centre the visible box and not the pen.
        if (b.w <= e.width && baseline + b.y >= 0 && baseline + b.y + b.h <= e.height) {
            c.textAt(ch, std::round(x0 + e.width / 2.0 - b.x - b.w / 2), baseline, size, e.look.colour, outline);
        } else {
            // Capped at the shared size, so such a character never comes out larger than the rest.
            // If no size fits, its cell is left undrawn and later characters keep their places.
            int own = Canvas::fitSize(ch, e.width, e.height, 1, size);
            if (own > 0)
                c.textCentred(ch, x0 + e.width / 2.0, e.height / 2.0, own, e.look.colour, outline);
        }
    }
    return savePng(c, dir + "/" + e.name, error);
}

bool writeSound(const Entry& e, const std::string& dir, std::string& error)
{
    const int rate = 22050;
    // Half a second gives 11025 samples; the minimum of 1 keeps a very short sound from having no
    // data.
    int n = std::max(1, int(e.seconds * rate));
    std::vector<int16_t> samples(static_cast<size_t>(n));
    bool music = e.kind == "music";
    // music: a four-note arpeggio on the given root, repeated
    const float steps[4] = {1.f, 1.25f, 1.5f, 2.f};
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / rate;
        float f = e.hz;
        float env;
        if (music) {
            // Each note lasts a quarter of a second, so the pattern repeats every second. At t =
            // 0.6 the note is 2, which plays 1.5 times the root.
            int note = int(t / 0.25f);
            f *= steps[note % 4];
            float nt = std::fmod(t, 0.25f);
            env = std::min(1.f, nt / 0.01f) * std::exp(-nt * 6.f) * 0.5f;
        } else {
            // A 5 ms rise and a 30 ms fall bring both ends near silence, which avoids clicks; the
            // exponential shapes the decay between them.
            env = std::min(1.f, t / 0.005f) * std::min(1.f, (e.seconds - t) / 0.03f) * std::exp(-t * 4.f);
            f *= 1.f + 0.15f * (t / e.seconds); // a small upward glide
        }
        // The phase is summed sample by sample because f changes over time. Computing it as f * t
        // would make the wave jump at each change of pitch.
        phase += 2.0 * 3.14159265358979 * f / rate;
        // env stays within 0 to 1, so the peak of 12000 fits in 16 bits.
        samples[size_t(i)] = int16_t(std::lround(std::sin(phase) * env * 12000.0));
    }
    std::string path = dir + "/" + e.name;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int k = 0; k < 4; ++k)
            out.put(char((v >> (8 * k)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(char(v & 0xff));
        out.put(char(v >> 8));
    };
    uint32_t bytes = uint32_t(n * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36. WAV integers are low byte first, unlike those in PNG.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // PCM, one channel. The byte rate and block size below follow from 2 bytes a sample, so they
    // must change together with the sample format.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int16_t s : samples)
        u16(uint16_t(s));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace artgen
