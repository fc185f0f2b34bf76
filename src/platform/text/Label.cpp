/*
 * Keeps a text with its style and turns both into a texture that the sprite base shows. Setters
 * compare first, store the change and call refresh, which hands the whole style to renderText,
 * swaps the texture and updates the measured rectangles and line count. Each real change therefore
 * costs a full redraw.
 */
#include "platform/text/Label.h"

#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"
#include "platform/text/TextLayout.h"

#include <cmath>

namespace eng {

Label* Label::create()
{
    Label* l = new Label();
    l->autorelease();
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size, const Size& dimensions,
                                   TextHAlignment hAlign, TextVAlignment vAlign)
{
    Label* l = new Label();
    l->building_ = true;
    l->text_ = text;
    l->fontName_ = font;
    l->size_ = size;
    l->dimensions_ = dimensions;
    l->hAlign_ = hAlign;
    l->vAlign_ = vAlign;
    l->building_ = false;
    // The fields were written directly rather than through setters, so the label is drawn once,
    // not once per property.
    l->refresh();
    l->autorelease();
    return l;
}

Label::Label()
{
    Sprite::init();
}

Label::~Label()
{
    safeRelease(own_);
}

void Label::refresh()
{
    if (building_)
        return;
    TextStyle st;
    // A size of 12.5 becomes 13, and 0.3 becomes 1. The factory stores its size unchecked, so zero
    // or less is raised here.
    st.pixelSize = std::max(1, int(std::lround(size_)));
    st.bold = bold_;
    st.underline = underline_;
    st.outline = outline_;
    st.textColor = textColor_;
    st.outlineColor = outlineColor_;
    st.boxWidth = std::max(0, int(std::lround(dimensions_.width)));
    st.boxHeight = std::max(0, int(std::lround(dimensions_.height)));
    st.hAlign = int(hAlign_);
    st.vAlign = int(vAlign_);
    Image img;
    Size size;
    lines_ = renderText(text_, st, img, size, &textRect_, &inkRect_);
    ++renders_;
    Texture2D* tex = nullptr;
    if (!img.isEmpty()) {
        tex = new Texture2D();
        if (!tex->initWithImage(img))
            safeRelease(tex);
    }
    // The sprite moves to the new texture before the old one is released, so it is not left
    // pointing at a freed one. own_ then keeps the reference that came from new.
    setTexture(tex);
    safeRelease(own_);
    own_ = tex;
    // Done without a texture too, so the rectangle of an earlier text does not linger.
    setTextureRect(Rect(Vec2::ZERO, size));
}

void Label::setString(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    refresh();
}

void Label::setSystemFontName(const std::string& font)
{
    // every name draws with the one system font set; kept for callers that read it
    fontName_ = font;
}

void Label::setSystemFontSize(float size)
{
    // Zero or a negative size is ignored and the old one stays.
    if (size == size_ || size <= 0.f)
        return;
    size_ = size;
    refresh();
}

void Label::setTextColor(const Color4B& color)
{
    if (color == textColor_)
        return;
    textColor_ = color;
    refresh();
}

void Label::enableOutline(const Color4B& color, int thickness)
{
    // Clamped before comparing, so asking for 100 when the same colour is already at 64 redraws
    // nothing.
    thickness = std::max(0, std::min(thickness, 64));
    if (color == outlineColor_ && thickness == outline_)
        return;
    outlineColor_ = color;
    outline_ = thickness;
    refresh();
}

void Label::enableBold()
{
    if (bold_)
        return;
    bold_ = true;
    refresh();
}

void Label::enableUnderline()
{
    if (underline_)
        return;
    underline_ = true;
    refresh();
}

void Label::disableEffect()
{
    if (!bold_ && !underline_ && outline_ == 0)
        return;
    // The outline colour is kept; only its thickness goes to zero.
    bold_ = underline_ = false;
    outline_ = 0;
    refresh();
}

void Label::setDimensions(float width, float height)
{
    Size d(std::max(0.f, width), std::max(0.f, height));
    if (d == dimensions_)
        return;
    dimensions_ = d;
    refresh();
}

void Label::setHorizontalAlignment(TextHAlignment a)
{
    // Passing the other axis unchanged keeps the comparison and the redraw in one place.
    setAlignment(a, vAlign_);
}

void Label::setVerticalAlignment(TextVAlignment a)
{
    setAlignment(hAlign_, a);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v)
{
    if (h == hAlign_ && v == vAlign_)
        return;
    hAlign_ = h;
    vAlign_ = v;
    refresh();
}

int Label::getStringLength() const
{
    // Counts decoded characters, not bytes: a Hangul syllable of three bytes counts as one.
    return int(decodeUtf8(text_).size());
}

} // namespace eng
