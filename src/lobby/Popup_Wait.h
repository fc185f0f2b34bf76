#pragma once
// A modal waiting overlay: a dim layer, a spinning block and a text. The
// lobby builds it hidden and nothing shows it. A member of the lobby.

#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class LayerColor;
class Node;
class Sprite;
}

class Popup_Wait : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Wait() = default;
    ~Popup_Wait() override = default;

    // Builds the overlay on the parent, hidden.
    void Init_Popup_Wait(eng::Node* parent);
    // The dim layer and the spinner (the text stands on the dim layer);
    // nothing before the overlay is built.
    void Set_Visible(bool show);
    bool Get_Visible();

protected:
    eng::LayerColor* m_Dim = nullptr;
    eng::Sprite* m_Block = nullptr;
    QN_Font m_Font_Text;
};
