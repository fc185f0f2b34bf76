#pragma once
// The white flash a hit shows over a cell's picture.
namespace eng {
class FiniteTimeAction;
class Sprite;
}

// The flash is a child of picture (made from frame once, kept under tag):
// it tints up to white and back, then runs end, which hides it.
void Flash_Over(eng::Sprite* picture, const char* frame, int tag, eng::FiniteTimeAction* end);
