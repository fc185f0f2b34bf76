/*
 * Runs the Facebook login from the lobby through a small popup, driven by a state number and by
 * the global G.FB_Auth_Result. OK on the prompt marks the login as pending, starts it through
 * FB_Init and shows the connecting state; Process later takes the answer, switches the popup and
 * reports to the lobby. Set_Visible builds the nodes on the first show, fills them through
 * Show_State and slides the panel in while the lobby is hidden. Init_Popup_FaceBook must come
 * first, since without its layer nothing is shown.
 */
#include "social/Popup_FaceBook.h"

#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "core/ui/Screen_Kit.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const int Z_POPUP = 10;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const eng::Color4B BODY_TEXT(80, 0, 0, 255);
// FB_Auth_Result: a login asked for and not answered yet; acted on.
const int32_t LOGIN_PENDING = -10;
// Nothing to handle: Process writes this back as it takes an answer, so each answer is acted on
// once.
const int32_t LOGIN_IDLE = -1;
const int32_t LOGIN_DONE = 1;
const int32_t LOGIN_FAILED = 0;
const int32_t LOGIN_ENDED = 10;
const int TEXT_CLOSE = 27;
const int TEXT_OK = 65;
const int TEXT_LOGIN = 127;

// One row of the states: title, message and its height in the panel, the
// icon frame, the mark ("" none), the OK button with its label, the close button.
struct State_Look
{
    int32_t State;
    int Title;
    int Message;
    float Message_Y;
    bool Icon;
    const char* Mark;
    bool Ok;
    int Ok_Label;
    bool Close;
};

const State_Look STATE_LOOKS[] = {
    {Popup_FaceBook::PROMPT, 273, 274, 0.45f, false, "", true, TEXT_OK, true},
    {Popup_FaceBook::CONNECTING, TEXT_LOGIN, 129, 0.25f, true, "", false, TEXT_OK, false},
    {Popup_FaceBook::SUCCESS, TEXT_LOGIN, 128, 0.25f, true, "icon_mark_ok.png", true, TEXT_OK, true},
    {Popup_FaceBook::FAILURE, TEXT_LOGIN, 130, 0.25f, true, "icon_mark_error.png", true, TEXT_OK, true},
    {Popup_FaceBook::LOGGED_OUT, 304, 305, 0.4f, false, "", true, TEXT_CLOSE, false},
};

} // namespace

void Popup_FaceBook::Init_Popup_FaceBook(Scene_Main* lobby, eng::Node* layer)
{
    m_Lobby = lobby;
    // Only the hidden layer is made here; the panel and its children wait for the first show.
    m_Popup_Layer = eng::Layer::create();
    m_Popup_Layer->setVisible(false);
    if (layer)
        layer->addChild(m_Popup_Layer, Z_POPUP);
}

void Popup_FaceBook::Build()
{
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Popup_Layer->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();

    m_Font_Title.Init_QN_Font(m_Panel, "", 36.f);
    m_Font_Title.Set_Position(At(m_Panel, 0.5f, 0.75f));

    m_Icon_Frame = eng::Sprite::createWithSpriteFrameName("slot_item_big.png");
    m_Icon_Frame->setPosition(At(m_Panel, 0.5f, 0.5f));
    m_Panel->addChild(m_Icon_Frame);
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("icon_facebook.png");
    icon->setPosition(At(m_Icon_Frame, 0.5f, 0.5f));
    m_Icon_Frame->addChild(icon);
    m_Mark = eng::Sprite::create();
    m_Mark->setPosition(At(icon, 1.f, 1.f));
    icon->addChild(m_Mark);

    m_Message = eng::Label::createWithSystemFont("", "Arial", 30.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    m_Message->setTextColor(BODY_TEXT);
    m_Panel->addChild(m_Message, 0);

    m_Btn_Close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(At(m_Btn_Close, 0.5f, 0.525f));
    m_Btn_Close->addChild(cross);
    m_Btn_Close->setPosition(0.87f * ps.width, 0.95f * ps.height);

    m_Btn_Ok = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Ok(s); });
    m_Font_Ok.Init_QN_Font(m_Btn_Ok, "", 36.f);
    m_Font_Ok.Set_Position(At(m_Btn_Ok, 0.5f, 0.525f));
    // The negative height puts the button under the panel: one 100 units tall sits 60 below the
    // panel's bottom edge.
    m_Btn_Ok->setPosition(0.5f * ps.width, -0.6f * m_Btn_Ok->getContentSize().height);

    m_Menu = Ex_Menu::create(m_Btn_Close, m_Btn_Ok, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2::ZERO);
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu, 0);
}

