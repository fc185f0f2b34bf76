#pragma once
// A row of the editor's monster, tile and object lists: what it stands for,
// its label and its band.
#include <cstdint>

namespace eng {
class Label;
class Sprite;
}

struct Make_Box_Row
{
    int32_t Value = -1;
    eng::Label* TTF = nullptr;
    eng::Sprite* Spr = nullptr;
};
