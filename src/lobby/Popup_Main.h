#pragma once
// A message box by type: 1 the star box needs more stars, 2 the last
// released stage is reached, 3 the next hidden area is open. The lobby and
// the hidden-area map hold one each.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Ref;
}
class Scene_HA;
class Scene_Main;

class Popup_Main : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Main() = default;
    ~Popup_Main() override = default;

    // One owner, the other null; the popup layer goes onto the parent.
    void Init_Popup_Main(Scene_Main* lobby, eng::Node* parent, Scene_HA* map);
    // Hiding passes -1 and 0.
    void Set_Visible(bool show, int32_t type, int32_t value);
    bool Get_Visible();
    bool CHK_Back_Key();
    void Callback_Close(eng::Ref* sender);
    void Callback_Ok(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);
};
