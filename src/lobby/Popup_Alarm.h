#pragma once
// A small typed dialog: one message and a confirm button, a yes/no pair or
// an OK button, chosen by its type. Type 0 is a two-page notice that can end
// in a gold grant (type 2); type 7 asks to load the cloud save. Nothing in
// the lobby shows it. A member of the lobby.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class LayerColor;
class Node;
class MenuItemSprite;
class Ref;
class Sprite;
class SpriteFrameCache;
}
class Ex_Menu;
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
    // Builds the dialog on the first call and lays it out for the type; it
    // does not show it. Type 2 grants the amount Set_Gold armed, once.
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

protected:
    // ---- in this order; nodes belong to the owner, null until the first Set_Type ----
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    eng::LayerColor* m_Dim = nullptr;
    Popup_Option* m_Option = nullptr;
    Scene_Main* m_Lobby = nullptr;
    eng::Sprite* m_Panel = nullptr;
    eng::Label* m_Message = nullptr;
    eng::MenuItemSprite* m_Btn_Yes = nullptr;
    eng::MenuItemSprite* m_Btn_No = nullptr;
    // No type shows it.
    eng::MenuItemSprite* m_Btn_No2 = nullptr;
    eng::MenuItemSprite* m_Btn_Ok = nullptr;
    Ex_Menu* m_Menu = nullptr;
    int32_t m_Type = 0;
    int32_t m_Gold = 0;
    int32_t m_Next = 1;

    // ---- our own ----
    // Set by Set_Gold, taken by the grant: laying type 2 out again grants nothing more.
    bool m_Gold_Armed = false;

private:
    // The options' layer when an options popup owns it, else the lobby.
    eng::Node* Parent() const;
    void Build();
    // Dim and panel shown or hidden, the owner's input the opposite.
    void Show(bool show);
    void Owner_Run(bool run);
    void Grant_Gold();
};
