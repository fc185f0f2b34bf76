#pragma once
// The small pieces every screen builds with: a point of a node given as parts
// of its size, a number as text, a show or hide that tolerates a missing node,
// the dim layer a popup lays over the screen and the "new" badge's cycle.
#include <cstdint>
#include <string>

#include "platform/base/Types.h"

namespace eng {
class LayerColor;
class Node;
class Sprite;
}

// The point (fx, fy) of node in its own space: fx of its width, fy of its
// height, whatever its anchor, scale or position.
eng::Vec2 At(const eng::Node* node, float fx, float fy);

// n in plain decimal ("%d").
std::string Number_Text(int32_t n);

// Shows or hides node; nothing when there is none.
void Show_Node(eng::Node* node, bool show);

// A black layer the size of the window (G.Win_Size) at alpha; not yet added
// anywhere, and shown.
eng::LayerColor* New_Dim(uint8_t alpha);

// The "new" badge's four frames, "icon_new_01.png" to "icon_new_04.png", 0.2 s
// each, cycling for ever on badge; a frame missing from the cache is left out.
void Cycle_New_Badge(eng::Sprite* badge);
