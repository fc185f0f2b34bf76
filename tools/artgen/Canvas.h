#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace artgen {

struct Rgba
{
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// "#rrggbb" or "#rrggbbaa"; false when it is neither.
bool parseColour(const std::string& text, Rgba& out);
Rgba mix(Rgba a, Rgba b, float t);
Rgba darker(Rgba c, float f);

// A text's box in pixels from its pen on the baseline, y down.
struct TextBox
{
    double x = 0, y = 0, w = 0, h = 0;
};

// Builds a path in shape coordinates: u, v in -1..1 across the box, v up.
using ShapePath = std::function<void(cairo_t*)>;

// A picture drawn with cairo into memory, so the generator needs no display
// and gives the same bytes on every machine.
class Canvas
{
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    void fill(Rgba c);
    // Makes the box see-through.
    void clear(int x0, int y0, int w, int h);

    // The gradient runs from top (the box's first row) to bottom (its last).
    // Fills the path inside the box, clipped to it (and to clip, when given).
    void fillShape(int x0, int y0, int w, int h, Rgba c, const ShapePath& path, const ShapePath* clip = nullptr);
    void fillShapeGradient(int x0, int y0, int w, int h, Rgba top, Rgba bottom, const ShapePath& path);
    // Soft light inside the box: alpha falls off as (1 - r)^2 from the centre.
    void glow(int x0, int y0, int w, int h, Rgba c);
    // A stroke with round ends, in pixels.
    void line(float x0, float y0, float x1, float y1, float thickness, Rgba c);

    // Text is outlined for legibility, the outline half its width outside the
    // glyphs (outlineOf). A text's box is its ink with the outline round it,
    // never less tall than a digit, so "1" and "0" sit alike.
    static double outlineOf(int size);
    static TextBox measure(const std::string& utf8, int size);
    // The largest size from minSize to maxSize whose box fits w x h; 0 when
    // none does. A text without ink fits at maxSize.
    static int fitSize(const std::string& utf8, double w, double h, int minSize, int maxSize);
    // Its box centred at (cx, cy).
    void textCentred(const std::string& utf8, double cx, double cy, int size, Rgba colour, Rgba outline);
    void textAt(const std::string& utf8, double penX, double baseline, int size, Rgba colour, Rgba outline);

    // Straight-alpha RGBA, row by row.
    std::vector<Rgba> pixels() const;
    SDL_Surface* toSurface() const; // caller frees

    // The caption font, found by fontconfig from "Family:style=Style"; set once
    // before drawing text. False, with the reason, when the machine lacks it.
    static bool setFont(const std::string& pattern, std::string& error);
    static void closeFont();

private:
    void fillBox(int x0, int y0, int w, int h, const ShapePath& path, const ShapePath* clip);

    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace artgen
