/*
 * Builds one picture out of many in two passes. The first loads every screenshot and finds the
 * largest shrunken width and height, which become the size of all cells; the second averages each
 * picture straight into its cell of a sheet already filled with the ground colour. All decoded
 * pictures stay in memory until then, because no cell can be placed before the last size is known.
 */
#include "Contact_Sheet.h"

#include "platform/render/Image.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

const int GAP = 8;
// Fills the gaps and unused cell space, and also lies behind transparent pixels.
const uint8_t GROUND[4] = {24, 26, 32, 255};

// The mean of each shrink x shrink block, alpha laid over the ground.
void Shrink_Into(const eng::Image& in, int shrink, eng::Image& sheet, int left, int top)
{
    // Whole blocks only: a width of 725 shrunk by 4 gives 181 pixels, and the last source column
    // is left out.
    int w = in.getWidth() / shrink, h = in.getHeight() / shrink;
    const uint8_t* src = in.getData();
    uint8_t* dst = sheet.getData();
    int area = shrink * shrink;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned sum[3] = {0, 0, 0};
            for (int dy = 0; dy < shrink; ++dy) {
                // Both buffers are addressed as four bytes a pixel with no padding between rows.
                const uint8_t* p = src + (size_t(y * shrink + dy) * size_t(in.getWidth()) + size_t(x * shrink)) * 4;
                // A white pixel of alpha 128 over red ground 24 gives (255 * 128 + 24 * 127) / 255
                // = 139.
                for (int dx = 0; dx < shrink; ++dx, p += 4)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (p[c] * p[3] + GROUND[c] * (255u - p[3])) / 255u;
            }
            uint8_t* q = dst + (size_t(top + y) * size_t(sheet.getWidth()) + size_t(left + x)) * 4;
            for (int c = 0; c < 3; ++c)
                q[c] = uint8_t(sum[c] / unsigned(area));
            q[3] = 255;
        }
    }
}

} // namespace

bool Write_Contact_Sheet(const std::string& out, const std::vector<std::string>& shots, int shrink, int columns,
                         std::string& error)
{
    // Shrink and columns are divisors further down, so zero must be turned away here.
    if (shots.empty() || shrink < 1 || columns < 1) {
        error = "no screenshots to lay out";
        return false;
    }
    std::vector<std::unique_ptr<eng::Image>> pictures;
    int cell_w = 0, cell_h = 0;
    for (const std::string& path : shots) {
        auto picture = std::make_unique<eng::Image>();
        // A picture smaller than one block would shrink to nothing, so it counts as unreadable.
        if (!picture->initWithImageFile(path) || picture->getWidth() < shrink || picture->getHeight() < shrink) {
            error = "cannot read " + path + (picture->getError().empty() ? "" : ": " + picture->getError());
            return false;
        }
        cell_w = std::max(cell_w, picture->getWidth() / shrink);
        cell_h = std::max(cell_h, picture->getHeight() / shrink);
        pictures.push_back(std::move(picture));
    }
    int n = int(pictures.size());
    // Fewer shots than columns narrow the sheet; rows round up, so 7 shots in 3 columns take (7 +
    // 2) / 3 = 3 rows.
    int cols = std::min(columns, n), rows = (n + cols - 1) / cols;
    // One gap leads and one follows each cell: three cells 180 wide need 8 + 3 * 188 = 572.
    int width = GAP + cols * (cell_w + GAP), height = GAP + rows * (cell_h + GAP);
    std::vector<uint8_t> ground(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < ground.size(); i += 4)
        std::copy(GROUND, GROUND + 4, ground.begin() + long(i));
    eng::Image sheet;
    sheet.initWithRawData(ground.data(), width, height);
    for (int i = 0; i < n; ++i)
        Shrink_Into(*pictures[size_t(i)], shrink, sheet, GAP + (i % cols) * (cell_w + GAP),
                    GAP + (i / cols) * (cell_h + GAP));
    if (!sheet.saveToFile(out, false)) {
        error = "cannot write " + out;
        return false;
    }
    return true;
}
