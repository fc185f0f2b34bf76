#pragma once
// Leaving for the next scene.
#include <cstring>
#include <new>

namespace eng {
class Layer;
class Scene;
}

// A new engine scene holding layer (made with new, not initialised yet),
// initialised; the scene owns it. A layer whose init fails is deleted: null.
eng::Scene* Scene_Holding(eng::Layer* layer);

// Replaces the running scene, without a transition or with a fade through
// black of the seconds given, by a new engine scene holding layer (made with
// new, not initialised yet); the engine scene owns it from then on. A layer
// whose init fails is deleted and the running scene stays, so the player is
// never left on an empty screen: false.
bool Scene_Replace(eng::Layer* layer, float fade = 0.f);

// A new T on zero-filled storage, then constructed: the lobby and the scenes
// that come back to it are built so, as their members expect.
template <class T>
T* New_Zeroed()
{
    void* mem = ::operator new(sizeof(T));
    std::memset(mem, 0, sizeof(T));
    return new (mem) T();
}