void Popup_FaceBook::Set_Visible(bool show, int32_t state)
{
    // Kept even when the method returns early below; Callback_Ok and Callback_Appear_Box decide by
    // it.
    m_State = state;
    if (!m_Popup_Layer)
        return;
    if (!show) {
        if (!m_Panel)
            return;
        m_Panel->setVisible(false);
        m_Popup_Layer->setVisible(false);
        if (m_Lobby) {
            m_Lobby->Set_Visible(true, true);
            m_Lobby->Set_Run(true);
        }
        return;
    }
    if (!m_Panel)
        Build();
    Show_State(state);

    // Up from below the screen, past its place and back; the OK button
    // pops in once the panel is nearly home.
    m_Btn_Ok->setVisible(false);
    // A change of state while shown, such as connecting to success, plays the slide again, so one
    // still running is stopped first or both would move the panel.
    m_Panel->stopAllActions();
    m_Popup_Layer->stopAllActions();
    const float cx = G.Win_Center.x;
    const float rest = 0.55f * G.Win_Size.height;
    Popup_Slide_In(m_Panel, m_Menu, m_Popup_Layer,
                   Popup_Rise(eng::Vec2(cx, -1.2f * m_Panel->getContentSize().height), eng::Vec2(cx, rest)),
                   [this]() { Callback_Appear_Box(m_Popup_Layer); });

    m_Panel->setVisible(true);
    m_Popup_Layer->setVisible(true);
    if (m_Lobby) {
        m_Lobby->Set_Visible(false, true);
        m_Lobby->Set_Run(false);
    }
}

void Popup_FaceBook::Show_State(int32_t state)
{
    // A state without a row in STATE_LOOKS ends up with these settings; a matching row overwrites
    // them in the loop.
    if (state != PROMPT)
        m_Font_Title.Set_String(G.Text.Get_Text(TEXT_LOGIN));
    m_Font_Ok.Set_String(G.Text.Get_Text(TEXT_OK));
    m_Btn_Close->setVisible(true);
    for (const State_Look& look : STATE_LOOKS) {
        if (look.State != state)
            continue;
        m_Font_Title.Set_String(G.Text.Get_Text(look.Title));
        m_Message->setString(G.Text.Get_Text(look.Message));
        m_Message->setPosition(At(m_Panel, 0.5f, look.Message_Y));
        m_Icon_Frame->setVisible(look.Icon);
        // A state without a mark only hides the sprite, so no frame is looked up under an empty
        // name.
        if (look.Mark[0] != '\0')
            m_Mark->setSpriteFrame(look.Mark);
        m_Mark->setVisible(look.Mark[0] != '\0');
        m_Font_Ok.Set_String(G.Text.Get_Text(look.Ok_Label));
        m_Btn_Close->setVisible(look.Close);
    }
}

bool Popup_FaceBook::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

void Popup_FaceBook::Process(float)
{
    // Runs whether or not the popup is visible; a pending or idle value falls through to the
    // default and waits.
    switch (G.FB_Auth_Result) {
    case LOGIN_DONE:
        G.FB_Auth_Result = LOGIN_IDLE;
        // Set only by the prompt's OK, so a login that came about otherwise skips the popup and
        // the saves but still reaches the lobby. The success is shown even if the player closed
        // the popup while connecting.
        if (m_Login_Request) {
            m_Login_Request = false;
            Set_Visible(true, SUCCESS);
            if (m_Lobby) {
                m_Lobby->Refresh_Language();
                m_Lobby->UI_Refresh();
            }
            G.Info.Save(false, true);
            G.Info.Save_HA(false);
            G.Info.Save_Free_Gold();
        }
        if (m_Lobby)
            m_Lobby->FB_Auth(true);
        break;
    case LOGIN_FAILED:
        G.FB_Auth_Result = LOGIN_IDLE;
        // Unlike a success, a failure does not reopen a popup closed in the meantime.
        if (Get_Visible())
            Set_Visible(true, FAILURE);
        if (m_Lobby)
            m_Lobby->FB_Auth(false);
        break;
    case LOGIN_ENDED:
        G.FB_Auth_Result = LOGIN_IDLE;
        if (m_Lobby)
            m_Lobby->FB_Auth(false);
        break;
    default: break;
    }
}

bool Popup_FaceBook::CHK_Back_Key()
{
    // The connecting state can be left by this key although it shows no close button.
    if (!Get_Visible())
        return false;
    Set_Visible(false, -1);
    return true;
}

void Popup_FaceBook::Log_Out()
{
    FB_LogOut();
}

void Popup_FaceBook::Callback_Ok(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    if (m_State != PROMPT) {
        Set_Visible(false, -1);
        return;
    }
    // The request and the pending mark are set before FB_Init; set afterwards, the mark would
    // overwrite an answer given during the call.
    m_Login_Request = true;
    G.FB_Auth_Result = LOGIN_PENDING;
    FB_Init();
    Set_Visible(true, CONNECTING);
}

void Popup_FaceBook::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false, -1);
}

void Popup_FaceBook::Callback_Appear_Box(eng::Node*)
{
    if (!m_Panel)
        return;
    m_Menu->setEnabled(true);
    // While connecting, OK stays hidden as Set_Visible left it; a press there would only close the
    // popup.
    if (m_State != CONNECTING)
        Popup_Pop_In(m_Btn_Ok);
}
