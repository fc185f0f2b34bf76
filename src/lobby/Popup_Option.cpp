/*
 * Runs the options panel with its switches, its language, customer-service and movie popups, the
 * account picture and the consent reset. The first show builds the panel; each show refreshes
 * texts and picture, slides the panel in and switches the lobby off until the hide. Two jobs end
 * later: the customer-service lookup goes from configReq through onHttpReqCompleted to readJSON,
 * and the consent reset is followed by Process through g_Reset_GDPR. Both switch the menu off
 * while they wait, so each way out of them has to switch it on again.
 */
#include "lobby/Popup_Option.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Game_Info.h"
#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/Util.h"
#include "core/_G.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/host/Service_Settings.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "core/ui/Screen_Kit.h"
#include "editor/Scene_Edit.h"
#include "editor/Scene_Make.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/base/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "story/SceneStory.h"
#include "story/Scene_GDPR.h"

namespace {

const int Z_POPUP = 10;
const int Z_SPINNER = 99;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
// g_Reset_GDPR while the host resets the consent.
const int32_t RESET_WAITING = 10;
const float EDIT_FADE = 0.7f;

eng::Sprite* Add_Icon(eng::Node* parent, const char* frame)
{
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    s->setPosition(At(parent, 0.5f, 0.525f));
    parent->addChild(s);
    return s;
}

// Zero is off; any other value counts as on.
const char* Switch_Icon(const char* on, const char* off, uint8_t value)
{
    return value == 0 ? off : on;
}

using Json = rapidjson::Value;

// A customer-service reply is a few members: anything far longer is not one.
const size_t MAX_CS_REPLY_BYTES = 64u * 1024u;

// The value passed in must be a JSON object, which callers check first. The result points into the
// document and is good only as long as that lives.
const Json* Member(const Json& object, const char* key)
{
    Json::ConstMemberIterator it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A text as a JSON string, quotes and escapes included.
std::string Json_Quoted(const std::string& text)
{
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    // The writer adds the outer quotes itself, so the result fits a bare %s. An empty text still
    // gives two quote characters and keeps the request valid JSON.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return std::string(out.GetString(), out.GetSize());
}

} // namespace

// Only the layer is made here. The three sub-popups learn their owner in Build, at the first show.
void Popup_Option::Init_Popup_Option(Scene_Main* lobby, eng::Node* parent)
{
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Lobby = lobby;
    m_Popup_Layer = eng::Layer::create();
    if (parent)
        parent->addChild(m_Popup_Layer, Z_POPUP);
}

// Runs once. Labels left empty here get their text on a show or a press, as the language may have
// changed by then.
void Popup_Option::Build()
{
    const float cx = G.Win_Center.x;
    const float cy = G.Win_Center.y;

    eng::Label* version = eng::Label::createWithSystemFont("android ver 1.6.8_211\n(c) 2019-2026 Lumo Games", "Arial",
                                                           22.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    version->setTextColor(eng::Color4B(0, 0, 0, 255));
    version->setOpacity(195);
    version->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    version->setPosition(cx, 6.f);
    m_Popup_Layer->addChild(version);

    m_Popup_Language.Init_Popup_Language(this);
    m_Popup_CS.Init_Popup_CS(this);
    m_Popup_Movie.Init_Popup_Movie(this);

    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Popup_Layer->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();

    m_Font_Title.Init_QN_Font(m_Panel, "", 36.f);
    m_Font_Title.Set_Position(At(m_Panel, 0.5f, 1.13f));
    m_Font_ID.Init_QN_Font(m_Panel, "", 28.f);
    m_Font_ID.Set_Position(At(m_Panel, 0.5f, 0.15f));
    eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("popup_large_line.png");
    line->setPosition(At(m_Panel, 0.5f, 0.5f));
    m_Panel->addChild(line);

    // One helper for the round green buttons: the handler comes as a member pointer. The lambda
    // keeps this, so the popup must outlive its buttons.
    auto circle = [this](void (Popup_Option::*handler)(eng::Ref*), float a, float b) {
        eng::MenuItemSprite* button =
            Picture_Button("btn_circle_green.png", [this, handler](eng::Ref* s) { (this->*handler)(s); });
        button->setPosition(At(m_Panel, a, b));
        return button;
    };
    eng::MenuItemSprite* sound = circle(&Popup_Option::Callback_Sound, 0.22f, 0.677f);
    // The stored option is read once, here. From then on the press handlers keep the icon in step.
    m_Icon_Sound = Add_Icon(sound, Switch_Icon("icon_sound.png", "icon_sound_off.png", G.Option.Get_Volume_Sound()));
    eng::MenuItemSprite* music = circle(&Popup_Option::Callback_Music, 0.405f, 0.677f);
    m_Icon_Music = Add_Icon(music, Switch_Icon("icon_bgm.png", "icon_bgm_off.png", G.Option.Get_Volume_Music()));
    eng::MenuItemSprite* alarm = circle(&Popup_Option::Callback_Alarm, 0.595f, 0.677f);
    m_Icon_Alarm = Add_Icon(alarm, Switch_Icon("icon_notice.png", "icon_notice_off.png", G.Option.Get_Alarm()));
    m_Font_Notice.Init_QN_Font(alarm, "", 34.f);
    m_Font_Notice.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);
    m_Font_Notice.Set_Position(At(alarm, 0.5f, 0.85f));
    m_Font_Notice.Set_Visible(false);
    eng::MenuItemSprite* language = circle(&Popup_Option::Callback_Language, 0.78f, 0.677f);
    Add_Icon(language, "icon_language.png");
    eng::MenuItemSprite* movie = circle(&Popup_Option::Callback_Movie, 0.22f, 0.34f);
    Add_Icon(movie, "icon_movie.png");
    eng::MenuItemSprite* cs = circle(&Popup_Option::Callback_CS, 0.405f, 0.34f);
    Add_Icon(cs, "icon_cs.png");
    m_Btn_Reset = circle(&Popup_Option::Callback_Reset, 0.595f, 0.34f);
    eng::Label* reset =
        eng::Label::createWithSystemFont("GDPR\nReset", "Arial", 24.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    reset->setPosition(At(m_Btn_Reset, 0.5f, 0.5f));
    m_Btn_Reset->addChild(reset);
    // Asked once: the answer holds for this popup's life.
    m_Btn_Reset->setVisible(checkingEEAUserJNI());
    m_Btn_MP = Picture_Button("bg_photo.png", [this](eng::Ref* s) { Callback_MP(s); });
    m_Btn_MP->setPosition(At(m_Panel, 0.78f, 0.34f));
    m_MP_Picture = eng::Sprite::create();
    m_MP_Picture->setPosition(At(m_Btn_MP, 0.5f, 0.5f));
    m_Btn_MP->addChild(m_MP_Picture);

    m_Btn_Close = Picture_Button("btn_long_green.png", [this](eng::Ref* s) { Callback_Close(s); });
    const float close_h = m_Btn_Close->getContentSize().height;
    m_Font_Close.Init_QN_Font(m_Btn_Close, G.Text.Get_Text(27), 36.f);
    m_Font_Close.Set_Position(At(m_Btn_Close, 0.5f, 0.525f));
    m_Btn_Close->setPosition(0.5f * ps.width, -0.7f * close_h);

    m_Btn_FaceBook = Picture_Button("btn_facebook.png", [this](eng::Ref* s) { Callback_FaceBook(s); });
    m_Font_FaceBook.Init_QN_Font(m_Btn_FaceBook, G.Text.Get_Text(223), 30.f);
    m_Font_FaceBook.Set_Basic_Width(160.f);
    m_Font_FaceBook.Set_AnchorPoint(eng::Vec2(1.f, 0.5f));
    m_Font_FaceBook.Set_Position(At(m_Btn_FaceBook, 0.85f, 0.5f));
    m_Font_FaceBook.Text_Refresh();
    m_Btn_FaceBook->setPosition(0.5f * ps.width, -2.2f * close_h);

    // All ten buttons hang in one menu, so a single setEnabled locks the whole panel. The lookup
    // and the consent reset rely on that.
    m_Menu = Ex_Menu::create(language, sound, music, alarm, cs, movie, m_Btn_MP, m_Btn_FaceBook, m_Btn_Close,
                             m_Btn_Reset, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2::ZERO);
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu);

    m_Font_Connecting.Init_QN_Font(m_Popup_Layer, "", 36.f);
    m_Font_Connecting.Set_Position(G.Win_Center);

    // Centres the panel together with the close button below it. With a centre of 640, an unscaled
    // panel 600 high and a button 100 high this is 640 + 365 - 300 = 705. The value is kept
    // because CS_Back puts the panel back here.
    m_Panel_Rest_Y = cy + (ps.height + 1.3f * close_h) * 0.5f - m_Panel->getBoundingBox().size.height * 0.5f;
    m_Panel->setPosition(cx, m_Panel_Rest_Y);
}

// A hide before the first show finds no panel but still switches the lobby on.
void Popup_Option::Set_Visible(bool show, bool movies)
{
    if (!m_Popup_Layer)
        return;
    if (show) {
        // Both marks count for one stay: a language change in this stay refreshes the lobby at the
        // close, and one consent reset may change the scene.
        m_Language_Changed = 0;
        m_GDPR_Switch_Done = 0;
        if (!m_Panel)
            Build();
        Set_ID_Line();
        m_Font_Title.Set_String(G.Text.Get_Text(5));
        m_Font_FaceBook.Set_String(G.Text.Get_Text(223));
        Slide_In(0.55f * G.Win_Size.height);
        m_Font_Connecting.Set_String(G.Text.Get_Text(248));
        m_Font_Connecting.Set_Visible(false);
        Show_Picture();
        m_Btn_FaceBook->setVisible(G.FB_Login == 1);
    }

    if (m_Panel) {
        m_Panel->setVisible(show);
        m_Popup_Layer->setVisible(show);
    }
    if (m_Lobby) {
        m_Lobby->Set_Visible(!show, true);
        m_Lobby->Set_Run(!show);
    }
    // Has to come after the panel is made visible. The movie list hides the panel through
    // Set_Hide, and in the other order the lines above would bring it back over the list.
    if (show && movies)
        m_Popup_Movie.Set_Visible(true);
    if (!show && m_Language_Changed == 1 && m_Lobby)
        m_Lobby->Refresh_Language();
}

// For the sub-popups: the options step aside and return without a refresh. Hiding this way leaves
// the lobby switched off, since a sub-popup stands in front of it.
void Popup_Option::Set_Hide(bool hide)
{
    if (!m_Panel)
        return;
    m_Menu->setEnabled(!hide);
    m_Panel->setVisible(!hide);
    m_Popup_Layer->setVisible(!hide);
    if (hide)
        return;
    Slide_In(G.Win_Center.y);
    // back over a lobby the back key gave its input to (during the lookup):
    // the options hold it again, as when they open
    if (m_Lobby) {
        m_Lobby->Set_Visible(false, true);
        m_Lobby->Set_Run(false);
    }
}

void Popup_Option::Set_Run(bool run)
{
    if (m_Menu)
        m_Menu->setEnabled(run);
}

bool Popup_Option::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

// Asks only the language list, the one that gets the touches below; the movie list never scrolls.
bool Popup_Option::Get_Touch_Use()
{
    return m_Popup_Language.Get_Visible();
}

void Popup_Option::Touch_Down(const eng::Vec2& p)
{
    m_Popup_Language.Touch_Down(p);
}

void Popup_Option::Touch_Move(const eng::Vec2& p)
{
    m_Popup_Language.Touch_Move(p);
}

void Popup_Option::Touch_Up(const eng::Vec2& p)
{
    m_Popup_Language.Touch_Up(p);
}

// g_Reset_GDPR carries the state of the consent reset: 10 is waiting, 0 or 1 is an answer, and -1,
// written by Reset_Answer, means nothing is pending.
void Popup_Option::Process(float dt)
{
    m_Popup_Language.Process(dt);
    if (g_Reset_GDPR == RESET_WAITING) {
        // A host that never answers must not keep the menu off for good.
        m_Reset_Wait += dt;
        if (m_Reset_Wait >= RESET_WAIT)
            Reset_Answer(0);
        return;
    }
    // Reset_Answer writes -1, so an answer is handled once and not again on the next frame. A 1
    // that arrives after the wait ran out is still acted on.
    if (g_Reset_GDPR == 0 || g_Reset_GDPR == 1)
        Reset_Answer(g_Reset_GDPR);
}

// Ends the wait for an answer and for a timeout alike: the spinner goes and the menu comes back.
// Only 1 goes on to the consent scene.
void Popup_Option::Reset_Answer(int32_t answer)
{
    if (m_Reset_Spinner)
        m_Reset_Spinner->setVisible(false);
    if (m_Menu)
        m_Menu->setEnabled(true);
    g_Reset_GDPR = -1;
    m_Reset_Wait = 0.f;
    if (answer != 1)
        return;
    g_Ready_GDPR = 1;
    // A second answer in the same stay must not start another scene change; the next show clears
    // the mark.
    if (m_GDPR_Switch_Done != 0)
        return;
    m_GDPR_Switch_Done = 1;
    G.Sound_Play(BUTTON_SOUND, false);
    // Set before the consent scene is created, so that scene can read it from the start.
    g_CHK_GDPR_Option = 1;
    Scene_Replace(new Scene_GDPR());
}

// Sub-popups are asked before the panel, so one press closes only what is in front. False means
// nothing here was open and the key is free for the caller.
bool Popup_Option::CHK_Back_Key()
{
    if (m_Popup_Language.Get_Visible()) {
        m_Popup_Language.Set_Visible(false);
        return true;
    }
    if (m_Popup_CS.Get_Visible()) {
        m_Popup_CS.Set_Visible(false, -1);
        return true;
    }
    if (m_Popup_Movie.Get_Visible()) {
        m_Popup_Movie.CHK_Back_Key();
        return true;
    }
    if (Get_Visible()) {
        Set_Visible(false, false);
        return true;
    }
    return false;
}

// Renews the texts of a built panel and leaves the lobby to the next hide, through the mark. The
// notifications take finished strings, so they are handed over again in the new language.
void Popup_Option::Refresh_Language()
{
    if (m_Panel) {
        Set_ID_Line();
        m_Font_Title.Set_String(G.Text.Get_Text(5));
        m_Font_Close.Set_String(G.Text.Get_Text(27));
        m_Font_FaceBook.Set_String(G.Text.Get_Text(223));
    }
    m_Language_Changed = 1;
    HeartAlarmPush(G.Text.Get_Text(303));
    AlarmPush(G.Text.Get_Text(498), 86400, 0);
    AlarmPush(G.Text.Get_Text(499), 259200, 1);
}

// The reply goes to onHttpRequestCompleted. The customer-service reply has its own handler with
// nearly the same name, onHttpReqCompleted.
void Popup_Option::Request_Img(const char* user_id)
{
    m_Picture_Request.Request(user_id, nullptr, [this](eng::HttpClient* client, eng::HttpResponse* response) {
        onHttpRequestCompleted(client, response);
    });
}

void Popup_Option::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response)
{
    // Show_Picture hid the sprite for the wait. It returns only if the picture could be put on, so
    // a failed download leaves the frame empty.
    m_Picture_Request.Completed(response, nullptr, [this](const std::string&, eng::Texture2D* texture) {
        if (Picture_Request::Put_Picture(m_MP_Picture, texture, true))
            m_MP_Picture->setVisible(true);
    });
}

