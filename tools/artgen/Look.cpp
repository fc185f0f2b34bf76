/*
 * Draws a look in layers onto a Canvas: a shaped body, an optional window cut into it, an optional
 * mark and a caption. Shapes are named path builders in the -1..1 square, kept in one map; marks
 * are branches of drawMark that mix such paths with strokes placed in pixels through Box. The
 * order of the layers counts: the window erases what lies below it, so mark and caption come
 * later. fitCaption settles the text, its size and its place without drawing, and needs the font
 * set beforehand to measure.
 */
#include "Look.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979;

// Set by drawLook before any path runs, since a path builder receives only the context. Being
// shared, it allows one drawing at a time.
double aspect = 1.0; // width / height of the shape being drawn

// After the new sub-path the first line_to only sets the starting point. The order of the points
// matters when outlines are nested: two that run in opposite directions leave a hole.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points)
{
    cairo_new_sub_path(cr);
    for (const auto& p : points)
        cairo_line_to(cr, p.first, p.second);
    cairo_close_path(cr);
}

// |u|^n + |v|^n <= r^n
void superellipse(cairo_t* cr, double n, double r)
{
    const int steps = 160;
    cairo_new_sub_path(cr);
    for (int i = 0; i < steps; ++i) {
        double t = 2 * kPi * i / steps, c = std::cos(t), s = std::sin(t);
        // copysign puts back the sign that fabs took away. A higher n pushes the corners out: with
        // n 5 and r 0.86 the point at 45 degrees is 0.86 * 0.7071^0.4 = 0.75 along both axes,
        // where a circle would reach 0.61.
        cairo_line_to(cr, r * std::copysign(std::pow(std::fabs(c), 2 / n), c),
                      r * std::copysign(std::pow(std::fabs(s), 2 / n), s));
    }
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double ru, double rv)
{
    cairo_save(cr);
    cairo_scale(cr, ru, rv);
    circle(cr, 1);
    cairo_restore(cr);
}

// A hole: the same circle the other way round cancels the fill.
void hole(cairo_t* cr, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, r, 0, -2 * kPi);
    cairo_close_path(cr);
}

