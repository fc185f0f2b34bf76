#pragma once
// The options' language list: fourteen rows in a scroller, a check box on the
// current language; a pick switches the game's language at once. A member of
// the options popup.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Ref;
}
class Popup_Option;

class Popup_Language : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Language() = default;
    ~Popup_Language() override = default;

    // Keeps the owner and fills the row-to-language table.
    void Init_Popup_Language(Popup_Option* option);
    // The first show builds it.
    void Set_Visible(bool show);
    bool Get_Visible();
    // While shown, handed to the scroller.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // The scroller's fling, once built.
    void Process(float dt);
    bool CHK_Back_Key();
    void Callback_Btn(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);
};
