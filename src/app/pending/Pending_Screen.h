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