const std::map<std::string, ShapePath>& shapes()
{
    static const std::map<std::string, ShapePath> s = {
        {"rect", [](cairo_t* cr) { cairo_rectangle(cr, -1, -1, 2, 2); }},
        {"circle", [](cairo_t* cr) { circle(cr, 0.92); }},
        {"square", [](cairo_t* cr) { superellipse(cr, 5, 0.86); }},
        {"round", [](cairo_t* cr) { superellipse(cr, 8, 0.97); }},
        {"triangle",
         [](cairo_t* cr) {
             polygon(cr, {{0, 0.92}, {0.95, -0.78}, {-0.95, -0.78}});
         }},
        // points down: the way blocks fall
        {"arrowhead",
         [](cairo_t* cr) {
             polygon(cr, {{0, -0.92}, {0.95, 0.6}, {0, 0.2}, {-0.95, 0.6}});
         }},
        {"diamond",
         [](cairo_t* cr) {
             polygon(cr, {{0.95, 0}, {0, 0.95}, {-0.95, 0}, {0, -0.95}});
         }},
        {"hexagon",
         [](cairo_t* cr) {
             double t = 0.94 - 0.82 * 0.56;
             polygon(cr, {{0.94, 0}, {t, 0.82}, {-t, 0.82}, {-0.94, 0}, {-t, -0.82}, {t, -0.82}});
         }},
        {"octagon",
         [](cairo_t* cr) {
             // With a 0.88 and b 0.37 the straight sides are 0.74 long and the slanted ones 0.72,
             // so the shape is close to regular.
             double a = 0.88, b = 1.25 - 0.88;
             polygon(cr, {{a, -b}, {a, b}, {b, a}, {-b, a}, {-a, b}, {-a, -b}, {-b, -a}, {b, -a}});
         }},
        {"star",
         [](cairo_t* cr) {
             // the radius runs straight with the angle from a point (0.97) to
             // between two points (0.42): slightly curved sides
             const int steps = 400;
             cairo_new_sub_path(cr);
             for (int i = 0; i < steps; ++i) {
                 double a = 2 * kPi * i / steps; // from straight up, clockwise
                 // k runs from 0 to 1 within a fifth of the turn: 0 at a point, 0.5 between two.
                 // Each fifth has 80 steps, so step 40 lands on the inner corner with r 0.42.
                 // Rounding in fmod at a point does no harm, as k near 0 and k near 1 both give
                 // 0.97.
                 double k = std::fmod(a, 2 * kPi / 5) / (2 * kPi / 5);
                 double r = 0.42 + (0.97 - 0.42) * std::fabs(1 - 2 * k);
                 cairo_line_to(cr, r * std::sin(a), r * std::cos(a));
             }
             cairo_close_path(cr);
         }},
        {"ring",
         [](cairo_t* cr) {
             circle(cr, 0.92);
             hole(cr, 0.55);
         }},
        {"frame",
         [](cairo_t* cr) {
             cairo_rectangle(cr, -1, -1, 2, 2);
             const double a = 0.78;
             polygon(cr, {{-a, -a}, {-a, a}, {a, a}, {a, -a}}); // the hole, the other way round
         }},
        {"pill",
         [](cairo_t* cr) {
             // a capsule across the long side, whatever the aspect
             double ax = std::max(1.0, aspect), ay = std::max(1.0, 1 / aspect);
             // Lengths count in halves of the short side, which keeps the ends round. For a box
             // three times as wide as high, ax is 3, rx 2 and ry 0, and the scale below squeezes
             // the 3 back to 1. cairo joins the arcs with straight lines.
             double rx = ax - 1, ry = ay - 1, r = 0.95;
             cairo_save(cr);
             cairo_scale(cr, 1 / ax, 1 / ay);
             cairo_new_sub_path(cr);
             cairo_arc(cr, rx, -ry, r, -kPi / 2, 0);
             cairo_arc(cr, rx, ry, r, 0, kPi / 2);
             cairo_arc(cr, -rx, ry, r, kPi / 2, kPi);
             cairo_arc(cr, -rx, -ry, r, kPi, 3 * kPi / 2);
             cairo_close_path(cr);
             cairo_restore(cr);
         }},
        {"cross",
         [](cairo_t* cr) {
             double a = 0.32, b = 0.92;
             polygon(cr, {{a, b},
                          {a, a},
                          {b, a},
                          {b, -a},
                          {a, -a},
                          {a, -b},
                          {-a, -b},
                          {-a, -a},
                          {-b, -a},
                          {-b, a},
                          {-a, a},
                          {-a, b}});
         }},
        {"drop",
         [](cairo_t* cr) {
             cairo_move_to(cr, 0, 0.95);
             cairo_line_to(cr, 0.8, 0);
             // With v up, going from 0 down to -pi passes below the centre and makes the round
             // bottom; closing the path draws the left flank back to the tip.
             cairo_arc_negative(cr, 0, 0, 0.8, 0, -kPi);
             cairo_close_path(cr);
         }},
        {"shield",
         [](cairo_t* cr) {
             cairo_move_to(cr, -0.85, 0.9);
             cairo_line_to(cr, 0.85, 0.9);
             cairo_save(cr);
             cairo_scale(cr, 0.85, std::sqrt(0.9));
             cairo_arc_negative(cr, 0, 0, 1, 0, -kPi);
             cairo_restore(cr);
             cairo_close_path(cr);
         }},
        {"glow", [](cairo_t* cr) { circle(cr, 1); }},
        {"none", [](cairo_t*) {}},
    };
    return s;
}

ShapePath scaled(const ShapePath& f, double s)
{
    return [f, s](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, s, s);
        f(cr);
        cairo_restore(cr);
    };
}

// Pixel coordinates from shape coordinates inside the box.
struct Box
{
    float x, y, w, h;
    // For x 10 and w 100, u 0.5 gives 10 + 0.75 * 100 = 85. In py the sign turns, so v 1 is the
    // top edge, y itself.
    float px(float u) const { return x + (u + 1.f) * 0.5f * w; }
    float py(float v) const { return y + (1.f - v) * 0.5f * h; }
};

