#include "lobby/Popup_Exit.h"

#include "core/Game_Info.h"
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
#include "platform/scene/Scene.h"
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
    Lobby = lobby;
    Exit = exit;
    Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    Popup_Layer = eng::Layer::create();
    if (parent)
        parent->addChild(Popup_Layer, Z_POPUP);
}

void Popup_Exit::Build()
{
    Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    Popup_Layer->addChild(Panel);
    const eng::Size ps = Panel->getContentSize();

    Message = eng::Label::createWithSystemFont("", "Arial", 36.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    Message->setTextColor(BODY_TEXT);
    Message->setPosition(0.5f * ps.width, 0.5f * ps.height);
    Panel->addChild(Message);

    Btn_No = Picture_Button("btn_short_green.png", [this](eng::Ref* s) { Callback_No(s); });
    Btn_Yes = Picture_Button("btn_short_blue.png", [this](eng::Ref* s) { Callback_Yes(s); });
    const eng::Size bs = Btn_No->getContentSize();
    Font_No.Init_QN_Font(Btn_No, "", 36.f);
    Font_No.Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
    Font_Yes.Init_QN_Font(Btn_Yes, "", 36.f);
    Font_Yes.Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
    // Both hang below the panel; the two pictures are of one size.
    Btn_No->setPosition(0.25f * ps.width, -0.8f * bs.height);
    Btn_Yes->setPosition(0.75f * ps.width, -0.8f * bs.height);

    Menu = Ex_Menu::create(Btn_No, Btn_Yes, nullptr);
    Menu->setPosition(eng::Vec2::ZERO);
    Panel->addChild(Menu);
}

void Popup_Exit::Set_Visible(bool show)
{
    if (!Popup_Layer)
        return;
    if (show) {
        if (!Panel)
            Build();
        Message->setString(G.Text.Get_Text(28));
        Font_No.Set_String(G.Text.Get_Text(30));
        Font_Yes.Set_String(G.Text.Get_Text(29));

        Btn_No->stopAllActions();
        Btn_Yes->stopAllActions();
        Btn_No->setVisible(false);
        Btn_Yes->setVisible(false);
        Panel->setVisible(true);
        Panel->stopAllActions();
        Popup_Layer->stopAllActions();

        // Up from below the screen, past its place and back, then the buttons.
        const float cx = G.Win_Center.x;
        const float rest = 0.55f * G.Win_Size.height;
        Popup_Slide_In(Panel, Menu, Popup_Layer,
                       Popup_Rise(eng::Vec2(cx, -Panel->getContentSize().height), eng::Vec2(cx, rest)),
                       [this]() { Callback_Appear(Popup_Layer); });
        Entrance = true;
    }

    if (Panel)
        Panel->setVisible(show);
    Popup_Layer->setVisible(show);
    if (Lobby) {
        Lobby->Set_Visible(!show, true);
        Lobby->Set_Run(!show);
    }
}

bool Popup_Exit::Get_Visible()
{
    return Panel && Panel->isVisible();
}

bool Popup_Exit::CHK_Back_Key()
{
    if (Entrance)
        return true;
    if (Get_Visible() && Popup_Layer->isVisible() && Btn_Yes->isVisible()) {
        Set_Visible(false);
        return true;
    }
    return false;
}

void Popup_Exit::Callback_Yes(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Menu->setEnabled(false);
    HeartAlarmPush_Second(G.Info.Time_Heart());
    eng::Director::getInstance()->end();
}

void Popup_Exit::Callback_No(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    if (!Exit) {
        Set_Visible(false);
        return;
    }
    if (Scene_GDPR* consent = Scene_GDPR::create()) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(consent);
        eng::Director::getInstance()->replaceSceneFade(scene, CONSENT_FADE);
    }
}

void Popup_Exit::Callback_Appear(eng::Node*)
{
    // The buttons work while they grow.
    Menu->setEnabled(true);
    Popup_Pop_In(Btn_No);
    Btn_Yes->setScale(0.f);
    Btn_Yes->runAction(eng::Sequence::create(
        eng::DelayTime::create(YES_DELAY), eng::CallFunc::create([this]() { Popup_Pop_In(Btn_Yes); }),
        eng::DelayTime::create(POP_IN_SECONDS),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Appear_Finish(n); }), nullptr));
}

void Popup_Exit::Callback_Appear_Finish(eng::Node*)
{
    Menu->setEnabled(true);
    Entrance = false;
}
