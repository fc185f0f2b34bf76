#pragma once
// The lobby's options: sound, music, notifications, language, story replays,
// customer service, consent reset and the profile picture, and the Facebook
// log-out while logged in. A member of the lobby.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "core/ui/Util_Alarm_Connect.h"
#include "lobby/Popup_CS.h"
#include "lobby/Popup_Language.h"
#include "lobby/Popup_Movie.h"
#include "platform/base/Types.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Layer.h"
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

class Popup_Option : public eng::Layer
{
public:
    // Frame seconds a consent reset waits for the host before it counts as refused.
    static constexpr float RESET_WAIT = 30.f;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Option() = default;
    ~Popup_Option() override = default;

    // Keeps the owner; the popup layer goes onto the parent (the lobby passes itself twice).
    void Init_Popup_Option(Scene_Main* lobby, eng::Node* parent);
    // The first show builds it; with movies the story replay list opens on top.
    void Set_Visible(bool show, bool movies);
    // A child popup steps it aside (true) and brings it back (false).
    void Set_Hide(bool hide);
    void Set_Run(bool run);
    // False while never built or stepped aside.
    bool Get_Visible();
    // True while the language picker shows, so its scroller gets the touch.
    bool Get_Touch_Use();
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    void Process(float dt);
    bool CHK_Back_Key();
    void Refresh_Language();
    // The profile picture of a Facebook user.
    void Request_Img(const char* user_id);
    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // The customer-service lookup and its reply.
    void configReq();
    void onHttpReqCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void readJSON(const char* text);
    void Callback_Language(eng::Ref* sender);
    void Callback_Sound(eng::Ref* sender);
    void Callback_Music(eng::Ref* sender);
    void Callback_Alarm(eng::Ref* sender);
    void Callback_CS(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_MP(eng::Ref* sender);
    void Callback_FaceBook(eng::Ref* sender);
    void Callback_Movie(eng::Ref* sender);
    void Callback_Reset(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);
    // The tool-mode doors; no button is bound to them.
    void Callback_Map_Tool(eng::Ref* sender);
    void Callback_HA_Map_Tool(eng::Ref* sender);
    void Callback_Intro(eng::Ref* sender);
    void Callback_Edit(eng::Ref* sender);
    // The connecting overlay the cloud-load confirmation would show.
    Util_Alarm_Connect* Get_Util_Alarm_Connect() { return &m_Util_Alarm_Connect; }
    // What the child popups hang on: the popup layer, and the lobby.
    eng::Layer* Get_Popup_Layer() { return m_Popup_Layer; }
    Scene_Main* Get_Lobby() { return m_Lobby; }

protected:
    // ---- in this order; nodes belong to the popup layer, null until the first show ----
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    eng::Layer* m_Popup_Layer = nullptr;
    Scene_Main* m_Lobby = nullptr;
    eng::Sprite* m_Panel = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItemSprite* m_Btn_Close = nullptr;
    eng::MenuItemSprite* m_Btn_MP = nullptr;
    eng::MenuItemSprite* m_Btn_FaceBook = nullptr;
    QN_Font m_Font_Close;
    QN_Font m_Font_Title;
    QN_Font m_Font_ID;
    QN_Font m_Font_Notice;
    QN_Font m_Font_FaceBook;
    eng::Sprite* m_Icon_Music = nullptr;
    eng::Sprite* m_Icon_Sound = nullptr;
    eng::Sprite* m_Icon_Alarm = nullptr;
    Popup_Language m_Popup_Language;
    Popup_CS m_Popup_CS;
    QN_Font m_Font_Connecting;
    Util_Alarm_Connect m_Util_Alarm_Connect;
    eng::Sprite* m_MP_Picture = nullptr;
    Popup_Movie m_Popup_Movie;
    // 1 after a language change; closing then relabels the lobby.
    int32_t m_Language_Changed = 0;
    float m_Panel_Rest_Y = 0.f;
    // 1 once this opening has gone to the consent scene.
    int32_t m_GDPR_Switch_Done = 0;
    eng::Sprite* m_Reset_Spinner = nullptr;

    // ---- our own ----
    // The consent-reset button, hidden for good outside the EEA.
    eng::MenuItemSprite* m_Btn_Reset = nullptr;
    // Frame seconds the pending consent reset has waited.
    float m_Reset_Wait = 0.f;
    // The profile picture's lookup and download, which go with the popup.
    Picture_Request m_Picture_Request;
    // And so does a pending customer-service lookup.
    eng::HttpRequestOwner m_CS_Requests;

private:
    void Build();
    // The id line from text 7 and the customer-service id, "None" without one.
    void Set_ID_Line();
    // Show steps 3 and 4: the entrance sliding to the rest height given.
    void Slide_In(float rest_y);
    // The profile picture as the show step leaves it.
    void Show_Picture();
    // The consent reset's answer (0 refused, 1 done).
    void Reset_Answer(int32_t answer);
    // Any end of the customer-service lookup: the menu, the panel and the connecting label come back.
    void CS_Back();
    // A reply's gold grant, from element 0 of its "items".
    void CS_Grant(int32_t amount);
};