const Rgba kWhite{255, 255, 255, 255};
const Rgba kDark{30, 30, 40, 255};

void arrow(Canvas& c, const Box& b, float th)
{
    // a double-headed arrow along the picture's height: a rocket's direction
    for (int pass = 0; pass < 2; ++pass) {
        // All dark strokes come before the white ones; otherwise the dark edge of one stroke would
        // cross the white of another where they meet at the tips.
        Rgba col = pass ? kWhite : kDark;
        float t = pass ? th : th * 1.9f;
        c.line(b.px(0), b.py(0.72f), b.px(0), b.py(-0.72f), t, col);
        c.line(b.px(0), b.py(0.8f), b.px(-0.38f), b.py(0.38f), t, col);
        c.line(b.px(0), b.py(0.8f), b.px(0.38f), b.py(0.38f), t, col);
        c.line(b.px(0), b.py(-0.8f), b.px(-0.38f), b.py(-0.38f), t, col);
        c.line(b.px(0), b.py(-0.8f), b.px(0.38f), b.py(-0.38f), t, col);
    }
}

// three points above a band
void crown(cairo_t* cr)
{
    polygon(cr, {{-0.78, -0.55},
                 {0.78, -0.55},
                 {0.78, 0.05},
                 {0.585, 0.65},
                 {0.39, 0.05},
                 {0.195, 0.65},
                 {0, 0.05},
                 {-0.195, 0.65},
                 {-0.39, 0.05},
                 {-0.585, 0.65},
                 {-0.78, 0.05}});
}

