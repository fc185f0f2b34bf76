#pragma once
// The chapter reward notice before the first stage of a chapter: the
// chapter's two costume parts. Closing it opens the ready popup. A member of
// the lobby.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_Chapter_Reward : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Chapter_Reward() = default;
    ~Popup_Chapter_Reward() override = default;

    // The lobby and the layer the notice goes onto (the lobby passes itself).
    void Init_Popup_Chapter_Reward(Scene_Main* lobby, eng::Node* layer);
    // chapter: 0-3; hiding passes -1.
    void Set_Visible(bool show, int32_t chapter);
};