// Sends the game id and the player's id as JSON, in base64 within the address of a GET request.
// The menu stays off until CS_Back.
void Popup_Option::configReq()
{
    if (m_Menu)
        m_Menu->setEnabled(false);
    // An id.txt that does not hold a usable id counts as none.
    const char* id = G.Get_UUID();
    // Is_CS_Id has to accept the id first, since exactly 13 characters are read from it. Without a
    // usable id an empty one is sent.
    const std::string csid = Is_CS_Id(id) ? std::string(id, 13) : std::string();
    const Service_Settings& service = g_Service_Settings();
    const int n = std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "{\"gid\":%s, \"csid\":%s}",
                                Json_Quoted(service.Game_ID).c_str(), Json_Quoted(csid).c_str());
    // snprintf returns the length it needed, so a value at or above the buffer's size means the
    // JSON was cut. Such a request is dropped by leaving the address empty, the same path as
    // having no service.
    const std::string url =
        n > 0 && static_cast<size_t>(n) < sizeof(G.Temp_Buf)
            ? Service_CS_URL(service, base64_encode(reinterpret_cast<const unsigned char*>(G.Temp_Buf),
                                                    static_cast<unsigned int>(n)))
            : std::string();
    if (url.empty()) {
        // No service to ask: the panel comes back at once.
        CS_Back();
        return;
    }
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag("cs");
    request->setOwner(&m_CS_Requests);
    request->setResponseCallback(
        [this](eng::HttpClient* client, eng::HttpResponse* response) { onHttpReqCompleted(client, response); });
    eng::HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new; the request is not touched after this.
    request->release();
}

