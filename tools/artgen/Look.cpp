#include "Look.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace artgen {

namespace {

using Inside = std::function<bool(float, float)>;
constexpr float kPi = 3.14159265f;

float aspect = 1.f; // width / height of the shape being drawn

const std::map<std::string, Inside>& shapes()
{
    static const std::map<std::string, Inside> s = {
        {"rect", [](float u, float v) { return std::fabs(u) <= 1.f && std::fabs(v) <= 1.f; }},
        {"circle", [](float u, float v) { return u * u + v * v <= 0.92f * 0.92f; }},
        {"square",
         [](float u, float v) {
             return std::pow(std::fabs(u), 5.f) + std::pow(std::fabs(v), 5.f) <= std::pow(0.86f, 5.f);
         }},
        {"round",
         [](float u, float v) {
             return std::pow(std::fabs(u), 8.f) + std::pow(std::fabs(v), 8.f) <= std::pow(0.97f, 8.f);
         }},
        {"triangle", [](float u, float v) { return v >= -0.78f && std::fabs(u) <= 0.95f * (0.92f - v) / 1.7f; }},
        {"diamond", [](float u, float v) { return std::fabs(u) + std::fabs(v) <= 0.95f; }},
        {"hexagon",
         [](float u, float v) { return std::fabs(v) <= 0.82f && std::fabs(u) + std::fabs(v) * 0.56f <= 0.94f; }},
        {"octagon",
         [](float u, float v) {
             return std::fabs(u) <= 0.88f && std::fabs(v) <= 0.88f && std::fabs(u) + std::fabs(v) <= 1.25f;
         }},
        {"star",
         [](float u, float v) {
             float r = std::sqrt(u * u + v * v);
             float a = std::atan2(u, v) + 2.f * kPi;
             float seg = 2.f * kPi / 5.f;
             float k = std::fmod(a, seg) / seg; // 0 at a point, 0.5 between points
             float lim = 0.42f + (0.97f - 0.42f) * std::fabs(1.f - 2.f * k);
             return r <= lim;
         }},
        {"ring",
         [](float u, float v) {
             float r = u * u + v * v;
             return r <= 0.92f * 0.92f && r >= 0.55f * 0.55f;
         }},
        {"frame",
         [](float u, float v) {
             return std::fabs(u) <= 1.f && std::fabs(v) <= 1.f && (std::fabs(u) >= 0.78f || std::fabs(v) >= 0.78f);
         }},
        {"pill",
         [](float u, float v) {
             // a capsule across the long side, whatever the aspect
             float ax = std::max(1.f, aspect), ay = std::max(1.f, 1.f / aspect);
             float x = std::fabs(u) * ax, y = std::fabs(v) * ay;
             float rx = ax - 1.f, ry = ay - 1.f;
             float dx = std::max(0.f, x - rx), dy = std::max(0.f, y - ry);
             return dx * dx + dy * dy <= 0.95f * 0.95f;
         }},
        {"cross",
         [](float u, float v) {
             return (std::fabs(u) <= 0.32f && std::fabs(v) <= 0.92f) ||
                    (std::fabs(v) <= 0.32f && std::fabs(u) <= 0.92f);
         }},
        {"drop",
         [](float u, float v) {
             if (v <= 0.f)
                 return u * u + v * v <= 0.8f * 0.8f;
             return std::fabs(u) <= 0.8f * (1.f - v / 0.95f);
         }},
        {"shield",
         [](float u, float v) {
             if (v >= 0.f)
                 return std::fabs(u) <= 0.85f && v <= 0.9f;
             return std::fabs(u) <= 0.85f * std::sqrt(std::max(0.f, 1.f - (v * v) / 0.9f));
         }},
        {"glow", [](float u, float v) { return u * u + v * v <= 1.f; }},
        {"none", [](float, float) { return false; }},
    };
    return s;
}

Inside scaled(const Inside& f, float s)
{
    return [f, s](float u, float v) { return f(u / s, v / s); };
}

// Pixel coordinates from shape coordinates inside the box.
struct Box
{
    float x, y, w, h;
    float px(float u) const { return x + (u + 1.f) * 0.5f * w; }
    float py(float v) const { return y + (1.f - v) * 0.5f * h; }
};

const Rgba kWhite{255, 255, 255, 255};
const Rgba kDark{30, 30, 40, 255};

void arrow(Canvas& c, const Box& b, float th)
{
    // a double-headed arrow along the picture's height: a rocket's direction
    for (int pass = 0; pass < 2; ++pass) {
        Rgba col = pass ? kWhite : kDark;
        float t = pass ? th : th * 1.9f;
        c.line(b.px(0), b.py(0.72f), b.px(0), b.py(-0.72f), t, col);
        c.line(b.px(0), b.py(0.8f), b.px(-0.38f), b.py(0.38f), t, col);
        c.line(b.px(0), b.py(0.8f), b.px(0.38f), b.py(0.38f), t, col);
        c.line(b.px(0), b.py(-0.8f), b.px(-0.38f), b.py(-0.38f), t, col);
        c.line(b.px(0), b.py(-0.8f), b.px(0.38f), b.py(-0.38f), t, col);
    }
}

void drawMark(Canvas& c, const Box& b, const std::string& mark)
{
    float th = std::max(2.f, std::min(b.w, b.h) * 0.09f);
    int x0 = int(b.x), y0 = int(b.y), w = int(b.w), h = int(b.h);
    auto sub = [&](float cu, float cv, float su, float sv) {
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
            c.fillShape(x0, y0, w, h, cols[i], [i](float u, float v) {
                float r = u * u + v * v;
                if (r > 0.7f * 0.7f)
                    return false;
                float a = std::atan2(v, u) + kPi;
                return int(a / (2.f * kPi / 6.f)) % 6 == i;
            });
        }
        c.fillShape(x0, y0, w, h, kWhite, [](float u, float v) { return u * u + v * v <= 0.2f * 0.2f; });
    } else if (mark == "clock") {
        // a white dial with a clear face: the countdown number goes there
        c.fillShape(x0, y0, w, h, kWhite, [](float u, float v) {
            float r = u * u + v * v;
            return r <= 0.62f * 0.62f && r >= 0.5f * 0.5f;
        });
        c.fillShape(x0, y0, w, h, Rgba{20, 20, 30, 200}, [](float u, float v) { return u * u + v * v < 0.5f * 0.5f; });
        c.fillShape(x0, y0, w, h, kWhite,
                    [](float u, float v) { return std::fabs(u) < 0.07f && v > 0.62f && v < 0.85f; });
    } else if (mark == "stripes") {
        for (float k = -1.6f; k <= 1.6f; k += 0.4f)
            c.line(b.px(k - 0.4f), b.py(-1.f), b.px(k + 0.4f), b.py(1.f), th * 0.6f, Rgba{255, 255, 255, 170});
    } else if (mark == "chain") {
        Rgba steel{170, 175, 185, 255};
        for (int i = -1; i <= 1; ++i) {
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
        for (float u = -0.6f; u <= 0.61f; u += 0.4f)
            for (float v = -0.6f; v <= 0.61f; v += 0.4f) {
                Box d = sub(u, v, 0.09f, 0.09f);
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
        c.fillShape(x0, y0, w, h, kDark, [](float u, float v) {
            if (v < -0.55f || v > 0.65f || std::fabs(u) > 0.78f)
                return false;
            if (v < 0.05f)
                return true;
            float k = std::fmod(std::fabs(u) + 0.0001f, 0.39f) / 0.39f; // three points
            return v <= 0.05f + 0.6f * (1.f - std::fabs(2.f * k - 1.f));
        });
        c.fillShape(x0 + 2, y0 + 2, w - 4, h - 4, gold, [](float u, float v) {
            if (v < -0.55f || v > 0.65f || std::fabs(u) > 0.78f)
                return false;
            if (v < 0.05f)
                return true;
            float k = std::fmod(std::fabs(u) + 0.0001f, 0.39f) / 0.39f;
            return v <= 0.05f + 0.6f * (1.f - std::fabs(2.f * k - 1.f));
        });
    } else if (mark == "cup") {
        Rgba gold{245, 200, 60, 255};
        c.fillShape(x0, y0, w, h, gold, [](float u, float v) {
            if (v > 0.1f && v < 0.75f)
                return std::fabs(u) < 0.55f * std::sqrt(std::max(0.f, (v - 0.1f) / 0.65f)) + 0.1f;
            if (v <= 0.1f && v > -0.5f)
                return std::fabs(u) < 0.1f;
            return v <= -0.5f && v > -0.75f && std::fabs(u) < 0.45f;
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
        c.fillShape(x0, y0, w, h, Rgba{120, 80, 40, 255},
                    [](float u, float v) { return (u * u) / 0.16f + (v * v) / 0.36f <= 1.f; });
        c.line(b.px(0), b.py(0.5f), b.px(0.25f), b.py(0.85f), th * 0.7f, Rgba{60, 170, 60, 255});
    }
}

} // namespace

bool knownShape(const std::string& shape)
{
    return shapes().count(shape) != 0;
}

bool knownMark(const std::string& mark)
{
    static const char* marks[] = {"",     "arrow", "bomb",  "rainbow", "clock", "stripes", "chain", "cracks",
                                  "dots", "grid",  "crown", "cup",     "bolt",  "plus",    "minus", "seed"};
    for (const char* m : marks)
        if (mark == m)
            return true;
    return false;
}

void drawLook(Canvas& canvas, int x, int y, int w, int h, const Look& look)
{
    aspect = h > 0 ? float(w) / float(h) : 1.f;
    const Inside& inside = shapes().at(look.shape);
    Rgba bottom = look.colour2.a ? look.colour2 : darker(look.colour, 0.62f);
    if (look.shape == "none") {
        // caption (and mark) only: digits and signs
    } else if (look.shape == "glow") {
        // soft light: alpha falls off from the centre
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                float u = (px + 0.5f) / w * 2.f - 1.f, v = 1.f - (py + 0.5f) / h * 2.f;
                float r = std::sqrt(u * u + v * v);
                if (r < 1.f)
                    canvas.blend(x + px, y + py, look.colour, (1.f - r) * (1.f - r));
            }
    } else if (look.shape == "rect" || look.shape == "frame") {
        canvas.fillShapeGradient(x, y, w, h, look.colour, bottom, inside);
    } else {
        // a dark rim, then the body, then a soft highlight at the top
        canvas.fillShape(x, y, w, h, darker(bottom, 0.55f), inside);
        canvas.fillShapeGradient(x, y, w, h, look.colour, bottom, scaled(inside, 0.88f));
        canvas.fillShape(x, y, w, h, Rgba{255, 255, 255, 70},
                         [&](float u, float v) { return v > 0.25f && inside(u / 0.7f, (v - 0.25f) / 0.7f); });
    }
    Box box{float(x), float(y), float(w), float(h)};
    if (!look.mark.empty())
        drawMark(canvas, box, look.mark);
    if (!look.caption.empty()) {
        int size = std::max(8, std::min(h / 3, 48));
        int cy = look.mark.empty() ? y + h / 2 : y + h - std::max(6, size / 2 + 2);
        canvas.text(look.caption, x + w / 2, cy, w - 4, size, Rgba{255, 255, 255, 255}, Rgba{20, 20, 20, 255});
    }
}

} // namespace artgen
