#pragma once
// A modal waiting overlay: a dim layer, a spinning block and a text. The
// lobby builds it hidden and nothing shows it. A member of the lobby.

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Popup_Wait : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Wait() = default;
    ~Popup_Wait() override = default;

    void Init_Popup_Wait(eng::Node* parent);
    void Set_Visible(bool show);
    bool Get_Visible();
};