void Popup_Option::onHttpReqCompleted(eng::HttpClient*, eng::HttpResponse* response)
{
    // Whatever happened, the options come back.
    CS_Back();
    if (!response || !response->isSucceed() || response->getResponseCode() != 200)
        return;
    const std::vector<char>& body = response->body();
    // The decoded text is a temporary that lives until readJSON returns. readJSON works on its own
    // copy and keeps no pointer to it.
    readJSON(base64_decode(std::string(body.begin(), body.end())).c_str());
}

void Popup_Option::readJSON(const char* text)
{
    CS_Back();
    if (!text)
        return;
    std::string cut = text;
    // Drops whatever follows the last closing brace: {"result":404}xx becomes {"result":404}. With
    // no brace at all the text becomes empty and holds no object to read.
    const size_t last = cut.rfind('}');
    cut = last == std::string::npos ? std::string() : cut.substr(0, last + 1);
    rapidjson::Document doc;
    std::string error;
    if (!eng::parseJson(doc, cut, eng::JsonLimits{MAX_CS_REPLY_BYTES}, error) || !doc.IsObject())
        return;
    const Json* result = Member(doc, "result");
    if (!result || !result->IsInt())
        return;
    // 100 brings an id to store, 404 and 999 open the same page without one, and 200 brings gold.
    // Other codes leave just the options on screen.
    switch (result->GetInt()) {
    case 100: {
        const Json* csid = Member(doc, "csid");
        // A JSON string may hold zero bytes, which a C string check cannot see past. The stored
        // length is therefore tested as well.
        if (!csid || !csid->IsString() || csid->GetStringLength() != 13 || !Is_CS_Id(csid->GetString()))
            return;
        G.Set_UUID(csid->GetString());
        if (m_Panel) {
            // Read back from G, not from the reply, so the line shows the id as it was stored.
            const char* id = G.Get_UUID();
            std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "User ID(%s)", id ? id : "");
            m_Font_ID.Set_String(G.Temp_Buf);
        }
        m_Popup_CS.Set_Visible(true, 1);
        break;
    }
    case 404:
    case 999: m_Popup_CS.Set_Visible(true, 1); break;
    case 200: {
        const Json* items = Member(doc, "items");
        // Empty() is tested before [0], because an empty array may not be indexed. Only the first
        // item counts.
        if (!items || !items->IsArray() || items->Empty() || !(*items)[0].IsObject())
            return;
        const Json* gold = Member((*items)[0], "gold");
        if (!gold || !gold->IsInt())
            return;
        CS_Grant(gold->GetInt());
        break;
    }
    default: break;
    }
}

