#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

#include <vector>

namespace eng {

// Shapes kept in node space and drawn with the node's transform: filled
// polygons (convex, as a fan) with a border, rectangles, segments with round
// ends, solid circles and dots. Colours are straight alpha.
class DrawNode : public Node
{
public:
    static DrawNode* create();
    // lineWidth: the thickness of drawLine, drawRect and drawPoly outlines.
    static DrawNode* create(float lineWidth);

    void drawPolygon(const Vec2* verts, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawSolidPoly(const Vec2* verts, int count, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // A thick line with round ends, radius half its thickness.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // An outline through the points, closed back to the first or not.
    void drawPoly(const Vec2* verts, int count, bool closed, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    size_t getVertexCount() const { return verts_.size(); }
    // The smallest rectangle holding every shape drawn, in node space; empty
    // when nothing is.
    Rect getDrawnRect() const;
    void setLineWidth(float width) { lineWidth_ = width > 0.f ? width : 1.f; }
    float getLineWidth() const { return lineWidth_; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    struct Vertex
    {
        Vec2 p;
        Color4F c;
    };
    void triangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    void quad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color);

    std::vector<Vertex> verts_; // three per triangle
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    float lineWidth_ = 2.f;
};

} // namespace eng
