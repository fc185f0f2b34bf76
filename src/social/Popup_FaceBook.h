#pragma once
// The Facebook login popup: the prompt, the login under way, its outcome and
// the log-out notice. A member of the lobby, which runs its Process every
// frame, shown or not, so a login's answer always reaches the lobby.
#include <cstdint>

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
class Scene_Main;

class Popup_FaceBook : public eng::Layer
{
public:
    // The states shown: the prompt, the login under way, its success, its
    // error, and the log-out notice.
    static constexpr int32_t PROMPT = 0;
    static constexpr int32_t CONNECTING = 1;
    static constexpr int32_t SUCCESS = 2;
    static constexpr int32_t FAILURE = 3;
    static constexpr int32_t LOGGED_OUT = 5;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_FaceBook() = default;
    ~Popup_FaceBook() override = default;

    // The lobby and the layer the popup goes onto.
    void Init_Popup_FaceBook(Scene_Main* lobby, eng::Node* layer);
    // state: 0 prompt, 1 connecting, 2 success, 3 error, 5 logged out; any
    // other only the common settings. Hiding passes -1.
    void Set_Visible(bool show, int32_t state);
    bool Get_Visible();
    // Watches the login's answer; a login that went through tells the lobby.
    void Process(float dt);
    bool CHK_Back_Key();
    // Asks the host to log out of Facebook.
    void Log_Out();
    void Callback_Ok(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);

protected:
    // ---- in this order; nodes belong to the popup layer, null until the first show ----
    eng::Layer* m_Popup_Layer = nullptr;
    Scene_Main* m_Lobby = nullptr;
    eng::Sprite* m_Panel = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItemSprite* m_Btn_Ok = nullptr;
    eng::MenuItemSprite* m_Btn_Close = nullptr;
    QN_Font m_Font_Ok;
    QN_Font m_Font_Title;
    eng::Label* m_Message = nullptr;
    // The frame "slot_item_big.png" holding the Facebook icon, and the mark on
    // the icon's top-right corner.
    eng::Sprite* m_Icon_Frame = nullptr;
    eng::Sprite* m_Mark = nullptr;
    int32_t m_State = 0;
    // From the prompt's OK until that login's success is handled.
    bool m_Login_Request = false;

private:
    void Build();
    // The texts and nodes of a state, the common ones first.
    void Show_State(int32_t state);
};
