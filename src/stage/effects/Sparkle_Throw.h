#pragma once
// One star sparkle thrown from a point, as both sparkle pools throw theirs:
// it grows, turns and flies a little way, then fades and hides. The first of
// every four goes left and the second right, each up or down at random, the
// third goes up and the fourth down, each left or right at random. Five
// draws of the C generator a sparkle, always in the same order.
#include <cstdint>

#include "core/ui/Effect_Ring.h"

namespace eng {
class Node;
class Sprite;
}

// A pool's sparkle: "eff_twinkle.png" at (240, 400) on layer, additive, z 999999, hidden.
eng::Sprite* Sparkle_Sprite(eng::Node* layer);

// Restarts s as sparkle i of a burst from (x, y).
void Throw_Sparkle(eng::Sprite* s, int32_t i, float x, float y);

// n sparkles from (x, y) on the ring's next slots; nothing for n below 1.
template <int N>
void Throw_Sparkles(Effect_Ring<eng::Sprite, N>& ring, float x, float y, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        eng::Sprite* s = ring.Take_Node();
        if (!s)
            return;
        Throw_Sparkle(s, i, x, y);
    }
}
