#pragma once
// The motions our popups share. A popup slides its panel in from the side, or
// rises from below, past its place and settles back in two short steps, with
// the slide sound, while its menu waits switched off; a call-back a moment
// later hands it its buttons, and the button it shows last pops in or its menu
// fades in. A banner that leaves slides out.
#include <functional>

#include "platform/base/Types.h"

namespace eng {
class ActionInterval;
class Menu;
class Node;
}

// One slide-in: from an off-screen point through a point past the rest, a
// point a little short of it, to the rest. Only the first leg is eased.
struct Popup_Slide
{
    enum class Ease { In, Out, None };

    eng::Vec2 From;
    eng::Vec2 Over;
    eng::Vec2 Back;
    eng::Vec2 Rest;
    // Seconds of the three legs.
    float Time[3] = {0.15f, 0.15f, 0.2f};
    Ease First = Ease::Out;
    float Rate = 20.f;
    // Seconds from the start until the popup's call-back.
    float Ready_After = 0.07f;
};

// The slide most popups make: 10 past the rest along x in the direction it
// travels, back to 5 short, then home, over 0.15 s (ease-out of rate 20),
// 0.15 s and 0.2 s, with the call-back after 0.07 s.
Popup_Slide Popup_Slide_Across(const eng::Vec2& from, const eng::Vec2& rest);

// The rise a popup makes from below the screen: 10 above the rest, back to 5
// below it, then home, over 0.35 s (ease-in of rate 2.7), 0.2 s and 0.25 s,
// with the call-back after 0.25 s.
Popup_Slide Popup_Rise(const eng::Vec2& from, const eng::Vec2& rest);

// The three legs of slide as one action, starting wherever the node stands.
eng::ActionInterval* Popup_Slide_Legs(const Popup_Slide& slide);

// Switches menu off (when given), plays "SOUND_SLIDE_POPUP.wav", puts panel
// at From and runs the three legs on it; timer runs Ready_After seconds and
// then ready. The popup enables its menu itself from ready.
void Popup_Slide_In(eng::Node* panel, eng::Menu* menu, eng::Node* timer, const Popup_Slide& slide,
                    std::function<void()> ready);

// Shows button at scale 0 and grows it to 1.1 over 0.2 s under an ease-in of
// rate 3, to 0.95 over 0.1 s and to 1.0 over 0.1 s; grown, when given, runs
// as it first reaches 1.1.
void Popup_Pop_In(eng::Node* button, std::function<void()> grown = {});

// Shows menu at opacity 0 and fades it in over 0.2 s; then done, when given.
// Whether it may be pressed meanwhile is the popup's own choice.
void Popup_Fade_In(eng::Node* menu, std::function<void()> done = {});

// Plays "SOUND_SLIDE_POPUP.wav" and moves panel to `to` over `time` seconds
// without easing; then done, when given.
void Popup_Slide_Out(eng::Node* panel, const eng::Vec2& to, float time, std::function<void()> done = {});

// The glow a popup puts on its main button once it may be pressed: a copy of
// the button's picture at its centre, drawn additive, black, tinting for ever
// to (100, 100, 100) in 1 s and back to (10, 10, 10) in 1.6 s.
void Popup_Glow(eng::Node* button, const char* frame);