// Undoes what Callback_CS and configReq set up for the wait. One reply calls it twice, which
// changes nothing as it only sets fixed values. It runs before a result opens the customer-service
// popup, so the panel is back in place by then.
void Popup_Option::CS_Back()
{
    if (!m_Panel)
        return;
    m_Menu->setEnabled(true);
    m_Font_Connecting.Set_Visible(false);
    m_Panel->setPositionY(m_Panel_Rest_Y);
}

void Popup_Option::CS_Grant(int32_t amount)
{
    m_Popup_CS.Set_Visible(true, 2);
    m_Popup_CS.Set_Gold(amount);
    // Never past what the game can count, never below nothing.
    const int32_t total = Game_Info::Counter_Add(G.Info.Get_Jewel(), amount);
    // One total goes to the record, the lobby and the cloud, so the three agree.
    G.Info.Set_Jewel(total);
    G.Info.Save(false, true);
    if (m_Lobby)
        m_Lobby->Set_Gold(total);
    // Filled after Save, so the Save_Count it takes is the one the save left.
    Cloud_Batch batch;
    batch.Add("Save_Count", G.Info.Get_Save_Count());
    batch.Add("Gold", total);
}

void Popup_Option::Callback_Language(eng::Ref*)
{
    // Keeps two sub-popups from standing at once. The movie list needs no test of its own, because
    // the panel is hidden while it is open.
    if (m_Popup_CS.Get_Visible() || !Get_Visible())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    m_Popup_Language.Set_Visible(true);
}

