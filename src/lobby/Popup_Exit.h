#pragma once
// Asks whether to quit: yes schedules the hearts notification and ends the
// game, no closes it (or, in the exit scene, goes back to the consent
// scene). The lobby and the exit scene hold one each.

#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
class SpriteFrameCache;
}
class Ex_Menu;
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

protected:
    // ---- nodes belong to the popup layer; null until the first show builds them ----
    eng::Layer* m_Popup_Layer = nullptr;
    Scene_Main* m_Lobby = nullptr;
    Scene_Exit* m_Exit = nullptr;
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    eng::Sprite* m_Panel = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItemSprite* m_Btn_No = nullptr;
    eng::MenuItemSprite* m_Btn_Yes = nullptr;
    QN_Font m_Font_No;
    QN_Font m_Font_Yes;
    eng::Label* m_Message = nullptr;
    // Set while the panel slides and the buttons pop in: the back key is swallowed.
    bool m_Entrance = false;

private:
    void Build();
};
