#pragma once
// The share reward: share the game, and the first share from the stage the
// settings name on pays 500 gold at once. A member of the lobby.
#include "core/ui/QN_Font.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}
class Ex_Menu;
class SPR_Number;
class Scene_Main;

class Popup_Share : public eng::Layer
{
public:
    // What the first share pays.
    static constexpr int SHARE_GOLD = 500;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Share() = default;
    ~Popup_Share() override = default;

    // The lobby, which the popup layer goes onto; the layer given is not used.
    void Init_Popup_Share(Scene_Main* lobby, eng::Node* layer);
    void Set_Visible(bool show);
    bool Get_Visible();
    bool CHK_Back_Key();
    void Callback_Share(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_Appear(eng::Node* node);

protected:
    // ---- in this order; nodes belong to the popup layer, null until the first show ----
    eng::Layer* m_Popup_Layer = nullptr;
    Scene_Main* m_Lobby = nullptr;
    eng::Sprite* m_Panel = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::Label* m_Message = nullptr;
    QN_Font m_Font_Share;
    eng::MenuItemSprite* m_Btn_Share = nullptr;
    // The reward's mark: the gold icon with "+500" under it.
    eng::Sprite* m_Gold_Icon = nullptr;
    SPR_Number* m_Gold_Number = nullptr;

private:
    void Build();
    // The reward is still to be earned: the stage reached, not paid yet.
    static bool Reward_Open();
};
