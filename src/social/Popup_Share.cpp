/*
 * Pays a one-time gold reward for sharing the game, through a popup that stands in for the lobby
 * while it shows. Init makes just a hidden layer; the first show builds the panel, and later shows
 * refresh its texts and reward mark. A show stops the lobby, hides its interface and slides the
 * panel in; the end of the slide enables the menu and pops in the share button. The share button,
 * the close button and the back key all leave through Set_Visible(false), which gives the lobby
 * back.
 */
#include "social/Popup_Share.h"

#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "core/ui/SPR_Number.h"
#include "core/ui/Screen_Kit.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const int Z_POPUP = 99999;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const eng::Color4B BODY_TEXT(80, 0, 0, 255);
const int TEXT_MESSAGE = 320;
const int TEXT_SHARE = 321;

} // namespace

void Popup_Share::Init_Popup_Share(Scene_Main* lobby, eng::Node* layer)
{
    m_Lobby = lobby;
    m_Popup_Layer = eng::Layer::create();
    m_Popup_Layer->setVisible(false);
    // The given layer becomes the parent only when there is no lobby.
    eng::Node* parent = lobby ? static_cast<eng::Node*>(lobby) : layer;
    if (parent)
        parent->addChild(m_Popup_Layer, Z_POPUP);
}

void Popup_Share::Build()
{
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Popup_Layer->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();

    m_Gold_Icon = eng::Sprite::createWithSpriteFrameName("item_gold_front.png");
    m_Gold_Icon->setPosition(At(m_Panel, 0.5f, 0.65f));
    m_Panel->addChild(m_Gold_Icon);
    // The digits hang on the icon; their holder stays with the popup layer.
    m_Gold_Number = new SPR_Number();
    // The popup layer, which takes the number as a child next, is what keeps it alive from here
    // on.
    m_Gold_Number->autorelease();
    m_Popup_Layer->addChild(m_Gold_Number);
    m_Gold_Number->Init_SPR_Number(m_Gold_Icon, 1);
    m_Gold_Number->Set_Num(("+" + Number_Text(SHARE_GOLD)).c_str());
    m_Gold_Number->Set_Position(At(m_Gold_Icon, 0.5f, 0.1f));
    m_Gold_Number->Set_Visible(true);

    m_Message = eng::Label::createWithSystemFont("", "Arial", 36.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    m_Message->setTextColor(BODY_TEXT);
    m_Panel->addChild(m_Message, 0);

    eng::MenuItemSprite* close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(At(close, 0.5f, 0.525f));
    close->addChild(cross);
    close->setPosition(0.87f * ps.width, 0.95f * ps.height);

    m_Btn_Share = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Share(s); });
    m_Font_Share.Init_QN_Font(m_Btn_Share, "", 36.f);
    m_Font_Share.Set_Position(At(m_Btn_Share, 0.5f, 0.525f));
    // A negative y puts the button below the panel's lower edge: at a height of 100 it sits at y
    // -60.
    m_Btn_Share->setPosition(0.5f * ps.width, -0.6f * m_Btn_Share->getContentSize().height);

    m_Menu = Ex_Menu::create(close, m_Btn_Share, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2::ZERO);
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu, 0);
}

bool Popup_Share::Reward_Open()
{
    // The selected stage counts from 0 and the setting from 1: with Open_Share 10 the reward opens
    // at index 9. The flag turns 1 at the payment.
    return G.Info.Get_Stage_Select() + 1 >= G.Edit.Open_Share && G.Info.Get_Free_Gold_Share() == 0;
}

void Popup_Share::Set_Visible(bool show)
{
    if (!m_Popup_Layer)
        return;
    if (!show) {
        // A hide before the first show ends here, so it neither restarts the lobby nor brings its
        // interface back.
        if (!m_Panel)
            return;
        if (m_Lobby)
            m_Lobby->Set_Run(true);
        m_Panel->setVisible(false);
        m_Popup_Layer->setVisible(false);
        // the lobby's interface comes back without its slide-in
        if (m_Lobby)
            m_Lobby->Set_Visible(true, false);
        return;
    }
    if (!m_Panel)
        Build();
    // Asked anew at each show: once the gold is paid, the icon goes and the message moves from
    // 0.35 to the middle of the panel.
    const bool open = Reward_Open();
    m_Gold_Icon->setVisible(open);
    m_Message->setPosition(At(m_Panel, 0.5f, open ? 0.35f : 0.5f));
    m_Message->setString(G.Text.Get_Text(TEXT_MESSAGE));
    m_Font_Share.Set_String(G.Text.Get_Text(TEXT_SHARE));
    m_Btn_Share->setVisible(false);

    // Down from above the screen, past its place and back up; then the share
    // button pops in.
    const float cx = G.Win_Center.x;
    const eng::Vec2 rest(cx, 0.55f * G.Win_Size.height);
    Popup_Slide fall = Popup_Rise(eng::Vec2(cx, G.Win_Size.height + m_Panel->getContentSize().height), rest);
    // In a window 1000 high the rest is at y 550, the overshoot at 540 and the rebound at 555.
    fall.Over = eng::Vec2(cx, rest.y - 10.f);
    fall.Back = eng::Vec2(cx, rest.y + 5.f);
    // Actions left from an earlier show would otherwise run on beside the new slide.
    m_Panel->stopAllActions();
    m_Popup_Layer->stopAllActions();
    Popup_Slide_In(m_Panel, m_Menu, m_Popup_Layer, fall, [this]() { Callback_Appear(m_Popup_Layer); });

    if (m_Lobby)
        m_Lobby->Set_Run(false);
    m_Panel->setVisible(true);
    m_Popup_Layer->setVisible(true);
    if (m_Lobby)
        m_Lobby->Set_Visible(false, true);
}

bool Popup_Share::Get_Visible()
{
    // True from the start of the slide, so the back key can close a panel that is still moving.
    return m_Panel && m_Panel->isVisible();
}

bool Popup_Share::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    Set_Visible(false);
    return true;
}

void Popup_Share::Callback_Share(eng::Ref*)
{
    // Not while the panel moves in or after it has gone.
    if (!Get_Visible() || !m_Menu->isEnabled())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    Share_View();
    if (Reward_Open()) {
        Game_Info& info = G.Info;
        // The flag is set before the gold is added, so Reward_Open turns false and a later share
        // pays nothing.
        info.Set_Free_Gold_Share(1);
        info.Save_Free_Gold();
        const int32_t gold = Game_Info::Counter_Add(info.Get_Jewel(), SHARE_GOLD);
        // The gold paid here lives in the jewel counter; the same sum goes into the batch under
        // "Gold".
        info.Set_Jewel(gold);
        if (m_Lobby)
            m_Lobby->UI_Refresh();
        info.Save(false, true);
        Cloud_Batch batch;
        // Read after the save, so the batch carries the count as the save left it.
        batch.Add("Save_Count", info.Get_Save_Count());
        batch.Add("Gold", gold);
        batch.Add("Free_Gold_Share", 1);
    }
    Set_Visible(false);
}

void Popup_Share::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false);
}

void Popup_Share::Callback_Appear(eng::Node*)
{
    if (!m_Panel)
        return;
    m_Menu->setEnabled(true);
    Popup_Pop_In(m_Btn_Share);
}
