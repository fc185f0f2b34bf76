/*
 * Computes the uniform scale and the centring offset that show a whole frame inside a window.
 */
#include "platform/scene/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox fitLetterbox(const Size& frame, const Size& window, const Letterbox& last)
{
    if (frame.width <= 0.f || frame.height <= 0.f || window.width <= 0.f || window.height <= 0.f)
        return last;
    Letterbox fit;
    // The smaller ratio is the one at which both sides fit: a 100x50 frame in a 300x100 window
    // gets min(3, 2) = 2, so it shows at 200x100 with offset (50, 0).
    fit.scale = std::min(window.width / frame.width, window.height / frame.height);
    fit.size = frame * fit.scale;
    fit.offset = Vec2((window.width - fit.size.width) * 0.5f, (window.height - fit.size.height) * 0.5f);
    return fit;
}

} // namespace eng
