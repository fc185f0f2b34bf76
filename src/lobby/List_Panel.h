#pragma once
// What the options' two lists share: a large panel over the lobby at the
// screen's centre, a window its rows scroll in, rows 100 px apart with a
// round button each, a close button in a menu of its own, and the entrance
// from the left.
#include <functional>

#include "platform/scene/MenuItem.h"

namespace eng {
class Layer;
class Node;
class Sprite;
}
class Ex_Menu;
class QN_Font;

// Pixels between two rows, and a row's height.
constexpr float LIST_ROW_STEP = 100.f;
constexpr float LIST_ROW_HEIGHT = 97.5f;

// The panel "popup_large.png" at the screen's centre on lobby, z 100.
eng::Sprite* List_Panel(eng::Node* lobby);

// The window on the panel, a four-cornered stencil from its bottom to about
// 0.85 of its height, 70 px up; the layer returned is the content that
// scrolls inside it.
eng::Layer* List_Window(eng::Sprite* panel);

// A row's faint background on content, 0.9 of the panel wide and height
// high, centred at y, and the divider at its lower edge; divider, when given,
// gets the divider.
eng::Sprite* List_Row_Background(eng::Layer* content, const eng::Node* panel, float y, float height,
                                 eng::Sprite** divider = nullptr);

// Row i on content: its faint background, the divider at its lower edge, its
// label (text, left-aligned) and a button of "btn_circle_yellow.png" with tag
// i in a menu of its own on the background. Answers the button; background,
// when given, gets the row's background.
eng::MenuItemSprite* List_Row(eng::Layer* content, const eng::Node* panel, int i, QN_Font& label, const char* text,
                              const eng::MenuItem::Callback& pressed, eng::Sprite** background = nullptr);

// Whether node stands inside the panel's window: a row scrolled out of it
// hides, but its button would still take a press.
bool List_In_Window(const eng::Node* panel, const eng::Node* node);

// The close button under the panel, labelled with text 27, in its own menu
// on the panel; answers that menu.
Ex_Menu* List_Close_Button(eng::Sprite* panel, QN_Font& label, const eng::MenuItem::Callback& pressed,
                           eng::MenuItemSprite** button);

// The entrance: close button hidden, menu off, the slide sound, the panel
// from the left to the screen's centre; ready runs 0.07 s in, timed on menu.
void List_Slide_In(eng::Sprite* panel, Ex_Menu* menu, eng::MenuItemSprite* close, std::function<void()> ready);

// The end of the entrance: menu on and the close button popping in.
void List_Appear(Ex_Menu* menu, eng::MenuItemSprite* close);
