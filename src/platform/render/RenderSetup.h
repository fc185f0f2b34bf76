#pragma once

namespace eng {

// Makes our GL renderer the program's drawing surface: the main loop opens a
// GLView (a window, or headless on SDL's offscreen driver), every frame draws
// the running scene, and screenshots read the last frame. showMissing turns
// on the magenta boxes for missing sprite frames.
void installRenderer(bool showMissing);

} // namespace eng
