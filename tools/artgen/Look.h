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
};

bool knownShape(const std::string& shape);
bool knownMark(const std::string& mark);
void drawLook(Canvas& canvas, int x, int y, int w, int h, const Look& look);

} // namespace artgen
