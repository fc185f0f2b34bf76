/*
 * Draws the picture in three passes: the rows are scanned for the last stage and the most moves
 * left, the grid and labels are laid out from those, and the dots go on top. Two lambdas turn a
 * stage number and a 0-1 share of the height into pixels, so both scales use the same grid lines.
 */
#include "autoplay/Pack_Plot.h"

#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/Output.h"

namespace {

constexpr int WIDTH = 1400, HEIGHT = 560;
constexpr int LEFT = 70, RIGHT = 70, TOP = 40, BOTTOM = 60;
constexpr int TEXT = 14;
const artgen::Rgba PAPER{255, 255, 255, 255}, INK{40, 40, 40, 255}, RULE{210, 210, 210, 255}, FLOOR{200, 60, 60, 255},
    WINS{40, 90, 200, 255}, LEFT_OVER{230, 130, 20, 255}, NONE{255, 255, 255, 0};

} // namespace

bool Pack_Plot(const std::vector<Pack_Row>& rows, const std::string& path, std::string& error)
{
    if (rows.empty()) {
        error = "no stage to plot";
        return false;
    }
    if (!artgen::Canvas::setFont(KZQ_PLOT_FONT, error))
        return false;
    int last = 1;
    double most_left = 1;
    for (const Pack_Row& r : rows) {
        last = std::max(last, r.Stage);
        most_left = std::max(most_left, r.Moves_Left);
    }
    // Rounded up to a multiple of five, so 12.5 gives a right scale of 15. As the maximum starts
    // from 1, the scale is at least 5 and can be divided by.
    most_left = std::ceil(most_left / 5) * 5;
    artgen::Canvas c(WIDTH, HEIGHT);
    c.fill(PAPER);
    const float w = WIDTH - LEFT - RIGHT, h = HEIGHT - TOP - BOTTOM;
    // The max keeps the divisor from being zero when stage 1 is the last one.
    auto x_of = [&](int stage) { return LEFT + w * static_cast<float>(stage - 1) / std::max(1, last - 1); };
    // Pixel rows count downwards, so the share is flipped: 0.2 lands at 40 + 460 * 0.8 = 408.
    auto y_of = [&](double part) { return TOP + h * static_cast<float>(1.0 - part); };
    for (int k = 0; k <= 4; ++k) {
        const float y = y_of(k / 4.0);
        c.line(LEFT, y, LEFT + w, y, 1, RULE);
        c.textAt(std::to_string(25 * k) + " %", 8, y + 5, TEXT, WINS, NONE);
        c.textAt(std::to_string(static_cast<int>(most_left * k / 4)), LEFT + w + 10, y + 5, TEXT, LEFT_OVER, NONE);
    }
    for (int s = 100; s <= last; s += 100) {
        c.line(x_of(s), TOP, x_of(s), TOP + h, 1, RULE);
        c.textCentred(std::to_string(s), x_of(s), TOP + h + 18, TEXT, INK, NONE);
    }
    c.line(LEFT, y_of(0.2), LEFT + w, y_of(0.2), 2, FLOOR);
    c.line(LEFT, TOP + h, LEFT + w, TOP + h, 2, INK);
    for (const Pack_Row& r : rows) {
        const float x = x_of(r.Stage);
        if (r.Moves_Left >= 0) {
            const float y = y_of(r.Moves_Left / most_left);
            c.line(x, y, x, y, 4, LEFT_OVER);
        }
        const float y = y_of(r.Seeds ? static_cast<double>(r.Wins) / r.Seeds : 0);
        c.line(x, y, x, y, 5, WINS);
    }
    c.textAt("win rate", LEFT, 24, TEXT + 2, WINS, NONE);
    c.textAt("median moves left of the wins", LEFT + 120, 24, TEXT + 2, LEFT_OVER, NONE);
    c.textCentred("stage", LEFT + w / 2, HEIGHT - 16, TEXT, INK, NONE);
    // The result is held so that the font is closed whether or not the save worked.
    const bool ok = artgen::savePng(c, path, error);
    artgen::Canvas::closeFont();
    return ok;
}