void Popup_Option::Callback_Sound(eng::Ref*)
{
    if (!m_Panel)
        return;
    G.Press_Switch(_G::SWITCH_SOUND, m_Icon_Sound, false);
}

void Popup_Option::Callback_Music(eng::Ref*)
{
    if (!m_Panel)
        return;
    G.Press_Switch(_G::SWITCH_MUSIC, m_Icon_Music, true);
}

void Popup_Option::Callback_Alarm(eng::Ref*)
{
    if (!m_Panel)
        return;
    // Only 1 counts as on, so any other stored value is switched to 1. The option changes before
    // the icon is chosen below, which reads the new state.
    if (G.Option.Get_Alarm() == 1) {
        G.Option.Set_Alarm(0);
        m_Font_Notice.Set_String(G.Text.Get_Text(301));
    } else {
        G.Option.Set_Alarm(1);
        m_Font_Notice.Set_String(G.Text.Get_Text(302));
    }
    m_Font_Notice.Effect_Get2();
    m_Icon_Alarm->setSpriteFrame(Switch_Icon("icon_notice.png", "icon_notice_off.png", G.Option.Get_Alarm()));
    G.Option.Save();
    G.Sound_Play(BUTTON_SOUND, false);
}

void Popup_Option::Callback_CS(eng::Ref*)
{
    if (m_Popup_Language.Get_Visible() || !Get_Visible())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    // Moved off the screen instead of hidden, so Get_Visible stays true and the back key can still
    // close the options during the lookup.
    m_Panel->setPositionY(-1000.f);
    // Must come before configReq, which calls CS_Back at once when there is no address to ask.
    // Switched on afterwards, the text would stay.
    m_Font_Connecting.Set_Visible(true);
    configReq();
}

