#pragma once
// The lobby's options: sound, music, notifications, language, story replays,
// customer service, consent reset and the profile picture, and the Facebook
// log-out while logged in. A member of the lobby.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Node;
class Ref;
}
class Scene_Main;
class Util_Alarm_Connect;

class Popup_Option : public eng::Layer
{
public:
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
    Util_Alarm_Connect* Get_Util_Alarm_Connect();
};
