#pragma once
// The first-purchase package offer: gold and boosters once, from the store. A
// member of the lobby.
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_First_Buy : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_First_Buy() = default;
    ~Popup_First_Buy() override = default;

    // The layer is not used.
    void Init_Popup_First_Buy(Scene_Main* lobby, eng::Node* layer);
    // The lobby's interface hides while the offer shows.
    void Set_Visible(bool show);
    bool Get_Visible();
    // Polls the purchase; a bought package refreshes the lobby's package button and gold.
    void Process(float dt);
    bool CHK_Back_Key();
};
