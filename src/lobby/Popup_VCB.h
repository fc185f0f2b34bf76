#pragma once
// What the winning-streak bonus is: the lobby's streak button opens it, and a
// stage start opens it in place of the ready popup while the streak is on, in
// which case closing it opens the ready popup. A member of the lobby.
#include "core/ui/QN_Font.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class Node;
class Ref;
class Sprite;
}
class Ex_Menu;
class Scene_Main;

class Popup_VCB : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_VCB() = default;
    ~Popup_VCB() override = default;

    // Makes the popup layer on the parent and binds the lobby; the lobby's
    // loading makes its own layer and binds it with Bind_Layer instead.
    void Init_Popup_VCB(eng::Node* parent, Scene_Main* lobby);
    void Bind_Layer(eng::Layer* layer, Scene_Main* lobby);
    // Only a show keeps open_ready: whether closing opens the ready popup.
    // The first show builds the panel.
    void Set_Visible(bool show, bool open_ready);
    bool Get_Visible();
    // Shown: hides it (never opening the ready popup) and takes the key.
    bool CHK_Back_Key();
    void Callback_Close(eng::Ref* sender);
    eng::Layer* Get_Popup_Layer() { return m_Popup_Layer; }

protected:
    // The popup layer (shown and hidden with the panel) and the lobby.
    eng::Layer* m_Popup_Layer = nullptr;
    Scene_Main* m_Owner = nullptr;
    // On the lobby itself; null until the first show.
    eng::Sprite* m_Panel = nullptr;
    Ex_Menu* m_Menu = nullptr;
    QN_Font m_Font_Title;
    eng::Label* m_Body = nullptr;
    QN_Font m_Font_OK;
    bool m_Open_Ready = false;

private:
    void Build();
};
