#pragma once
// Asks whether to quit: yes schedules the hearts notification and ends the
// game, no closes it (or, in the exit scene, goes back to the consent
// scene). The lobby and the exit scene hold one each.

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Ref;
}
class Scene_Exit;
class Scene_Main;

class Popup_Exit : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Exit() = default;
    ~Popup_Exit() override = default;

    // One owner, the other null; the popup layer goes onto the parent.
    void Init_Popup_Exit(Scene_Main* lobby, eng::Node* parent, Scene_Exit* exit);
    void Set_Visible(bool show);
    bool Get_Visible();
    bool CHK_Back_Key();
    void Callback_No(eng::Ref* sender);
    void Callback_Yes(eng::Ref* sender);
    void Callback_Appear(eng::Node* node);
    void Callback_Appear_Finish(eng::Node* node);
};
