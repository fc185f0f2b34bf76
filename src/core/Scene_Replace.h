#pragma once
// Leaving for the next scene.

namespace eng {
class Layer;
}

// Replaces the running scene, without a transition, by a new engine scene
// holding layer (made with new, not initialised yet); the engine scene owns
// it from then on. A layer whose init fails is deleted and the running scene
// stays, so the player is never left on an empty screen: false.
bool Scene_Replace(eng::Layer* layer);
