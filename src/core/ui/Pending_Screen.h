#pragma once
// The screen a scene shows until its subsystem is built: a plain colour with
// the scene's name and what is missing, so a run that reaches it says so.
// A tap or the back key then hands over to where the real scene leaves to,
// which the screen says ("Tap to go on.").
// A popup not built yet shows the same notice over its owner.
#include <functional>
#include <string>

namespace eng {
class Layer;
class Node;
}

// next runs once, on the first tap or back key after the screen is entered;
// a tap or key after that (during the fade it started) does nothing.
void Pending_Screen(eng::Layer* layer, const std::string& name, const std::string& missing,
                    std::function<void()> next = {});

// An interim popup: the notice of name and what is missing over owner, above
// all its children, taking every touch and the back key. The first tap or
// back key removes it and calls give_back, which hands the owner its input
// back (its Set_Run(true), its menus enabled); the owner never sees that tap
// or key.
void Pending_Popup(eng::Node* owner, const std::string& name, const std::string& missing,
                   std::function<void()> give_back);
