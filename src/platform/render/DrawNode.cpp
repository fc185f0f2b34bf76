/*
 * Turns shape calls into one flat list of coloured triangles in node space and replays that list
 * whenever the node is drawn. Every shape ends up in triangle, which alone appends vertices and so
 * keeps the size cap and the three-per-triangle layout. Shapes pile up in call order until clear.
 * Transform, opacity and blend mode are applied only in draw, so they can change without building
 * the shapes again.
 */
#include "platform/render/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

const size_t kMaxShapeVertices = 1u << 20; // a runaway loop must not eat the memory

uint8_t channel(float f)
{
    // Clamped before scaling, as a value above 1 would wrap in 8 bits. 0.5 gives 127.5, which
    // rounds to 128.
    return uint8_t(std::lround(std::min(1.f, std::max(0.f, f)) * 255.f));
}

} // namespace

DrawNode* DrawNode::create()
{
    DrawNode* n = new DrawNode();
    n->init();
    n->autorelease();
    return n;
}

DrawNode* DrawNode::create(float lineWidth)
{
    DrawNode* n = create();
    // Through the setter, so a width of zero or less becomes 1.
    n->setLineWidth(lineWidth);
    return n;
}

void DrawNode::triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color)
{
    // A triangle is refused whole, which keeps the list a multiple of three. A shape that meets
    // the cap keeps the triangles already added.
    if (verts_.size() + 3 > kMaxShapeVertices)
        return;
    verts_.push_back({a, color});
    verts_.push_back({b, color});
    verts_.push_back({c, color});
}

void DrawNode::quad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color)
{
    // Both halves share the diagonal from a to c, so the corners must come in order around the
    // outline.
    triangle(a, b, c, color);
    triangle(a, c, d, color);
}

// The fan makes count - 2 triangles, all from v[0]; the border is appended after them and so lies
// on top.
void DrawNode::drawPolygon(const Vec2* v, int count, const Color4F& fill, float borderWidth, const Color4F& border)
{
    if (!v || count < 3)
        return;
    // a clear fill shows nothing but still marks a clipping node's stencil
    for (int i = 1; i + 1 < count; ++i)
        triangle(v[0], v[i], v[i + 1], fill);
    if (borderWidth <= 0.f || border.a <= 0.f)
        return;
    // each edge as a band centred on it, stretched by half the width at both
    // ends so corners close
    float h = borderWidth * 0.5f;
    for (int i = 0; i < count; ++i) {
        Vec2 a = v[i], b = v[(i + 1) % count];
        Vec2 d = b - a;
        float len = d.length();
        // Repeated points give an edge without a direction, and dividing by its length would
        // spread NaN into the vertices.
        if (len <= 0.f)
            continue;
        Vec2 dir = d / len;
        Vec2 n(-dir.y * h, dir.x * h);
        Vec2 a2 = a - dir * h, b2 = b + dir * h;
        // With width 4, the edge from (0, 0) to (10, 0) becomes a band from (-2, -2) to (12, 2).
        quad(a2 - n, b2 - n, b2 + n, a2 + n, border);
    }
}

void DrawNode::drawSolidPoly(const Vec2* verts, int count, const Color4F& color)
{
    // A border width of 0 stops drawPolygon after the fill, so the second colour goes unused.
    drawPolygon(verts, count, color, 0.f, color);
}

