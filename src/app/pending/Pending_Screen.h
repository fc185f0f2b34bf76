#pragma once
// The screen a scene shows until its subsystem is built: a plain colour with
// the scene's name and what is missing, so a run that reaches it says so.
// A tap or the back key then hands over to where the real scene leaves to.
#include <functional>
#include <string>

namespace eng {
class Layer;
}

// next runs once, on the first tap or back key after the screen is entered;
// a tap or key after that (during the fade it started) does nothing.
void Pending_Screen(eng::Layer* layer, const std::string& name, const std::string& missing,
                    std::function<void()> next = {});

// The hand-overs the placeholders share. Each replaces the running scene.
// A new engine scene holding layer (constructed, not yet initialised; one
// whose initialisation fails is destroyed and the scene stays empty), with a
// fade of the given seconds (0: none).
void Pending_Replace(eng::Layer* layer, float fade);
// A new lobby, with a fade of the given seconds (0: none).
void Pending_To_Lobby(float fade);
// The selected stage, as the ready popup starts one (no boosters), after its
// map is checked; a map that cannot be read goes to the lobby instead, with
// one line in the log.
void Pending_To_Stage(float fade);
