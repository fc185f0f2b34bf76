#pragma once
// The heart-message inbox: the local heart gifts that have come due and the
// messages the host holds, one row each in a scrolled column. A heart request
// is answered, a heart gift accepted. Only online: offline it shows a notice.
// A member of the lobby.
#include <cstdint>
#include <memory>

#include "core/ui/QN_Font.h"
#include "core/ui/QN_SLID.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "social/Message_List_Slot.h"
#include "social/Picture_Request.h"

namespace eng {
class HttpClient;
class HttpResponse;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
class SpriteFrameCache;
}
class Ex_Menu;
class Scene_Main;

class Popup_Message : public eng::Layer
{
public:
    // Rows held; one fewer is ever shown.
    static constexpr int SLOTS = 100;
    static constexpr int MAX_ROWS = SLOTS - 1;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Message() = default;
    ~Popup_Message() override = default;

    void Init_Popup_Message(Scene_Main* lobby);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // Scrolls the messages.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
    void Set_Run(bool run);
    // Builds the rows from the message table once the host's list is in.
    void Recive_Finish();
    // Hides the answered rows and closes their gaps; the lobby's badge counts the rest.
    void Refresh_List();
    void Refresh_Language();
    // Row i when built, else null.
    Message_List_Slot* Get_MESSAGE_LIST_SLOT(int i);
    void Callback_Close(eng::Ref* sender);
    void Callback_Btn(eng::Ref* sender);
    void Callback_Profile(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);
    void Request_Img(const char* user_id);
    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

protected:
    // ---- in this order; nodes hang under the panel, null until the first show ----
    Scene_Main* m_Lobby = nullptr;
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    eng::Sprite* m_Panel = nullptr;
    QN_Font m_Font_Title;
    QN_Font m_Font_Close;
    QN_Font m_Font_Loading;
    QN_Font m_Font_Notice;
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItemSprite* m_Btn_Close = nullptr;
    int m_Touched_Row = -1;
    QN_SLID m_Slid;
    eng::Layer* m_Slid_Layer = nullptr;
    std::unique_ptr<Message_List_Slot[]> m_Rows;
    int m_Row_Count = 0;
    int m_Loaded = 0;
    bool m_Input = true;
    // How many rows the due local messages took when the list was asked for.
    int m_Local_Rows = 0;
    Picture_Request m_Picture_Request;

private:
    void Build();
    void Build_Row(int r);
    // Hides the panel and hands the lobby its interface back.
    void Close();
    // The local messages due now, copied to the front of the table; the
    // rest of the table cleared for the host's list.
    void Take_Local_Messages();
    // The rows the host's list filled after the local ones.
    int Host_Rows() const;
    float List_Height(int rows) const;
    // Row r's index from a button, -1 when it names no built row.
    int Row_Of(eng::Ref* sender) const;
};
