#pragma once
// The time-machine selector: five eras in a scrolling list, each entered
// through its button, which selects it and puts its background behind the
// lobby. A member of the lobby.

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Ref;
}
class Scene_Main;

class Popup_TM : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_TM() = default;
    ~Popup_TM() override = default;

    void Init_Popup_TM(Scene_Main* lobby);
    void Set_Visible(bool show);
    bool Get_Visible();
    // Runs the list's fling.
    void Process(float dt);
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
    // Turns the five enter buttons on or off.
    void Set_Run(bool run);
    // An enter button: its tag is the era.
    void Callback_Enterance(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);
};
