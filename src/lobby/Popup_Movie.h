#pragma once
// The options' story replays: seven rows, each unlocked by the stage
// progress; a row's button leaves for the story player, which comes back to
// a new lobby with this list open. A member of the options popup.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Ref;
}
class Popup_Option;

class Popup_Movie : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Movie() = default;
    ~Popup_Movie() override = default;

    void Init_Popup_Movie(Popup_Option* option);
    // The first show builds it.
    void Set_Visible(bool show);
    bool Get_Visible();
    // Closes the list as its close button does, without the sound.
    bool CHK_Back_Key();
    // The list never scrolls; the options popup hands it none of these.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    void Process(float dt);
    void Callback_Btn(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);
};
