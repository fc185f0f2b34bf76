#pragma once
// Asks the player to rate the game in the store. The success popup holds it,
// opens it after a few stage clears and gives it the back key first.
#include "core/ui/QN_Font.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class Node;
class Ref;
class Sprite;
}

class Ex_Menu;
class Popup_Success;

class Popup_Review : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Review() = default;
    ~Popup_Review() override = default;

    // The owner, and the hidden popup layer on parent.
    void Init_Popup_Review(Popup_Success* owner, eng::Node* parent);
    // The first show builds the panel. The owner steps aside while this
    // shows and comes back when it hides; hiding one never built does nothing.
    void Set_Visible(bool show);
    bool Get_Visible();
    // While shown the key closes it, without the button's sound.
    bool CHK_Back_Key();
    void Callback_Close(eng::Ref* sender);
    void Callback_Review(eng::Ref* sender);

protected:
    void Build_Panel();
    // Panel and layer hidden, the owner back.
    void Close();

    // Engine nodes are non-owning pointers, null until they are made.
    eng::Layer* m_Layer = nullptr;
    Popup_Success* m_Owner = nullptr;
    // Null until the first show: it marks the popup as built.
    eng::Sprite* m_Panel = nullptr;
    QN_Font m_Title;
    eng::Label* m_Body = nullptr;
    Ex_Menu* m_Menu = nullptr;
};
