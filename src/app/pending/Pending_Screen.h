#pragma once
// The screen a scene shows until its subsystem is built: a plain colour with
// the scene's name and what is missing, so a run that reaches it says so.
#include <string>

namespace eng {
class Layer;
}

void Pending_Screen(eng::Layer* layer, const std::string& name, const std::string& missing);
