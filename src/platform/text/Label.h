#pragma once

#include "platform/render/Sprite.h"

#include <string>
#include <vector>

namespace eng {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text in the system fonts (see FontSet), drawn as one sprite. Any change of
// text or style lays the text out and draws it again at once, so the content
// size is always current; setting what is already set does nothing. With
// dimensions the text wraps at the width (between words, or between
// characters where a word has no room or the script has no spaces) and sits
// in the box by its alignment; an outline adds its thickness on every side.
class Label : public Sprite
{
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float size,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::string getVisibleText() const override { return text_; }

    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return fontName_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return size_; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int thickness = 1);
    int getOutlineSize() const { return outline_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    void enableBold();
    void enableUnderline();
    // Outline, bold and underline off.
    void disableEffect();
    bool isBold() const { return bold_; }
    bool isUnderline() const { return underline_; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHorizontalAlignment(TextHAlignment a);
    void setVerticalAlignment(TextVAlignment a);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // The laid-out lines with their outline, in the node's space; past the
    // content when the text does not fit its dimensions.
    const Rect& getTextRect() const { return textRect_; }
    // What of it is drawn: the pixels at least a quarter opaque, in the node's space.
    const Rect& getInkRect() const { return inkRect_; }
    // Lines after wrapping; 0 for no text.
    int getStringNumLines() const { return lines_; }
    int getStringLength() const;
    // How many times the text was drawn, to tell a re-draw from none.
    int getRenderCount() const { return renders_; }

private:
    Label();
    void refresh();

    std::string text_;
    std::string fontName_ = "Arial";
    float size_ = 12.f;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_ = Color4B::BLACK;
    int outline_ = 0;
    bool bold_ = false;
    bool underline_ = false;

    Texture2D* own_ = nullptr;
    Rect textRect_;
    Rect inkRect_;
    int lines_ = 0;
    int renders_ = 0;
    bool building_ = false;
};

} // namespace eng