void Popup_Option::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false, false);
}

void Popup_Option::Callback_MP(eng::Ref*)
{
    if (G.FB_Login != 0)
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    // Closing switches the lobby on, so it comes before the picture popup opens and not on top of
    // it.
    Set_Visible(false, false);
    if (m_Lobby)
        m_Lobby->m_Popup_My_Pic.Set_Visible(true);
}

void Popup_Option::Callback_FaceBook(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    if (!m_Lobby)
        return;
    // When logged in, the options close, Log_Out runs, the lobby is told, and the box opens last.
    // Otherwise the box opens and the options stay as they are.
    if (G.FB_Login != 0) {
        Set_Visible(false, false);
        m_Lobby->m_Popup_FaceBook.Log_Out();
        m_Lobby->FB_Auth(false);
        m_Lobby->m_Popup_FaceBook.Set_Visible(true, 5);
    } else {
        m_Lobby->m_Popup_FaceBook.Set_Visible(true, 0);
    }
}

void Popup_Option::Callback_Movie(eng::Ref*)
{
    if (m_Popup_CS.Get_Visible() || !Get_Visible())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    m_Popup_Movie.Set_Visible(true);
}

void Popup_Option::Callback_Reset(eng::Ref*)
{
    if (!m_Panel)
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    // Set before the host is called, so an answer given during that call is not overwritten by the
    // waiting mark. The wait starts from zero for Process to count.
    g_Reset_GDPR = RESET_WAITING;
    m_Reset_Wait = 0.f;
    m_Menu->setEnabled(false);
    G.Info.Set_Age(-1);
    G.Info.Save_Age();
    ResetGDPRJNI();
    // Made once and kept turning; Reset_Answer only hides it, and the next reset shows it again.
    if (!m_Reset_Spinner) {
        m_Reset_Spinner = eng::Sprite::create("loading.png", eng::Rect(0.f, 0.f, 64.f, 64.f));
        m_Reset_Spinner->setPosition(G.Win_Center);
        m_Reset_Spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.f, 360.f)));
        m_Popup_Layer->addChild(m_Reset_Spinner, Z_SPINNER);
    }
    m_Reset_Spinner->setVisible(true);
}

