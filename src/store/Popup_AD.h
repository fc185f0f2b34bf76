#pragma once
// The lobby's reward-ad offer: watch an ad for the daily bonus cards, the gold
// bag's wheel or the weekend gift. A member of the lobby.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_AD : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_AD() = default;
    ~Popup_AD() override = default;

    // Built hidden; the layer is not used.
    void Init_Popup_AD(Scene_Main* lobby, eng::Node* layer);
    // type: 0 daily bonus, 1 gold bag, 2 gift; hiding (type -1) gives the
    // lobby its input back.
    void Set_Visible(bool show, int32_t type);
    bool Get_Visible();
    // Polls the reward ad while the offer shows.
    void Process(float dt);
    bool CHK_Back_Key();
};
