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
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba darker(Rgba c, float f)
{
    return Rgba{uint8_t(c.r * f), uint8_t(c.g * f), uint8_t(c.b * f), c.a};
}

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
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    setSource(cr_, c);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::fillBox(int x0, int y0, int w, int h, const ShapePath& path, const ShapePath* clip)
{
    cairo_rectangle(cr_, x0, y0, w, h);
    cairo_clip(cr_);
    if (clip) {
        cairo_save(cr_);
        toShape(cr_, x0, y0, w, h);
        cairo_new_path(cr_);
        (*clip)(cr_);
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
        cairo_pattern_add_color_stop_rgba(g, r, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * (1 - r) * (1 - r));
    }
    cairo_set_source(cr_, g);
    cairo_rectangle(cr_, -1, -1, 2, 2);
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_pattern_destroy(g);
}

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

void Canvas::text(const std::string& utf8, int cx, int cy, int maxWidth, int size, Rgba colour, Rgba outline)
{
    if (utf8.empty() || !g_face)
        return;
    cairo_save(cr_);
    cairo_set_font_face(cr_, g_face);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    for (int s = size; s >= 6; s -= 2) {
        cairo_set_font_size(cr_, s);
        cairo_text_extents_t te;
        cairo_text_extents(cr_, utf8.c_str(), &te);
        if (te.x_advance > maxWidth && s > 6)
            continue;
        cairo_font_extents_t fe;
        cairo_font_extents(cr_, &fe);
        double x = std::floor(cx - te.x_advance / 2);
        double baseline = std::floor(cy - (fe.ascent + fe.descent) / 2) + fe.ascent;
        cairo_move_to(cr_, x, baseline);
        cairo_text_path(cr_, utf8.c_str());
        if (outline.a) {
            setSource(cr_, outline);
            cairo_set_line_width(cr_, 2.0 * std::max(1, s / 10));
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr_);
        }
        setSource(cr_, colour);
        cairo_fill(cr_);
        break;
    }
    cairo_restore(cr_);
}

std::vector<Rgba> Canvas::pixels() const
{
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::vector<Rgba> out(size_t(w_) * size_t(h_));
    for (int y = 0; y < h_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w_; ++x) {
            uint32_t p = row[x]; // premultiplied 0xAARRGGBB
            uint32_t a = p >> 24;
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
    closeFont();
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!want) {
        error = "cannot read the font pattern \"" + pattern + "\"";
        return false;
    }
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
    return true;
}

void Canvas::closeFont()
{
    if (g_face)
        cairo_font_face_destroy(g_face);
    g_face = nullptr;
}

} // namespace artgen