void drawMark(Canvas& c, const Box& b, const std::string& mark)
{
    float th = std::max(2.f, std::min(b.w, b.h) * 0.09f);
    int x0 = int(b.x), y0 = int(b.y), w = int(b.w), h = int(b.h);
    auto sub = [&](float cu, float cv, float su, float sv) {
        // cu, cv is the centre and su, sv half the size in shape units. The box spans two units,
        // so su * b.w is the full width: su 0.55 in a box 100 wide gives 55 pixels, starting at
        // 22.5 when cu is 0.
        return Box{b.px(cu - su), b.py(cv + sv), su * b.w, sv * b.h};
    };
    if (mark == "arrow") {
        arrow(c, b, th);
    } else if (mark == "bomb") {
        Box ball = sub(0.f, -0.1f, 0.55f, 0.55f);
        c.fillShape(int(ball.x), int(ball.y), int(ball.w), int(ball.h), kDark, shapes().at("circle"));
        c.fillShape(int(ball.x + ball.w * 0.2f), int(ball.y + ball.h * 0.15f), int(ball.w * 0.3f), int(ball.h * 0.3f),
                    Rgba{200, 200, 220, 200}, shapes().at("circle"));
        c.line(b.px(0.25f), b.py(0.35f), b.px(0.5f), b.py(0.7f), th * 0.8f, Rgba{120, 80, 40, 255});
        Box spark = sub(0.55f, 0.75f, 0.18f, 0.18f);
        c.fillShape(int(spark.x), int(spark.y), int(spark.w), int(spark.h), Rgba{255, 230, 60, 255},
                    shapes().at("star"));
    } else if (mark == "rainbow") {
        const Rgba cols[6] = {{230, 40, 40, 255}, {250, 140, 20, 255}, {250, 220, 30, 255},
                              {60, 190, 60, 255}, {40, 110, 230, 255}, {150, 60, 200, 255}};
        for (int i = 0; i < 6; ++i) {
            c.fillShape(x0, y0, w, h, cols[i], [i](cairo_t* cr) {
                cairo_move_to(cr, 0, 0);
                // Wedges of 60 degrees, starting at the left and passing through the bottom. Each
                // begins at the centre, so closing it makes a slice.
                cairo_arc(cr, 0, 0, 0.7, -kPi + i * kPi / 3, -kPi + (i + 1) * kPi / 3);
                cairo_close_path(cr);
            });
        }
        c.fillShape(x0, y0, w, h, kWhite, [](cairo_t* cr) { circle(cr, 0.2); });
    } else if (mark == "clock") {
        // a white dial with a clear face: the countdown number goes there
        c.fillShape(x0, y0, w, h, kWhite, [](cairo_t* cr) {
            circle(cr, 0.62);
            hole(cr, 0.5);
        });
        c.fillShape(x0, y0, w, h, Rgba{20, 20, 30, 200}, [](cairo_t* cr) { circle(cr, 0.5); });
        c.fillShape(x0, y0, w, h, kWhite, [](cairo_t* cr) { cairo_rectangle(cr, -0.07, 0.62, 0.14, 0.23); });
    } else if (mark == "stripes") {
        for (float k = -1.6f; k <= 1.6f; k += 0.4f)
            c.line(b.px(k - 0.4f), b.py(-1.f), b.px(k + 0.4f), b.py(1.f), th * 0.6f, Rgba{255, 255, 255, 170});
    } else if (mark == "chain") {
        Rgba steel{170, 175, 185, 255};
        for (int i = -1; i <= 1; ++i) {
            // v takes the opposite sign of u, so the links step from the upper left to the lower
            // right, along the line drawn last.
            Box l = sub(i * 0.55f, i * -0.55f, 0.34f, 0.22f);
            c.fillShape(int(l.x), int(l.y), int(l.w), int(l.h), kDark, shapes().at("ring"));
            c.fillShape(int(l.x + 1), int(l.y + 1), int(l.w - 2), int(l.h - 2), steel, shapes().at("ring"));
        }
        c.line(b.px(-0.9f), b.py(0.9f), b.px(0.9f), b.py(-0.9f), th * 0.5f, steel);
    } else if (mark == "cracks") {
        Rgba k{40, 35, 30, 255};
        c.line(b.px(-0.7f), b.py(0.6f), b.px(-0.1f), b.py(0.1f), th * 0.5f, k);
        c.line(b.px(-0.1f), b.py(0.1f), b.px(0.2f), b.py(0.5f), th * 0.5f, k);
        c.line(b.px(-0.1f), b.py(0.1f), b.px(0.4f), b.py(-0.6f), th * 0.5f, k);
    } else if (mark == "dots") {
        // The limit lies a little above 0.6 because adding up steps of 0.4 rounds, and the last
        // dot could be missed. The values are -0.6, -0.2, 0.2 and 0.6 both ways, so 16 dots.
        for (float u = -0.6f; u <= 0.61f; u += 0.4f)
            for (float v = -0.6f; v <= 0.61f; v += 0.4f) {
                Box d = sub(u, v, 0.09f, 0.09f);
                // The extra pixel keeps tiny dots from vanishing: in a box 10 wide a dot measures
                // 0.9, which the cast turns into 0.
                c.fillShape(int(d.x), int(d.y), int(d.w) + 1, int(d.h) + 1, Rgba{255, 255, 255, 150},
                            shapes().at("circle"));
            }
    } else if (mark == "grid") {
        Rgba k{90, 55, 25, 255};
        for (float t = -0.5f; t <= 0.51f; t += 0.5f) {
            c.line(b.px(t), b.py(-0.95f), b.px(t), b.py(0.95f), th * 0.5f, k);
            c.line(b.px(-0.95f), b.py(t), b.px(0.95f), b.py(t), th * 0.5f, k);
        }
    } else if (mark == "crown") {
        Rgba gold{255, 205, 40, 255};
        c.fillShape(x0, y0, w, h, kDark, crown);
        c.fillShape(x0 + 2, y0 + 2, w - 4, h - 4, gold, crown);
    } else if (mark == "cup") {
        Rgba gold{245, 200, 60, 255};
        c.fillShape(x0, y0, w, h, gold, [](cairo_t* cr) {
            // the bowl widens as a square root from its foot
            const int steps = 48;
            cairo_new_sub_path(cr);
            for (int i = 0; i <= steps; ++i) {
                double v = 0.1 + 0.65 * i / steps;
                // The right side, from 0.1 at the foot to 0.65 at the rim. A quarter of the way
                // up, at i = 12, the root is 0.5 and u is 0.275 + 0.1 = 0.375.
                cairo_line_to(cr, 0.55 * std::sqrt((v - 0.1) / 0.65) + 0.1, v);
            }
            for (int i = steps; i >= 0; --i) {
                double v = 0.1 + 0.65 * i / steps;
                cairo_line_to(cr, -0.55 * std::sqrt((v - 0.1) / 0.65) - 0.1, v);
            }
            cairo_close_path(cr);
            cairo_rectangle(cr, -0.1, -0.5, 0.2, 0.6);
            cairo_rectangle(cr, -0.45, -0.75, 0.9, 0.25);
        });
    } else if (mark == "bolt") {
        c.line(b.px(0.2f), b.py(0.85f), b.px(-0.25f), b.py(0.05f), th, Rgba{255, 240, 80, 255});
        c.line(b.px(-0.25f), b.py(0.05f), b.px(0.25f), b.py(0.0f), th, Rgba{255, 240, 80, 255});
        c.line(b.px(0.25f), b.py(0.0f), b.px(-0.2f), b.py(-0.85f), th, Rgba{255, 240, 80, 255});
    } else if (mark == "plus" || mark == "minus") {
        c.line(b.px(-0.6f), b.py(0), b.px(0.6f), b.py(0), th * 1.5f, kWhite);
        if (mark == "plus")
            c.line(b.px(0), b.py(-0.6f), b.px(0), b.py(0.6f), th * 1.5f, kWhite);
    } else if (mark == "seed") {
        c.fillShape(x0, y0, w, h, Rgba{120, 80, 40, 255}, [](cairo_t* cr) { ellipse(cr, 0.4, 0.6); });
        c.line(b.px(0), b.py(0.5f), b.px(0.25f), b.py(0.85f), th * 0.7f, Rgba{60, 170, 60, 255});
    }
}

} // namespace

