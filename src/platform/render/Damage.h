#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// A rectangle of target pixels, origin lower left: x0 <= x < x1, y0 <= y < y1.
struct PixelRect
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
    bool intersects(const PixelRect& o) const
    {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelRect clippedTo(const PixelRect& o) const;
    PixelRect unitedWith(const PixelRect& o) const;
    bool operator==(const PixelRect& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

// One piece of a drawn frame as the damage finder sees it: a key that is
// equal for two pieces only when they put the same pixels in the same
// places under the same clips, and the pixels it may touch.
struct DamagePiece
{
    uint64_t key = 0;
    PixelRect bounds;
};

// Where two frames drawn over the same clear may differ.
struct Damage
{
    bool whole = false;           // draw it all again
    std::vector<PixelRect> rects; // otherwise these, none overlapping; none: nothing changed
};

// Pieces of the frame shown and of the frame to draw, in draw order. Pieces
// are paired in order where their keys agree; every pixel under an unpaired
// piece of either frame is damaged, and a pixel under paired pieces only
// comes out the same. The damage is gathered on a grid of small tiles into
// at most maxRects rectangles inside area, and is whole once they cover more
// than wholeShare of it.
Damage findDamage(const std::vector<DamagePiece>& shown, const std::vector<DamagePiece>& next, const PixelRect& area,
                  double wholeShare = 0.6, int maxRects = 8);

} // namespace eng