// Runs when a slide ends and brings back the title and the close button that Slide_In had hidden.
void Popup_Option::Callback_Appear_Box(eng::Node*)
{
    if (!m_Panel)
        return;
    m_Font_Title.Set_Visible(true);
    m_Menu->setEnabled(true);
    Popup_Pop_In(m_Btn_Close);
}

void Popup_Option::Callback_Map_Tool(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Scene_Make::Open_Tool(0);
}

void Popup_Option::Callback_HA_Map_Tool(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Scene_Make::Open_Tool(1);
}

void Popup_Option::Callback_Intro(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    // Chosen before the player is created, so it is there whenever SceneStory reads it.
    G.Story_Index = 0;
    Scene_Replace(new SceneStory());
}

void Popup_Option::Callback_Edit(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Scene_Replace(new Scene_Edit(), EDIT_FADE);
}

// A null or empty id shows as None. Temp_Buf is shared scratch space, so its text is passed on at
// once; the line goes through %s, so a percent sign in it is plain text and a line too long is
// cut.
void Popup_Option::Set_ID_Line()
{
    const char* id = G.Get_UUID();
    const std::string line = Text_With_String(G.Text.Get_Text(7), id && id[0] != '\0' ? id : "None");
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%s", line.c_str());
    m_Font_ID.Set_String(G.Temp_Buf);
}

// Needs a built panel. It starts one panel width left of the screen's edge: 600 wide with a
// centred anchor, its right side begins at -300, out of sight.
void Popup_Option::Slide_In(float rest_y)
{
    m_Font_Title.Set_Visible(false);
    m_Btn_Close->setVisible(false);
    const float cx = G.Win_Center.x;
    Popup_Slide slide =
        Popup_Slide_Across(eng::Vec2(-m_Panel->getContentSize().width, G.Win_Center.y), eng::Vec2(cx, rest_y));
    Popup_Slide_In(m_Panel, m_Menu, m_Popup_Layer, slide, [this]() { Callback_Appear_Box(m_Popup_Layer); });
}

// Without a login the player's own picture is shown and can be pressed. With one, the account's
// picture comes from the cache or is requested. With no usable id or no connection, picture and
// button stay as they were.
void Popup_Option::Show_Picture()
{
    if (G.FB_Login != 1) {
        m_MP_Picture->setSpriteFrame(G.Info.Get_My_Pic_File_Name(-1));
        m_MP_Picture->setScale(1.f);
        m_MP_Picture->setVisible(true);
        m_Btn_MP->setEnabled(true);
        return;
    }
    const char* id = G.Info.Get_FBID();
    // An id that may not name a file counts as none.
    if (!Is_Picture_Id(id) || !isOnlineJNI())
        return;
    // The cache is tried first, so a picture already there needs no request.
    if (Picture_Request::Put_Picture(m_MP_Picture, Picture_Request::Cached_Picture(id), true)) {
        m_MP_Picture->setVisible(true);
        m_Btn_MP->setEnabled(true);
        return;
    }
    Request_Img(id);
    m_MP_Picture->setVisible(false);
    m_Btn_MP->setEnabled(false);
}
