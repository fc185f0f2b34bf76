/*
 * Compares two frames, given as ordered lists of keyed pieces, and turns their differences into a
 * few pixel rectangles to redraw. The bounds of pieces without a partner are stamped on a tile
 * grid, the marked tiles are joined into rectangles, and those are merged until their number fits
 * the limit. If they then cover too large a share of the area, the answer is a whole redraw
 * instead. Nothing is kept between calls, so the caller supplies both frames each time.
 */
#include "platform/render/Damage.h"

#include <algorithm>
#include <utility>

namespace eng {

PixelRect PixelRect::clippedTo(const PixelRect& o) const
{
    // Rectangles that do not meet give crossed edges here; returning the default rectangle instead
    // gives every empty result the same four zeros.
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelRect() : r;
}

PixelRect PixelRect::unitedWith(const PixelRect& o) const
{
    // An empty side must be skipped, or its coordinates (0, 0 by default) would stretch the union
    // towards the origin.
    if (empty())
        return o;
    if (o.empty())
        return *this;
    return PixelRect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

namespace {

const int kTile = 16;

// The pieces of either frame left without a partner, pairing in order.
std::vector<PixelRect> unpaired(const std::vector<DamagePiece>& shown, const std::vector<DamagePiece>& next)
{
    // the shown pieces by key, then by place
    std::vector<std::pair<uint64_t, uint32_t>> byKey(shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        byKey[i] = {shown[i].key, uint32_t(i)};
    // With equal keys sorted by place, the search below finds the earliest piece of a repeated key
    // that is still free.
    std::sort(byKey.begin(), byKey.end());
    std::vector<PixelRect> out;
    uint32_t from = 0; // the first shown piece still free
    for (const DamagePiece& p : next) {
        // Shown A B C against next A C: A pairs at 0 and from becomes 1; C is found at 2, so B is
        // reported and from becomes 3.
        auto it = std::lower_bound(byKey.begin(), byKey.end(), std::make_pair(p.key, from));
        if (it == byKey.end() || it->first != p.key) {
            out.push_back(p.bounds);
            continue;
        }
        for (uint32_t i = from; i < it->second; ++i)
            out.push_back(shown[i].bounds); // passed over: gone from the frame, or moved in its order
        // Moving past the partner keeps pairs from crossing. Shown A B against next B A pairs only
        // B, and A is damaged at both its old and its new bounds.
        from = it->second + 1;
    }
    for (size_t i = from; i < shown.size(); ++i)
        out.push_back(shown[i].bounds);
    return out;
}

// The pixels a union adds beyond its two parts, negative when they overlap. Two 16 x 16 tiles side
// by side give 0; touching only at a corner they give 1024 - 512 = 512.
long long growth(const PixelRect& a, const PixelRect& b)
{
    return a.unitedWith(b).area() - a.area() - b.area();
}

} // namespace

Damage findDamage(const std::vector<DamagePiece>& shown, const std::vector<DamagePiece>& next, const PixelRect& area,
                  double wholeShare, int maxRects)
{
    Damage d;
    if (area.empty())
        return d;
    // Rounded up so a partial tile at the far edge gets its own column: a width of 100 makes 7
    // columns.
    const int cols = (area.x1 - area.x0 + kTile - 1) / kTile, rows = (area.y1 - area.y0 + kTile - 1) / kTile;
    std::vector<uint8_t> marked(size_t(cols) * rows, 0);
    bool any = false;
    for (const PixelRect& r0 : unpaired(shown, next)) {
        // Clipping first keeps the tile indices below inside the grid.
        PixelRect r = r0.clippedTo(area);
        if (r.empty())
            continue;
        any = true;
        // x1 is exclusive, hence the - 1: pixels 0 to 16 mark column 0 alone.
        int c0 = (r.x0 - area.x0) / kTile, c1 = (r.x1 - 1 - area.x0) / kTile;
        int w0 = (r.y0 - area.y0) / kTile, w1 = (r.y1 - 1 - area.y0) / kTile;
        for (int y = w0; y <= w1; ++y)
            std::fill(marked.begin() + size_t(y) * cols + c0, marked.begin() + size_t(y) * cols + c1 + 1, 1);
    }
    if (!any)
        return d;

    // runs of marked tiles along each row; a run under one of the same
    // columns in the row below grows that rectangle
    std::vector<PixelRect> rects; // in tiles
    // Indices of the rectangles that reach the row before; no others may grow.
    std::vector<size_t> open, nextOpen;
    for (int y = 0; y < rows; ++y) {
        nextOpen.clear();
        for (int x = 0; x < cols;) {
            if (!marked[size_t(y) * cols + x]) {
                ++x;
                continue;
            }
            int x0 = x;
            while (x < cols && marked[size_t(y) * cols + x])
                ++x;
            size_t grown = rects.size();
            for (size_t i : open)
                if (rects[i].x0 == x0 && rects[i].x1 == x) {
                    rects[i].y1 = y + 1;
                    grown = i;
                    break;
                }
            if (grown == rects.size())
                rects.push_back(PixelRect{x0, y, x, y + 1});
            nextOpen.push_back(grown);
        }
        // A row without marks leaves open empty, so no rectangle grows across a gap.
        std::swap(open, nextOpen);
    }
    // The last column or row may overshoot: 7 columns reach 112 in an area 100 wide, and the clip
    // brings that back to 100.
    for (PixelRect& r : rects)
        r = PixelRect{area.x0 + r.x0 * kTile, area.y0 + r.y0 * kTile, area.x0 + r.x1 * kTile, area.y0 + r.y1 * kTile}
                .clippedTo(area);

    // too many: one around them all, else the pair that grows least merges
    // (a merged pair may overlap a third, which then joins it)
    if (rects.size() > 64) {
        PixelRect all;
        for (const PixelRect& r : rects)
            all = all.unitedWith(r);
        rects.assign(1, all);
    }
    // A union can reach rectangles already compared, so the scan restarts after each one. It ends
    // because every union removes a rectangle.
    auto mergeOverlaps = [&rects] {
        for (bool again = true; again;) {
            again = false;
            for (size_t i = 0; i < rects.size() && !again; ++i)
                for (size_t j = i + 1; j < rects.size() && !again; ++j)
                    if (rects[i].intersects(rects[j])) {
                        rects[i] = rects[i].unitedWith(rects[j]);
                        rects.erase(rects.begin() + long(j));
                        again = true;
                    }
        }
    };
    // A maxRects below 1 counts as 1, so the body runs with at least two rectangles and rects[1]
    // exists.
    while (rects.size() > size_t(std::max(1, maxRects))) {
        size_t bi = 0, bj = 1;
        long long best = growth(rects[0], rects[1]);
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                long long g = growth(rects[i], rects[j]);
                if (g < best) {
                    best = g;
                    bi = i;
                    bj = j;
                }
            }
        rects[bi] = rects[bi].unitedWith(rects[bj]);
        rects.erase(rects.begin() + long(bj));
        mergeOverlaps();
    }
    // The rectangles are disjoint by now, so the sum counts no pixel twice. For an area of 100 x
    // 100 and a share of 0.6, more than 6000 pixels means whole, with rects left empty.
    long long covered = 0;
    for (const PixelRect& r : rects)
        covered += r.area();
    if (double(covered) > wholeShare * double(area.area())) {
        d.whole = true;
        return d;
    }
    d.rects = std::move(rects);
    return d;
}

} // namespace eng