void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color)
{
    const Vec2 v[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    drawSolidPoly(v, 4, color);
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color)
{
    drawLine(o, Vec2(d.x, o.y), color);
    drawLine(Vec2(d.x, o.y), d, color);
    drawLine(d, Vec2(o.x, d.y), color);
    drawLine(Vec2(o.x, d.y), o, color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color)
{
    triangle(a, b, c, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    if (radius <= 0.f)
        return;
    Vec2 d = to - from;
    float len = d.length();
    // Equal ends skip the band but still get their dots, so a segment of no length shows as a
    // disc.
    if (len > 0.f) {
        Vec2 dir = d / len;
        Vec2 n(-dir.y * radius, dir.x * radius);
        quad(from - n, to - n, to + n, from + n, color);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    Vec2 d = to - from;
    float len = d.length();
    if (len <= 0.f)
        return;
    Vec2 dir = d / len;
    // The width is baked into the vertices; a later setLineWidth affects only lines drawn after
    // it.
    float h = lineWidth_ * 0.5f;
    Vec2 n(-dir.y * h, dir.x * h);
    quad(from - n, to - n, to + n, from + n, color);
}

void DrawNode::drawPoly(const Vec2* v, int count, bool closed, const Color4F& color)
{
    if (!v || count < 2)
        return;
    for (int i = 0; i + 1 < count; ++i)
        drawLine(v[i], v[i + 1], color);
    // With two points the closing line would only cover the first one again.
    if (closed && count > 2)
        drawLine(v[count - 1], v[0], color);
}

void DrawNode::drawSolidCircle(const Vec2& c, float radius, float angle, unsigned int segments, float sx, float sy,
                               const Color4F& color)
{
    if (radius <= 0.f || segments < 3)
        return;
    // Bounds one circle to 4096 * 3 = 12288 vertices.
    segments = std::min(segments, 4096u);
    const float step = 2.f * float(M_PI) / float(segments);
    auto at = [&](unsigned i) {
        float a = angle + step * float(i);
        // The scale comes after the angle, so an ellipse keeps its axes along x and y; angle only
        // shifts where the corners fall.
        return Vec2(c.x + radius * std::cos(a) * sx, c.y + radius * std::sin(a) * sy);
    };
    for (unsigned i = 0; i < segments; ++i)
        triangle(c, at(i), at(i + 1), color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color)
{
    drawSolidCircle(center, radius, angle, segments, 1.f, 1.f, color);
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color)
{
    drawSolidCircle(pos, radius, 0.f, 24, color);
}

Rect DrawNode::getDrawnRect() const
{
    if (verts_.empty())
        return Rect();
    // Starts from a real vertex, since starting from zero would pull the origin into the
    // rectangle.
    float x0 = verts_[0].p.x, x1 = x0, y0 = verts_[0].p.y, y1 = y0;
    for (const Vertex& v : verts_) {
        x0 = std::min(x0, v.p.x);
        x1 = std::max(x1, v.p.x);
        y0 = std::min(y0, v.p.y);
        y1 = std::max(y1, v.p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void DrawNode::clear()
{
    verts_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& t, uint32_t)
{
    if (verts_.empty())
        return;
    uint8_t op = getDisplayedOpacity();
    // A source factor of ONE does not multiply by alpha while blending, so the colour must carry
    // it already. Red at alpha 0.5 and full opacity goes out as (128, 0, 0, 128), otherwise as
    // (255, 0, 0, 128).
    bool premultiply = blend_.src == gl::ONE;
    // commands index with 16 bits, so big shapes go in slices (they batch back together)
    const size_t slice = 65535 / 3 * 3;
    std::vector<V2F_C4B_T2F> out;
    std::vector<uint16_t> idx;
    for (size_t start = 0; start < verts_.size(); start += slice) {
        size_t n = std::min(slice, verts_.size() - start);
        out.resize(n);
        idx.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const Vertex& v = verts_[start + i];
            Vec2 p = t.apply(v.p);
            float a = v.c.a * op / 255.f;
            float k = premultiply ? a : 1.f;
            out[i] = V2F_C4B_T2F{p.x,  p.y, channel(v.c.r * k), channel(v.c.g * k), channel(v.c.b * k), channel(a),
                                 0.5f, 0.5f};
            // Indices restart at 0 in each slice, matching its own vertex array.
            idx[i] = uint16_t(i);
        }
        renderer.addTriangles(out.data(), n, idx.data(), n, nullptr, blend_, getGlobalZOrder());
    }
}

} // namespace eng
