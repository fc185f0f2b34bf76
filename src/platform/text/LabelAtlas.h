#pragma once

#include "platform/scene/Node.h"

#include <string>

namespace eng {

class Texture2D;

// Text from a picture font: a grid of equal cells, left to right and top to
// bottom, the first cell showing firstChar ("no_w(18x24).png" with cells of
// 18 x 24 starting at '!'). Characters without a cell leave a gap.
class LabelAtlas : public Node
{
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int firstChar);
    static LabelAtlas* create(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight,
                              int firstChar);
    ~LabelAtlas() override;
    bool initWithString(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight, int firstChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::string getVisibleText() const override { return text_; }
    Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The cell a character shows, in texture pixels; false when it has none.
    bool cellFor(unsigned char c, Rect& out) const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    std::string text_;
    Texture2D* texture_ = nullptr;
    int itemW_ = 0;
    int itemH_ = 0;
    int first_ = 0;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
