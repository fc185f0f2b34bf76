#pragma once
// The hearts shop of the lobby: fill the hearts for gold, ask friends for
// some, or take the free heart of the day. Filled hearts reopen the ready
// popup with its boosters kept. A member of the lobby.
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_Coin : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Coin() = default;
    ~Popup_Coin() override = default;

    // The lobby and the layer the shop goes onto (the lobby passes itself).
    void Init_Popup_Coin(Scene_Main* lobby, eng::Node* layer);
    void Set_Visible(bool show);
    bool Get_Visible();
    // The shop's frame step (the game spells it so).
    void Porceess(float dt);
    bool CHK_Back_Key();
    // Hides it and shows it again, so an open shop shows a heart that just refilled.
    void Refresh();
};
