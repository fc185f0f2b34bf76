#pragma once
// The coins that fly gold into a counter's icon, as the lobby's fly-in and the
// gold shop's coin effect both fly them: the hops apart by coin number, one
// coin's flight, the pendant with its icon and figure, and the bump of a node
// something lands on.
#include <cstdint>
#include <vector>

#include "platform/base/Types.h"

namespace eng {
class FiniteTimeAction;
class Node;
class Sprite;
}
class QN_Font;

constexpr int32_t COIN_HOPS = 14;
// The hop of coin n out of the screen centre, n from 0 to 13.
extern const eng::Vec2 COIN_HOP[COIN_HOPS];

// Coin n's flight, added to steps: it waits n x 0.04 s, shows, runs sound when
// one is given, hops by hop in 0.5 s (200 high, one jump), holds 0.8 s, flies
// to target in 0.3 s eased in at rate 3 and runs land.
void Coin_Flight(std::vector<eng::FiniteTimeAction*>& steps, int32_t n, const eng::Vec2& hop, const eng::Vec2& target,
                 eng::FiniteTimeAction* sound, eng::FiniteTimeAction* land);

// The gold pendant: "pendant_gold.png" with the gold icon in it (scale 0.35,
// given back in icon) and figure (size 30, right-aligned) showing text. Not
// added anywhere.
eng::Sprite* Gold_Pendant(QN_Font& figure, eng::Sprite*& icon, const char* text);

// The sound of the coins coming out, with the first of several.
void Coin_Sound();
// A coin lands on icon: the landing sound, and icon bumps to 0.4, 0.32 and 0.35.
void Coin_Landed(eng::Node* icon);

// A short bounce of node: to scale a in t1, b in t2, c in t3. A new bounce
// replaces the one still running; nothing without a node.
void Bump_Node(eng::Node* node, float a, float b, float c, float t1, float t2, float t3);
