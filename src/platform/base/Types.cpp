/*
 * Defines the named constants of the value types and the transform operations that are not inline.
 * The constants are built from constant expressions, so they are ready before dynamic initialisers
 * in other files run. A transform is a 2x2 matrix with a translation: operator* chains two of them
 * and inverted() undoes one.
 */
#include "platform/base/Types.h"

#include <algorithm>

namespace eng {

const Vec2 Vec2::ZERO(0.f, 0.f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.f, 0.f);
const Size Size::ZERO(0.f, 0.f);
const Rect Rect::ZERO(0.f, 0.f, 0.f, 0.f);

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);
const Color3B Color3B::MAGENTA(255, 0, 255);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);

const Color4F Color4F::WHITE(1.f, 1.f, 1.f, 1.f);
const Color4F Color4F::BLACK(0.f, 0.f, 0.f, 1.f);
const Color4F Color4F::RED(1.f, 0.f, 0.f, 1.f);
const Color4F Color4F::GREEN(0.f, 1.f, 0.f, 1.f);
const Color4F Color4F::BLUE(0.f, 0.f, 1.f, 1.f);
const Color4F Color4F::MAGENTA(1.f, 0.f, 1.f, 1.f);

// Source factor first, destination factor second. {ONE, ZERO} overwrites what is there; the
// premultiplied pair uses ONE because such a colour already carries its alpha.
const BlendFunc BlendFunc::DISABLE{gl::ONE, gl::ZERO};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{gl::ONE, gl::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{gl::SRC_ALPHA, gl::ONE};

const AffineTransform AffineTransform::IDENTITY{};

// Gives the axis-aligned box around the four mapped corners: a 2 by 2 square turned by 45 degrees
// comes back about 2.83 wide. All four are needed, since a rotation or a negative scale can make
// any of them the extreme one.
Rect AffineTransform::apply(const Rect& r) const
{
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The order matters: translation(10, 0) * scale(2, 2) takes (3, 0) to (16, 0), the reverse product
// takes it to (26, 0).
AffineTransform AffineTransform::operator*(const AffineTransform& t) const
{
    AffineTransform r;
    r.a = a * t.a + c * t.b;
    r.b = b * t.a + d * t.b;
    r.c = a * t.c + c * t.d;
    r.d = b * t.c + d * t.d;
    r.tx = a * t.tx + c * t.ty + tx;
    r.ty = b * t.tx + d * t.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverted() const
{
    float det = a * d - b * c;
    if (det == 0.f)
        return IDENTITY; // a zero-scale node maps everything to one point; nothing sensible to undo
    float k = 1.f / det;
    AffineTransform r;
    r.a = k * d;
    r.b = -k * b;
    r.c = -k * c;
    r.d = k * a;
    // The inverted matrix applied to the negated translation: with a = d = 2 and tx = 10, k is
    // 0.25 and r.tx is -5.
    r.tx = k * (c * ty - d * tx);
    r.ty = k * (b * tx - a * ty);
    return r;
}

AffineTransform AffineTransform::translation(float x, float y)
{
    AffineTransform r;
    r.tx = x;
    r.ty = y;
    return r;
}

AffineTransform AffineTransform::scale(float sx, float sy)
{
    AffineTransform r;
    r.a = sx;
    r.d = sy;
    return r;
}

} // namespace eng
