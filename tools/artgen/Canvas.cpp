#include "Canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace artgen {

namespace {

std::string g_fontPath;
std::map<int, TTF_Font*> g_fonts;

TTF_Font* font(int size)
{
    auto it = g_fonts.find(size);
    if (it != g_fonts.end())
        return it->second;
    TTF_Font* f = g_fontPath.empty() ? nullptr : TTF_OpenFont(g_fontPath.c_str(), size);
    g_fonts[size] = f;
    return f;
}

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
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(size_t(w_ * h_), Rgba{0, 0, 0, 0})
{
}

Rgba Canvas::get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return Rgba{0, 0, 0, 0};
    return px_[size_t(y * w_ + x)];
}

void Canvas::set(int x, int y, Rgba c)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    px_[size_t(y * w_ + x)] = c;
}

void Canvas::blend(int x, int y, Rgba c, float coverage)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0.f)
        return;
    Rgba& d = px_[size_t(y * w_ + x)];
    float sa = c.a / 255.f * std::min(1.f, coverage);
    float da = d.a / 255.f;
    float oa = sa + da * (1.f - sa);
    if (oa <= 0.f)
        return;
    auto ch = [&](uint8_t s, uint8_t dd) { return uint8_t(std::lround((s * sa + dd * da * (1.f - sa)) / oa)); };
    d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), uint8_t(std::lround(oa * 255.f))};
}

void Canvas::fill(Rgba c)
{
    std::fill(px_.begin(), px_.end(), c);
}

void Canvas::fillShape(int x0, int y0, int w, int h, Rgba c, const std::function<bool(float, float)>& inside)
{
    fillShapeGradient(x0, y0, w, h, c, c, inside);
}

void Canvas::fillShapeGradient(int x0, int y0, int w, int h, Rgba top, Rgba bottom,
                               const std::function<bool(float, float)>& inside)
{
    if (w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y) {
        Rgba c = mix(top, bottom, h > 1 ? float(y) / float(h - 1) : 0.f);
        for (int x = 0; x < w; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    float u = ((x + (sx + 0.5f) / 4.f) / w) * 2.f - 1.f;
                    float v = 1.f - ((y + (sy + 0.5f) / 4.f) / h) * 2.f;
                    hits += inside(u, v) ? 1 : 0;
                }
            if (hits)
                blend(x0 + x, y0 + y, c, hits / 16.f);
        }
    }
}

void Canvas::line(float x0, float y0, float x1, float y1, float thickness, Rgba c)
{
    float minx = std::min(x0, x1) - thickness, maxx = std::max(x0, x1) + thickness;
    float miny = std::min(y0, y1) - thickness, maxy = std::max(y0, y1) + thickness;
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y)
        for (int x = int(std::floor(minx)); x <= int(std::ceil(maxx)); ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    float px = x + (sx + 0.5f) / 4.f, py = y + (sy + 0.5f) / 4.f;
                    float t = len2 > 0.f ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.f;
                    t = std::min(1.f, std::max(0.f, t));
                    float qx = x0 + t * dx - px, qy = y0 + t * dy - py;
                    hits += (qx * qx + qy * qy) <= thickness * thickness * 0.25f ? 1 : 0;
                }
            if (hits)
                blend(x, y, c, hits / 16.f);
        }
}

void Canvas::text(const std::string& utf8, int cx, int cy, int maxWidth, int size, Rgba colour, Rgba outline)
{
    if (utf8.empty())
        return;
    for (int s = size; s >= 6; s -= 2) {
        TTF_Font* f = font(s);
        if (!f)
            return;
        int tw = 0, th = 0;
        TTF_SizeUTF8(f, utf8.c_str(), &tw, &th);
        if (tw > maxWidth && s > 6)
            continue;
        auto draw = [&](Rgba c, int outlinePx) {
            TTF_SetFontOutline(f, outlinePx);
            SDL_Color sc{c.r, c.g, c.b, 255};
            SDL_Surface* raw = TTF_RenderUTF8_Blended(f, utf8.c_str(), sc);
            TTF_SetFontOutline(f, 0);
            if (!raw)
                return;
            SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
            if (!surf)
                return;
            int ox = cx - surf->w / 2, oy = cy - surf->h / 2;
            SDL_LockSurface(surf);
            for (int y = 0; y < surf->h; ++y) {
                const uint8_t* row = static_cast<const uint8_t*>(surf->pixels) + y * surf->pitch;
                for (int x = 0; x < surf->w; ++x) {
                    const uint8_t* p = row + x * 4;
                    if (p[3])
                        blend(ox + x, oy + y, Rgba{p[0], p[1], p[2], 255}, p[3] / 255.f * (c.a / 255.f));
                }
            }
            SDL_UnlockSurface(surf);
            SDL_FreeSurface(surf);
        };
        int ol = std::max(1, s / 10);
        if (outline.a)
            draw(outline, ol);
        // the outline render is wider by ol on each side; the plain one centres the same
        draw(colour, 0);
        return;
    }
}

void Canvas::blit(const Canvas& src, int x, int y)
{
    for (int sy = 0; sy < src.h_; ++sy)
        for (int sx = 0; sx < src.w_; ++sx)
            set(x + sx, y + sy, src.get(sx, sy));
}

SDL_Surface* Canvas::toSurface() const
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h_; ++y) {
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w_; ++x) {
            const Rgba& c = px_[size_t(y * w_ + x)];
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

bool Canvas::setFont(const std::string& path)
{
    g_fontPath = path;
    return font(16) != nullptr;
}

void Canvas::closeFont()
{
    for (auto& kv : g_fonts)
        if (kv.second)
            TTF_CloseFont(kv.second);
    g_fonts.clear();
}

} // namespace artgen
