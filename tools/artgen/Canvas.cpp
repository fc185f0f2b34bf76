/*
 * Draws shapes, lines and outlined text with cairo into an image in memory and hands the pixels
 * out as straight-alpha colours or an SDL surface. Shapes arrive as callbacks that build a path in
 * a -1..1 square; fillBox maps that square onto a pixel box, clips and fills. Text uses one font
 * shared by all canvases: setFont must succeed first, and until then a text measures as empty and
 * is not drawn. fitSize and textCentred work from the same box, that of fitBox, so what was fitted
 * is also what gets centred.
 */
#include "Canvas.h"

#include <SDL.h>
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace artgen {

namespace {

cairo_font_face_t* g_face = nullptr;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void setSource(cairo_t* cr, Rgba c)
{
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// Shape coordinates for the box: u, v in -1..1, v up.
void toShape(cairo_t* cr, int x0, int y0, int w, int h)
{
    // One unit becomes half the box, and the minus turns v upwards. In a box at (10, 20) of 40 x
    // 60, the shape point (1, 1) lands on (50, 20), the upper right corner.
    cairo_translate(cr, x0 + w * 0.5, y0 + h * 0.5);
    cairo_scale(cr, w * 0.5, -h * 0.5);
}

std::string fcText(FcPattern* p, const char* object)
{
    FcChar8* s = nullptr;
    return FcPatternGetString(p, object, 0, &s) == FcResultMatch ? reinterpret_cast<const char*>(s) : "";
}

} // namespace

bool parseColour(const std::string& t, Rgba& out)
{
    if (t.size() != 7 && t.size() != 9)
        return false;
    if (t[0] != '#')
        return false;
    // Alpha stays 255 for the short form: seven characters give three pairs of digits, nine give
    // four.
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (t.size() - 1) / 2; ++i) {
        int hi = hexDigit(t[1 + i * 2]), lo = hexDigit(t[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return false;
        v[i] = uint8_t(hi * 16 + lo);
    }
    out = Rgba{v[0], v[1], v[2], v[3]};
    return true;
}

Rgba mix(Rgba a, Rgba b, float t)
{
    // Rounded to the nearest, so 0 and 255 at 0.5 give 128. t belongs in 0..1; beyond it a channel
    // can leave 0..255 and wrap in the cast.
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba darker(Rgba c, float f)
{
    return Rgba{uint8_t(c.r * f), uint8_t(c.g * f), uint8_t(c.b * f), c.a};
}

// The surface is made from the clamped w_ and h_, so these members must stay declared before
// surface_, and surface_ before cr_. A zero or negative size becomes one pixel.
Canvas::Canvas(int width, int height)
    : w_(std::max(1, width)), h_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_)), cr_(cairo_create(surface_))
{
}

Canvas::~Canvas()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::fill(Rgba c)
{
    cairo_save(cr_);
    // SOURCE replaces the pixels, alpha included; the default operator would blend a see-through
    // colour over the old picture.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    setSource(cr_, c);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::clear(int x0, int y0, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr_, x0, y0, w, h);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

// Leaves its clips in force on cr_, so callers wrap it in save and restore. They also set the
// source beforehand.
void Canvas::fillBox(int x0, int y0, int w, int h, const ShapePath& path, const ShapePath* clip)
{
    cairo_rectangle(cr_, x0, y0, w, h);
    cairo_clip(cr_);
    if (clip) {
        cairo_save(cr_);
        toShape(cr_, x0, y0, w, h);
        cairo_new_path(cr_);
        (*clip)(cr_);
        // The path built so far survives this restore, but a clip would be undone by it; that is
        // why the clip is set only afterwards.
        cairo_restore(cr_);
        cairo_clip(cr_);
    }
    cairo_save(cr_);
    toShape(cr_, x0, y0, w, h);
    cairo_new_path(cr_);
    path(cr_);
    cairo_restore(cr_); // the path stays, in pixels
    cairo_fill(cr_);
}

void Canvas::fillShape(int x0, int y0, int w, int h, Rgba c, const ShapePath& path, const ShapePath* clip)
{
    if (w <= 0 || h <= 0)
        return;
    cairo_save(cr_);
    setSource(cr_, c);
    fillBox(x0, y0, w, h, path, clip);
    cairo_restore(cr_);
}

void Canvas::fillShapeGradient(int x0, int y0, int w, int h, Rgba top, Rgba bottom, const ShapePath& path)
{
    if (w <= 0 || h <= 0)
        return;
    // one colour a row, from the first row's centre to the last one's
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0 + 0.5, 0, y0 + std::max(0.5, h - 0.5));
    cairo_pattern_add_color_stop_rgba(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, bottom.a / 255.0);
    cairo_save(cr_);
    // Set before fillBox changes the transform, so the gradient's coordinates stay pixels: a box
    // at y 20, 10 high, runs from 20.5 to 29.5.
    cairo_set_source(cr_, g);
    fillBox(x0, y0, w, h, path, nullptr);
    cairo_restore(cr_);
    cairo_pattern_destroy(g);
}

void Canvas::glow(int x0, int y0, int w, int h, Rgba c)
{
    if (w <= 0 || h <= 0)
        return;
    cairo_save(cr_);
    toShape(cr_, x0, y0, w, h);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const int stops = 24;
    for (int i = 0; i <= stops; ++i) {
        double r = double(i) / stops;
        // cairo blends linearly between stops, so 25 of them trace the curve closely. Halfway out,
        // i = 12 gives r 0.5 and a quarter of c's alpha; the last stop is fully clear, which
        // leaves the box's corners untouched.
        cairo_pattern_add_color_stop_rgba(g, r, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * (1 - r) * (1 - r));
    }
    cairo_set_source(cr_, g);
    cairo_rectangle(cr_, -1, -1, 2, 2);
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_pattern_destroy(g);
}

// Has no box to clip to: a stroke that runs past a shape is cut only at the canvas edge.
void Canvas::line(float x0, float y0, float x1, float y1, float thickness, Rgba c)
{
    cairo_save(cr_);
    setSource(cr_, c);
    cairo_set_line_width(cr_, thickness);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

namespace {

// One context for measuring text, made with the font.
cairo_surface_t* g_measureSurface = nullptr;
cairo_t* g_measure = nullptr;

// Measuring and drawing both come through here, because with different settings the measured box
// would not match the drawn glyphs. Hinting is off, so glyphs and advances are not snapped to
// whole pixels.
void useFont(cairo_t* cr, double size)
{
    cairo_set_font_face(cr, g_face);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_size(cr, size);
}

// The ink of utf8 at size, from the pen on the baseline (y down), without the
// outline, widened to the pen's advance; a text with no ink (spaces) is empty.
TextBox ink(const std::string& utf8, double size)
{
    TextBox b;
    if (!g_measure || utf8.empty())
        return b;
    useFont(g_measure, size);
    cairo_text_extents_t te;
    cairo_text_extents(g_measure, utf8.c_str(), &te);
    // across, the pen's whole advance as well: every digit is as wide as "0",
    // so digits drawn one to a frame all come out at one size
    b.x = std::min(0.0, te.x_bearing);
    b.y = te.y_bearing;
    // With a bearing of -2, an advance of 10 and ink 11 wide, x is -2 and the width is max(10, 9)
    // + 2 = 12.
    b.w = std::max(te.x_advance, te.x_bearing + te.width) - b.x;
    b.h = te.height;
    if (te.width <= 0 || te.height <= 0)
        b.w = b.h = 0;
    return b;
}

// The box a text is fitted and centred by: its ink, the height of a digit
// always counted (so "1" and "-" sit as "0" does), and the outline round it.
TextBox fitBox(const std::string& utf8, double size)
{
    TextBox b = ink(utf8, size);
    if (b.w <= 0 || b.h <= 0)
        return TextBox{};
    TextBox digit = ink("0", size);
    double top = std::min(b.y, digit.y), bottom = std::max(b.y + b.h, digit.y + digit.h);
    double o = Canvas::outlineOf(int(size));
    return TextBox{b.x - o, top - o, b.w + 2 * o, bottom - top + 2 * o};
}

} // namespace

double Canvas::outlineOf(int size)
{
    // Whole-number division, at least one pixel: 8 gives 1, 25 gives 2, 40 gives 4.
    return std::max(1, size / 10);
}

TextBox Canvas::measure(const std::string& utf8, int size)
{
    return fitBox(utf8, size);
}

int Canvas::fitSize(const std::string& utf8, double w, double h, int minSize, int maxSize)
{
    const double ref = 100.0;
    TextBox r = fitBox(utf8, ref);
    if (r.w <= 0 || r.h <= 0)
        return maxSize; // nothing to draw fits anywhere
    // the ink grows with the size and the outline by a tenth of it; start from
    // that guess and step down to the first size that truly fits
    double o = outlineOf(int(ref));
    double perW = (r.w - 2 * o) / ref + 0.2, perH = (r.h - 2 * o) / ref + 0.2;
    int s = std::min(maxSize, int(std::floor(std::min(w / perW, h / perH))) + 1);
    for (; s >= minSize; --s) {
        TextBox b = fitBox(utf8, s);
        if (b.w <= w && b.h <= h)
            return s;
    }
    return 0;
}

void Canvas::textCentred(const std::string& utf8, double cx, double cy, int size, Rgba colour, Rgba outline)
{
    TextBox b = fitBox(utf8, size);
    if (b.w <= 0 || !g_face)
        return;
    // b.x and b.y lead from the pen to the box's corner, so taking them and half the box away puts
    // the box's centre on (cx, cy). With cx 50, b.x -1 and a width of 20 the pen goes to 41.
    textAt(utf8, std::round(cx - b.x - b.w / 2), std::round(cy - b.y - b.h / 2), size, colour, outline);
}

void Canvas::textAt(const std::string& utf8, double penX, double baseline, int size, Rgba colour, Rgba outline)
{
    if (utf8.empty() || !g_face)
        return;
    cairo_save(cr_);
    useFont(cr_, size);
    cairo_move_to(cr_, penX, baseline);
    cairo_text_path(cr_, utf8.c_str());
    if (outline.a) {
        setSource(cr_, outline);
        cairo_set_line_width(cr_, 2.0 * outlineOf(size));
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        // The outline is stroked first and the path kept, so the fill covers the stroke's inner
        // half and the letters keep their full weight.
        cairo_stroke_preserve(cr_);
    }
    setSource(cr_, colour);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

std::vector<Rgba> Canvas::pixels() const
{
    // Pending drawing must reach the image before its memory is read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::vector<Rgba> out(size_t(w_) * size_t(h_));
    for (int y = 0; y < h_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w_; ++x) {
            uint32_t p = row[x]; // premultiplied 0xAARRGGBB
            uint32_t a = p >> 24;
            // Divides the alpha back out, rounded: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
            // 128. At alpha 0 there is no colour to recover, and the test avoids a division by
            // zero.
            auto un = [a](uint32_t v) { return uint8_t(a ? (v * 255 + a / 2) / a : 0); };
            out[size_t(y) * size_t(w_) + size_t(x)] =
                Rgba{un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), uint8_t(a)};
        }
    }
    return out;
}

SDL_Surface* Canvas::toSurface() const
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    std::vector<Rgba> px = pixels();
    SDL_LockSurface(s);
    for (int y = 0; y < h_; ++y) {
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w_; ++x) {
            const Rgba& c = px[size_t(y * w_ + x)];
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

bool Canvas::setFont(const std::string& pattern, std::string& error)
{
    // The old font goes first, so after a failure there is no font at all rather than the former
    // one.
    closeFont();
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!want) {
        error = "cannot read the font pattern \"" + pattern + "\"";
        return false;
    }
    // Read before the substitutions below, which add families and defaults to want; the match has
    // to be held against what was asked for.
    const std::string family = fcText(want, FC_FAMILY), style = fcText(want, FC_STYLE);
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* got = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    // fontconfig always offers some font; a stand-in would change every caption
    if (!got || strcasecmp(fcText(got, FC_FAMILY).c_str(), family.c_str()) != 0 ||
        (!style.empty() && strcasecmp(fcText(got, FC_STYLE).c_str(), style.c_str()) != 0)) {
        error = "no font \"" + pattern + "\" on this machine" +
                (got ? " (the nearest is " + fcText(got, FC_FAMILY) + " " + fcText(got, FC_STYLE) + ")" : "");
        if (got)
            FcPatternDestroy(got);
        return false;
    }
    g_face = cairo_ft_font_face_create_for_pattern(got);
    FcPatternDestroy(got); // the face keeps its own reference
    if (cairo_font_face_status(g_face) != CAIRO_STATUS_SUCCESS) {
        error = "cannot open the font \"" + pattern + "\"";
        closeFont();
        return false;
    }
    g_measureSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    g_measure = cairo_create(g_measureSurface);
    return true;
}

void Canvas::closeFont()
{
    if (g_measure)
        cairo_destroy(g_measure);
    if (g_measureSurface)
        cairo_surface_destroy(g_measureSurface);
    g_measure = nullptr;
    g_measureSurface = nullptr;
    if (g_face)
        cairo_font_face_destroy(g_face);
    g_face = nullptr;
}

} // namespace artgen