bool knownShape(const std::string& shape)
{
    // drawLook fetches the shape with at(), which throws for a name that is not in the map, so
    // names from outside need this test first.
    return shapes().count(shape) != 0;
}

bool knownMark(const std::string& mark)
{
    // Has to match the names drawMark tests for: a name listed here without a branch there would
    // draw nothing and give no error. The empty name stands for no mark.
    static const char* marks[] = {"",     "arrow", "bomb",  "rainbow", "clock", "stripes", "chain", "cracks",
                                  "dots", "grid",  "crown", "cup",     "bolt",  "plus",    "minus", "seed"};
    for (const char* m : marks)
        if (mark == m)
            return true;
    return false;
}

void drawLook(Canvas& canvas, int x, int y, int w, int h, const Look& look)
{
    aspect = h > 0 ? double(w) / double(h) : 1.0;
    const ShapePath& path = shapes().at(look.shape);
    // An alpha of 0 in colour2 means that none is given; the lower colour is then the main one at
    // 0.62, so 100 becomes 62.
    Rgba bottom = look.colour2.a ? look.colour2 : darker(look.colour, 0.62f);
    if (look.shape == "none") {
        // caption (and mark) only: digits and signs
    } else if (look.shape == "glow") {
        canvas.glow(x, y, w, h, look.colour);
    } else if (look.shape == "rect" || look.shape == "frame") {
        canvas.fillShapeGradient(x, y, w, h, look.colour, bottom, path);
    } else {
        // a dark rim, then the body, then a soft highlight at the top
        canvas.fillShape(x, y, w, h, darker(bottom, 0.55f), path);
        // Shrunk to 0.88 so that the darker fill below stays visible as a rim. Only the path is
        // scaled; the gradient still spans the full box.
        canvas.fillShapeGradient(x, y, w, h, look.colour, bottom, scaled(path, 0.88));
        const ShapePath top = [](cairo_t* cr) { cairo_rectangle(cr, -1, 0.25, 2, 0.75); };
        canvas.fillShape(
            x, y, w, h, Rgba{255, 255, 255, 70},
            [&](cairo_t* cr) {
                cairo_save(cr);
                // The points are scaled to 0.7 first and then moved up by 0.25. The circle of 0.92
                // thus tops out at 0.25 + 0.644 = 0.894, still within the shape, and the clip
                // keeps only what lies above 0.25.
                cairo_translate(cr, 0, 0.25);
                cairo_scale(cr, 0.7, 0.7);
                path(cr);
                cairo_restore(cr);
            },
            &top);
    }
    Box box{float(x), float(y), float(w), float(h)};
    // The window holds left, bottom, right and top as fractions of the box; a right edge that is
    // not beyond the left one means no window.
    if (look.window[2] > look.window[0]) {
        const float* f = look.window;
        int l = x + int(std::lround(f[0] * w)), r = x + int(std::lround(f[2] * w));
        // The fractions count from the bottom, pixels from the top: with h 64 a top of 0.75 gives
        // y + 64 - 48 = y + 16, and a bottom of 0.25 gives y + 48.
        int t = y + h - int(std::lround(f[3] * h)), b = y + h - int(std::lround(f[1] * h));
        // Without this the tint would blend with the body instead of leaving the window
        // see-through.
        canvas.clear(l, t, r - l, b - t);
        canvas.fillShape(l, t, r - l, b - t, Rgba{20, 20, 30, 110}, shapes().at("rect"));
    }
    if (!look.mark.empty())
        drawMark(canvas, box, look.mark);
    Caption c = fitCaption(look, w, h);
    if (c.size > 0)
        canvas.textCentred(c.text, x + c.cx, y + c.cy, c.size, Rgba{255, 255, 255, 255}, Rgba{20, 20, 20, 255});
}

