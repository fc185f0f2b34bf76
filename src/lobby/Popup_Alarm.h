#pragma once
// A small typed dialog: one message and a confirm button, a yes/no pair or
// an OK button, chosen by its type. Nothing in the lobby shows it. A member
// of the lobby.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Ref;
}
class Popup_Option;
class Scene_Main;

class Popup_Alarm : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Alarm() = default;
    ~Popup_Alarm() override = default;

    // Either owner may be null; the lobby passes no options popup.
    void Init_Popup_Alarm(Popup_Option* option, Scene_Main* lobby);
    // Builds the dialog on the first call and lays it out for the type.
    void Set_Type(int32_t type, int32_t next);
    // The amount type 2 shows and grants; set before Set_Type.
    void Set_Gold(int32_t gold);
    void Set_Visible(bool show);
    bool Get_Visible();
    bool CHK_Back_Key();
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    void Process(float dt);
    void Callback_Yes(eng::Ref* sender);
    void Callback_No(eng::Ref* sender);
    void Callback_Ok(eng::Ref* sender);
};
