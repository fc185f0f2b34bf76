#pragma once

namespace eng {

class Director;

// Hooks the renderer into the director: every frame's DRAW step draws the
// running scene, and the renderer follows the view's frame, design size and
// viewport. The program calls it once after making its surface (and again
// after Director::reset, which drops hooks).
void attachRenderer(Director* director);
void detachRenderer(Director* director);

} // namespace eng
