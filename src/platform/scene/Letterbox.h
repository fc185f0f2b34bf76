#pragma once

#include "platform/base/Types.h"

namespace eng {

// Where the frame shows in a window: scaled by the same factor both ways to
// fit whole, centred, with black bars on the two sides left over. Window
// pixels, origin top left, as windows report sizes and the mouse.
struct Letterbox
{
    float scale = 1.f;
    Vec2 offset; // the frame's top left corner in the window
    Size size;   // the frame's size in the window

    // The frame pixel (origin top left) under a window pixel; on a bar it
    // lies outside the frame.
    Vec2 windowToFrame(const Vec2& p) const { return (p - offset) / scale; }
    Vec2 frameToWindow(const Vec2& p) const { return offset + p * scale; }
    bool operator==(const Letterbox& o) const { return scale == o.scale && offset == o.offset && size == o.size; }
};

// The frame fitted into a window of the given size. The drawing (at the
// window's drawable size) and the touches (at its size) both go through it.
// A window whose size reads 0 or less (on its way to or from the screen)
// gets last back unchanged, so the scale is never 0.
Letterbox fitLetterbox(const Size& frame, const Size& window, const Letterbox& last);

} // namespace eng
