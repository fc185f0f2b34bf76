#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace artgen {

struct Rgba
{
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// "#rrggbb" or "#rrggbbaa"; false when it is neither.
bool parseColour(const std::string& text, Rgba& out);
Rgba mix(Rgba a, Rgba b, float t);
Rgba darker(Rgba c, float f);

// A straight-alpha RGBA picture drawn in software, so the generator needs no
// display and gives the same bytes on every machine.
class Canvas
{
public:
    Canvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);
    // Source-over blend of c at the given coverage (0..1).
    void blend(int x, int y, Rgba c, float coverage);
    void fill(Rgba c);

    // Fills every pixel whose centre region satisfies inside(u, v), with u, v
    // in -1..1 across the rectangle (v up), 4 x 4 samples a pixel.
    void fillShape(int x0, int y0, int w, int h, Rgba c, const std::function<bool(float u, float v)>& inside);
    // Vertical gradient from top to bottom inside the shape.
    void fillShapeGradient(int x0, int y0, int w, int h, Rgba top, Rgba bottom,
                           const std::function<bool(float u, float v)>& inside);
    void line(float x0, float y0, float x1, float y1, float thickness, Rgba c);

    // Text centred at (cx, cy), shrunk to fit maxWidth; outlined for legibility.
    void text(const std::string& utf8, int cx, int cy, int maxWidth, int size, Rgba colour, Rgba outline);

    void blit(const Canvas& src, int x, int y);
    SDL_Surface* toSurface() const; // caller frees
    const std::vector<Rgba>& pixels() const { return px_; }

    // The font for captions; set once before drawing text.
    static bool setFont(const std::string& path);
    static void closeFont();

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

} // namespace artgen
