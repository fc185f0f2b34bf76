#pragma once
// The sprite a pool builds for each of its slots: hidden, waiting at the
// given point under the pool's layer until the pool first uses it.
#include "platform/base/Types.h"

namespace eng {
class Node;
class Sprite;
}

// picture is a frame name, or null for a sprite without a picture of its own.
eng::Sprite* Pool_Sprite(eng::Node* layer, const char* picture, int z, const eng::Vec2& at = eng::Vec2(240, 400));

// Takes the picture off a pooled sprite: it draws nothing until it is given
// another, whatever it showed before.
void Clear_Picture(eng::Sprite* sprite);
