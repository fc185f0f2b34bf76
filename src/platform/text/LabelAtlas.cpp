/*
 * Draws a string by cutting one cell per byte from a grid texture. initWithString fixes the
 * texture and cell size, setString derives the content size from them, and draw asks cellFor where
 * each byte's picture lies before adding a quad to the batch.
 */
#include "platform/text/LabelAtlas.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <algorithm>

namespace eng {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int firstChar)
{
    return create(text, TextureCache::getInstance().addImage(charMapFile), itemWidth, itemHeight, firstChar);
}

LabelAtlas* LabelAtlas::create(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight,
                               int firstChar)
{
    LabelAtlas* l = new LabelAtlas();
    // The result is not looked at: a label comes back even without a texture, and it draws
    // nothing.
    l->initWithString(text, texture, itemWidth, itemHeight, firstChar);
    l->autorelease();
    return l;
}

LabelAtlas::~LabelAtlas()
{
    safeRelease(texture_);
}

bool LabelAtlas::initWithString(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight,
                                int firstChar)
{
    Node::init();
    retainAssign(texture_, texture);
    itemW_ = std::max(0, itemWidth);
    itemH_ = std::max(0, itemHeight);
    first_ = firstChar;
    text_.clear();
    // Must follow the cell sizes, which the content size is computed from.
    setString(text);
    return texture_ != nullptr && itemW_ > 0 && itemH_ > 0;
}

void LabelAtlas::setString(const std::string& text)
{
    text_ = text;
    // Counts bytes, with or without a cell: "123" in cells of 18 x 24 gives 54 x 24.
    setContentSize(Size(float(itemW_) * float(text_.size()), float(itemH_)));
}

bool LabelAtlas::cellFor(unsigned char c, Rect& out) const
{
    if (!texture_ || itemW_ <= 0 || itemH_ <= 0)
        return false;
    // Whole cells count; a partial one at the right or bottom edge is dropped. A 180 x 72 texture
    // with 18 x 24 cells has 10 columns and 3 rows. With '!' first, '7' has index 55 - 33 = 22, so
    // column 2, row 2, at (36, 48).
    int columns = texture_->getPixelsWide() / itemW_;
    int rows = texture_->getPixelsHigh() / itemH_;
    int index = int(c) - first_;
    if (columns <= 0 || index < 0 || index >= columns * rows)
        return false;
    out = Rect(float(index % columns * itemW_), float(index / columns * itemH_), float(itemW_), float(itemH_));
    return true;
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& t, uint32_t)
{
    if (!texture_ || text_.empty())
        return;
    Color4B c = vertexColor(Color4B(getDisplayedColor(), getDisplayedOpacity()), blend_);
    float tw = float(texture_->getPixelsWide()), th = float(texture_->getPixelsHigh());
    QuadBatch batch(renderer, texture_, blend_, getGlobalZOrder());
    for (size_t i = 0; i < text_.size(); ++i) {
        Rect cell;
        if (!cellFor(static_cast<unsigned char>(text_[i]), cell))
            continue;
        // The place comes from the byte's position, so a skipped one still takes up its width.
        float x0 = float(i) * float(itemW_), x1 = x0 + float(itemW_), y1 = float(itemH_);
        float u0 = cell.getMinX() / tw, u1 = cell.getMaxX() / tw, v0 = cell.getMinY() / th, v1 = cell.getMaxY() / th;
        const Vec2 p[4] = {t.apply(Vec2(x0, 0)), t.apply(Vec2(x1, 0)), t.apply(Vec2(x0, y1)), t.apply(Vec2(x1, y1))};
        // Corners run bottom left, bottom right, top left, top right. Texture rows count downwards
        // while y grows upwards, so the bottom corners take the larger v1.
        const float u[4] = {u0, u1, u0, u1}, v[4] = {v1, v1, v0, v0};
        V2F_C4B_T2F quad[4];
        for (int k = 0; k < 4; ++k)
            quad[k] = V2F_C4B_T2F{p[k].x, p[k].y, c.r, c.g, c.b, c.a, u[k], v[k]};
        batch.add(quad);
    }
}

} // namespace eng
