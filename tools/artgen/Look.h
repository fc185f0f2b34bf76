#pragma once

#include "Canvas.h"

#include <string>

namespace artgen {

// How one placeholder picture looks: a shape filled with one or two colours
// (top to bottom), an optional mark drawn over it and a caption.
struct Look
{
    std::string shape = "rect";
    Rgba colour{200, 200, 200, 255};
    Rgba colour2{0, 0, 0, 0}; // alpha 0: a darker shade of colour
    std::string mark;
    std::string caption;
    // where the caption goes: "" the middle (the bottom under a mark), or a
    // band at the "top" or "bottom" that leaves the rest to a label over it
    std::string place;
    // window=L,B,R,T: a see-through slot, as fractions of the frame from its
    // bottom left, where a picture under this one shows (a gauge in its panel)
    float window[4] = {0, 0, 0, 0};
    int captionMax = 0; // when set, the caption's largest size in px
};

bool knownShape(const std::string& shape);
bool knownMark(const std::string& mark);
void drawLook(Canvas& canvas, int x, int y, int w, int h, const Look& look);

// Captions are drawn from 12 px up to 56 px, never smaller: one too wide at
// 12 px loses characters from its end for a "...".
constexpr int kMinCaption = 12, kMaxCaption = 56;
struct Caption
{
    std::string text;   // as drawn
    int size = 0;       // 0: nothing is drawn
    int cx = 0, cy = 0; // its centre in the frame
    bool shortened = false;
};
// How look's caption is drawn in a w x h frame (the font set).
Caption fitCaption(const Look& look, int w, int h);

} // namespace artgen
