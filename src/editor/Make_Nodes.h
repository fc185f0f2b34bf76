#pragma once
// The plain pieces the map editor's screen and dialogs are drawn with: a text
// in the system font and a square of one colour.
#include <string>

#include "platform/base/Types.h"

namespace eng {
class Label;
class Sprite;
}

eng::Label* Make_Text(const std::string& text, float size, const eng::Color3B& colour);
eng::Sprite* Make_Square(const eng::Color3B& colour, float w, float h);
