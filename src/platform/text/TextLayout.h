#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Image;

// How a system-font text looks; the layout and the picture follow from it.
struct TextStyle
{
    int pixelSize = 12;
    bool bold = false;
    bool underline = false;
    int outline = 0;
    Color4B textColor = Color4B::WHITE;
    Color4B outlineColor = Color4B::BLACK;
    int boxWidth = 0;  // wrap width; 0 = no wrapping
    int boxHeight = 0; // 0 = as high as the text
    int hAlign = 0;    // 0 left, 1 centre, 2 right
    int vAlign = 0;    // 0 top, 1 centre, 2 bottom
};

// UTF-8 to code points; a broken byte becomes U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

// The lines the text is laid out in, each without its trailing spaces.
std::vector<std::string> wrapText(const std::string& text, const TextStyle& style);

// Lays the text out (lines broken at "\n" and, with a box width, wrapped) and
// draws it into out (a fresh image; left empty for no text and no box),
// straight alpha. Returns the number of lines. textRect, when given, gets the
// lines with their outline in the picture's space (origin bottom left); it
// reaches past the picture when the text does not fit its box. inkRect gets
// the pixels drawn at least a quarter opaque, in the same space.
int renderText(const std::string& text, const TextStyle& style, Image& out, Size& contentSize, Rect* textRect = nullptr,
               Rect* inkRect = nullptr);

} // namespace eng
