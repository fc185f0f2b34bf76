/*
 * Asks a yes/no question on a layer of its own, sliding the panel in and then popping up the two
 * buttons. Set_Visible fills in the texts and starts the entrance, Callback_Appear begins the
 * button phase and Callback_Appear_Finish ends it; m_Entrance spans all of this. Yes schedules the
 * heart notice and ends the director, while No hides the popup or, with an exit scene as owner,
 * changes the scene. Init_Popup_Exit must come first, as it creates the layer that the rest is
 * built on.
 */
#include "lobby/Popup_Exit.h"

#include "core/Game_Info.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "story/Scene_GDPR.h"

namespace {

const int Z_POPUP = 100009;
const eng::Color4B BODY_TEXT(80, 0, 0, 255);
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
// From the end of the panel's first step until both buttons have popped in.
const float YES_DELAY = 0.05f;
const float POP_IN_SECONDS = 0.4f;
const float CONSENT_FADE = 0.3f;

} // namespace

void Popup_Exit::Init_Popup_Exit(Scene_Main* lobby, eng::Node* parent, Scene_Exit* exit)
{
    m_Lobby = lobby;
    m_Exit = exit;
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Popup_Layer = eng::Layer::create();
    if (parent)
        parent->addChild(m_Popup_Layer, Z_POPUP);
}

void Popup_Exit::Build()
{
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Popup_Layer->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();

    m_Message = eng::Label::createWithSystemFont("", "Arial", 36.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    m_Message->setTextColor(BODY_TEXT);
    m_Message->setPosition(0.5f * ps.width, 0.5f * ps.height);
    m_Panel->addChild(m_Message);

    m_Btn_No = Picture_Button("btn_short_green.png", [this](eng::Ref* s) { Callback_No(s); });
    m_Btn_Yes = Picture_Button("btn_short_blue.png", [this](eng::Ref* s) { Callback_Yes(s); });
    const eng::Size bs = m_Btn_No->getContentSize();
    m_Font_No.Init_QN_Font(m_Btn_No, "", 36.f);
    m_Font_No.Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
    m_Font_Yes.Init_QN_Font(m_Btn_Yes, "", 36.f);
    m_Font_Yes.Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
    // Both hang below the panel; the two pictures are of one size.
    m_Btn_No->setPosition(0.25f * ps.width, -0.8f * bs.height);
    m_Btn_Yes->setPosition(0.75f * ps.width, -0.8f * bs.height);

    m_Menu = Ex_Menu::create(m_Btn_No, m_Btn_Yes, nullptr);
    // With the menu at the panel's origin, the button positions count as panel coordinates.
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu);
}

void Popup_Exit::Set_Visible(bool show)
{
    if (!m_Popup_Layer)
        return;
    if (show) {
        if (!m_Panel)
            Build();
        // The texts are read again on each show, so a change of language since the build is picked
        // up.
        m_Message->setString(G.Text.Get_Text(28));
        m_Font_No.Set_String(G.Text.Get_Text(30));
        m_Font_Yes.Set_String(G.Text.Get_Text(29));

        // An entrance cut short by a new show may still have a delayed pop-in and its finish
        // callback waiting; they are stopped before the new one starts.
        m_Btn_No->stopAllActions();
        m_Btn_Yes->stopAllActions();
        m_Btn_No->setVisible(false);
        m_Btn_Yes->setVisible(false);
        m_Panel->setVisible(true);
        m_Panel->stopAllActions();
        m_Popup_Layer->stopAllActions();

        // Up from below the screen, past its place and back, then the buttons.
        const float cx = G.Win_Center.x;
        // The panel starts a full panel height below the screen's lower edge and settles a little
        // above the middle: 550 on a screen 1000 high.
        const float rest = 0.55f * G.Win_Size.height;
        Popup_Slide_In(m_Panel, m_Menu, m_Popup_Layer,
                       Popup_Rise(eng::Vec2(cx, -m_Panel->getContentSize().height), eng::Vec2(cx, rest)),
                       [this]() { Callback_Appear(m_Popup_Layer); });
        // Only Callback_Appear_Finish clears this, so the slide's callback and the button sequence
        // must both run through before the back key works again.
        m_Entrance = true;
    }

    if (m_Panel)
        m_Panel->setVisible(show);
    m_Popup_Layer->setVisible(show);
    // Without a lobby, as in the exit scene, there is nothing to hide or stop behind the popup.
    if (m_Lobby) {
        m_Lobby->Set_Visible(!show, true);
        m_Lobby->Set_Run(!show);
    }
}

bool Popup_Exit::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

bool Popup_Exit::CHK_Back_Key()
{
    // Reported as handled, so the caller does not act on the key while the panel is still moving.
    if (m_Entrance)
        return true;
    if (Get_Visible() && m_Popup_Layer->isVisible() && m_Btn_Yes->isVisible()) {
        Set_Visible(false);
        return true;
    }
    return false;
}

void Popup_Exit::Callback_Yes(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    // Disabled first, so a further press cannot schedule the notification again.
    m_Menu->setEnabled(false);
    HeartAlarmPush_Second(G.Info.Time_Heart());
    eng::Director::getInstance()->end();
}

void Popup_Exit::Callback_No(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    if (!m_Exit) {
        Set_Visible(false);
        return;
    }
    // The popup stays up here, since the new scene takes the place of the one it stands in.
    Scene_Replace(new Scene_GDPR(), CONSENT_FADE);
}

void Popup_Exit::Callback_Appear(eng::Node*)
{
    // The buttons work while they grow.
    m_Menu->setEnabled(true);
    Popup_Pop_In(m_Btn_No);
    m_Btn_Yes->setScale(0.f);
    // Yes follows No by 0.05 s and the finish comes 0.4 s later, at 0.45 s. The sequence runs on
    // the same button that Popup_Pop_In animates, so a pop-in that stopped the button's actions
    // would cancel the finish and leave m_Entrance set.
    m_Btn_Yes->runAction(eng::Sequence::create(
        eng::DelayTime::create(YES_DELAY), eng::CallFunc::create([this]() { Popup_Pop_In(m_Btn_Yes); }),
        eng::DelayTime::create(POP_IN_SECONDS),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Appear_Finish(n); }), nullptr));
}

void Popup_Exit::Callback_Appear_Finish(eng::Node*)
{
    m_Menu->setEnabled(true);
    m_Entrance = false;
}
