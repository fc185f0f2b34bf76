/*
 * Small value types for 2D geometry, colour and blending, which own no resources and can be copied
 * freely. Rect is made of a Vec2 and a Size, and AffineTransform maps points, vectors and rects.
 * Byte colours turn into wider or float colours through constructors. Float comparisons are exact,
 * so values that went through arithmetic may compare unequal. A type is incomplete inside its own
 * body, so the named constants are declared here and defined in the source file.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2
{
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Expects s to be other than zero; float division would give infinities or NaN.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    Vec2& operator/=(float s)
    {
        x /= s;
        y /= s;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root, which is enough for comparing lengths: compare with the square of
    // the limit.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // (3, 4) has length 5 and becomes (0.6, 0.8). A zero vector stays zero, since dividing by its
    // length would give NaN.
    void normalize()
    {
        float l = length();
        if (l > 0.f) {
            x /= l;
            y /= l;
        }
    }
    Vec2 getNormalized() const
    {
        Vec2 v = *this;
        v.normalize();
        return v;
    }
    // Angle from the x axis, radians, counter-clockwise.
    float getAngle() const { return std::atan2(y, x); }
    bool isZero() const { return x == 0.f && y == 0.f; }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

inline Vec2 operator*(float s, const Vec2& v)
{
    return v * s;
}

struct Size
{
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }

    static const Size ZERO;
};

// Holds the minimum corner and the extent; the maximum edges are computed from them. This relies
// on a size that is not negative: with a negative width getMaxX() lies below getMinX() and
// containsPoint() finds nothing.
struct Rect
{
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // True unless one rect lies wholly to one side of the other. The comparisons are strict, so
    // touching counts: x ranges 0 to 10 and 10 to 20 intersect when the y ranges meet as well.
    bool intersectsRect(const Rect& r) const
    {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rect around both. An empty rect still takes part with its origin: Rect::ZERO
    // joined with (10, 10, 5, 5) gives (0, 0, 15, 15), so do not start a running union from ZERO
    // unless the origin belongs in it.
    Rect unionWithRect(const Rect& r) const
    {
        float x0 = std::fmin(getMinX(), r.getMinX());
        float y0 = std::fmin(getMinY(), r.getMinY());
        float x1 = std::fmax(getMaxX(), r.getMaxX());
        float y1 = std::fmax(getMaxY(), r.getMaxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool equals(const Rect& r) const { return *this == r; }

    static const Rect ZERO;
};

struct Color4B;
struct Color4F;

// Default-constructed colours, here and in the two types below, are white, and opaque where they
// have an alpha.
struct Color3B
{
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

struct Color4B
{
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA;
};

struct Color4F
{
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Not explicit, so a Color4B can be passed where a Color4F is expected. Dividing by 255 takes
    // 0 to 0 and 255 to 1.
    constexpr Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    // The alpha is taken as it is, unlike the bytes of c: half transparent is 0.5f, not 128.
    constexpr Color4F(const Color3B& c, float a_) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4F WHITE, BLACK, RED, GREEN, BLUE, MAGENTA;
};

// GL blend factors, as numbers so this header needs no GL.
struct BlendFunc
{
    // The defaults are the same pair as ALPHA_PREMULTIPLIED. They are literals because the gl
    // constants are declared further down.
    unsigned int src = 1;      // GL_ONE
    unsigned int dst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

namespace gl {
// The values match those of the OpenGL headers, so they can be handed to glBlendFunc unchanged.
constexpr unsigned int ZERO = 0;
constexpr unsigned int ONE = 1;
constexpr unsigned int SRC_COLOR = 0x0300;
constexpr unsigned int ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned int SRC_ALPHA = 0x0302;
constexpr unsigned int ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned int DST_ALPHA = 0x0304;
constexpr unsigned int ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned int DST_COLOR = 0x0306;
constexpr unsigned int ONE_MINUS_DST_COLOR = 0x0307;
} // namespace gl

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform
{
    // The defaults form the identity, so translation() and scale() set just the fields that differ
    // from it.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty: a direction or an offset between two points does not change when both
    // are moved alike.
    Vec2 applyToVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Rect apply(const Rect& r) const;
    // this applied after t: result(p) == this->apply(t.apply(p)).
    AffineTransform operator*(const AffineTransform& t) const;
    // Gives the identity when a * d - b * c is exactly zero, as with a scale of 0 on one axis.
    AffineTransform inverted() const;
    bool operator==(const AffineTransform& o) const
    {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }

    static AffineTransform translation(float x, float y);
    // Scales about the origin. To scale about a point p, use translation(p.x, p.y) * scale(sx, sy)
    // * translation(-p.x, -p.y).
    static AffineTransform scale(float sx, float sy);
    static const AffineTransform IDENTITY;
};

} // namespace eng