Caption fitCaption(const Look& look, int w, int h)
{
    Caption c;
    c.text = look.caption;
    if (c.text.empty())
        return c;
    // Alone, a caption fills the frame's height (the shape's rim aside); under
    // a mark it keeps to a band at the bottom.
    const bool bare = look.shape == "none";
    // The total for both sides, not for each: a frame of 64 x 64 loses 8 across and 6 in height,
    // leaving 56 x 58.
    const double padX = bare ? 0 : std::max(4, w / 8), padY = bare ? 0 : std::max(2, h / 10);
    double bw = w - padX, bh = h - padY;
    c.cx = w / 2;
    c.cy = h / 2;
    if (!look.mark.empty() || !look.place.empty()) {
        // a band of a third of the frame (at least 16 px) at its bottom or top
        bh = std::max(h / 3.0, std::min(double(h), 16.0));
        // Half the band plus one pixel from the edge. For h 64 the band is 21.3, so the centre is
        // 12 at the top or 52 at the bottom; for h 30 the minimum applies and the band is 16.
        c.cy = int(std::lround(look.place == "top" ? bh / 2 + 1 : h - bh / 2 - 1));
    }
    // A captionMax of zero or less sets no limit of its own; other values are pulled into
    // kMinCaption..kMaxCaption.
    const int most = look.captionMax > 0 ? std::max(kMinCaption, std::min(kMaxCaption, look.captionMax)) : kMaxCaption;
    c.size = Canvas::fitSize(c.text, bw, bh, kMinCaption, most);
    if (c.size > 0)
        return c;
    // too wide even at the smallest size: shortened, one character at a time
    c.shortened = true;
    // The huge width leaves height as the only test. If that fails, dropping characters cannot
    // help.
    if (Canvas::fitSize("0", 1e6, bh, kMinCaption, kMinCaption) == 0) {
        c.size = 0; // not even a line of the smallest text fits the height
        return c;
    }
    std::string t = c.text;
    while (!t.empty()) {
        do
            t.pop_back();
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xc0) == 0x80);
        // a dangling lead byte of a longer character goes too
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xc0) == 0xc0)
            t.pop_back();
        std::string candidate = t + "\u2026";
        if (Canvas::fitSize(candidate, bw, bh, kMinCaption, kMinCaption) > 0) {
            c.text = candidate;
            c.size = kMinCaption;
            return c;
        }
    }
    // Not even the ellipsis alone fits. Size 0 makes drawLook skip the caption, while text still
    // holds it in full.
    c.size = 0;
    return c;
}

} // namespace artgen
