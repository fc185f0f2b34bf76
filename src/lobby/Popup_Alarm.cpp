#include "lobby/Popup_Alarm.h"

#include <cstdio>

#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Util_Alarm_Connect.h"
#include "lobby/Popup_Option.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const int Z_DIALOG = 1000000;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const eng::Color4B MESSAGE_COLOUR(38, 31, 37, 255);

// The message of each type, by text id; type 2 shows its amount instead.
const int MESSAGE_TEXT[] = {110, 111, -1, 119, 121, 122, 123, 124, 125, 126, 127};
const int32_t TYPE_GOLD = 2;
const int32_t TYPE_CLOUD_LOAD = 7;
const int32_t TYPE_OK_ONLY = 10;

eng::MenuItemSprite* Icon_Button(const char* icon, const eng::MenuItem::Callback& callback)
{
    eng::MenuItemSprite* button = Picture_Button("btn_big_blue.png", callback);
    eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(icon);
    const eng::Size bs = button->getContentSize();
    mark->setPosition(0.5f * bs.width, 0.5f * bs.height);
    button->addChild(mark);
    return button;
}

void Show_Button(eng::MenuItemSprite* button, bool show)
{
    button->setVisible(show);
    button->setEnabled(show);
}

} // namespace

void Popup_Alarm::Init_Popup_Alarm(Popup_Option* option, Scene_Main* lobby)
{
    Option = option;
    Lobby = lobby;
    Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    Type = 0;
    Gold = 0;
    Next = 1;
    Gold_Armed = false;
    Dim = nullptr;
    Panel = nullptr;
    Message = nullptr;
    Btn_Yes = Btn_No = Btn_No2 = Btn_Ok = nullptr;
    Menu = nullptr;
}

eng::Node* Popup_Alarm::Parent() const
{
    return Option ? static_cast<eng::Node*>(Option->Get_Popup_Layer()) : static_cast<eng::Node*>(Lobby);
}

void Popup_Alarm::Build()
{
    eng::Node* parent = Parent();
    Dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 125), G.Win_Size.width, G.Win_Size.height);
    Dim->setVisible(false);
    Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    Panel->setVisible(false);
    parent->addChild(Dim, Z_DIALOG);
    parent->addChild(Panel, Z_DIALOG);
    const eng::Size ps = Panel->getContentSize();

    Message = eng::Label::createWithSystemFont("", "Arial", 24.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    Message->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    Message->setTextColor(MESSAGE_COLOUR);
    Panel->addChild(Message);

    Btn_Yes = Icon_Button("icon_o.png", [this](eng::Ref* s) { Callback_Yes(s); });
    Btn_No = Icon_Button("icon_x.png", [this](eng::Ref* s) { Callback_No(s); });
    Btn_No2 = Icon_Button("icon_x.png", [this](eng::Ref* s) { Callback_No(s); });
    Btn_Ok = Icon_Button("icon_o.png", [this](eng::Ref* s) { Callback_Ok(s); });
    Menu = Ex_Menu::create(Btn_Yes, Btn_No, Btn_No2, Btn_Ok, nullptr);
    Menu->setAnchorPoint(eng::Vec2::ZERO);
    Menu->setPosition(eng::Vec2::ZERO);
    Panel->addChild(Menu, 1);

    // Panel and the buttons hanging below it, centred together.
    const float bh = Btn_Yes->getContentSize().height;
    Panel->setPosition(G.Win_Center.x,
                       G.Win_Center.y + (ps.height + 1.1f * bh) * 0.5f - Panel->getBoundingBox().size.height * 0.5f);
}

void Popup_Alarm::Set_Type(int32_t type, int32_t next)
{
    if (!Panel) {
        // Nowhere to draw it: it stays unbuilt.
        if (!Parent())
            return;
        Build();
    }
    Type = type;
    Next = next;
    const eng::Size ps = Panel->getContentSize();
    const eng::Vec2 below(0.5f * ps.width, -0.67f * Btn_Yes->getContentSize().height);
    for (eng::MenuItemSprite* b : {Btn_Yes, Btn_No, Btn_No2, Btn_Ok}) {
        b->setPosition(below);
        Show_Button(b, b == Btn_Yes);
    }
    Message->setPosition(0.5f * ps.width, 0.7f * ps.height);

    if (type == TYPE_GOLD) {
        char amount[16];
        std::snprintf(amount, sizeof amount, "%d", Gold);
        Message->setString(amount);
        Grant_Gold();
    } else if (type >= 0 && type < static_cast<int32_t>(sizeof MESSAGE_TEXT / sizeof MESSAGE_TEXT[0])) {
        Message->setString(G.Text.Get_Text(MESSAGE_TEXT[type]));
    }
    if (type == TYPE_CLOUD_LOAD) {
        Show_Button(Btn_No, true);
        Btn_Yes->setPositionX(0.25f * ps.width);
        Btn_No->setPositionX(0.75f * ps.width);
    } else if (type == TYPE_OK_ONLY) {
        Show_Button(Btn_Ok, true);
        Show_Button(Btn_Yes, false);
    }
}

void Popup_Alarm::Grant_Gold()
{
    if (!Gold_Armed)
        return;
    Gold_Armed = false;
    Game_Info& info = G.Info;
    int32_t total = info.Get_Jewel() + Gold;
    if (total < 0)
        total = 0;
    info.Set_Jewel(total);
    info.Save(false, true);
    FB_Save_Data("Clear", "NONE");
    FB_Save_Data("Save_Count", info.Get_Save_Count());
    FB_Save_Data("Gold", total);
    FB_Save_Data("Send", "NONE");
}

void Popup_Alarm::Set_Gold(int32_t gold)
{
    Gold = gold;
    Gold_Armed = true;
}

void Popup_Alarm::Owner_Run(bool run)
{
    if (Lobby)
        Lobby->Set_Run(run);
    else if (Option)
        Option->Set_Run(run);
}

void Popup_Alarm::Show(bool show)
{
    if (!Panel)
        return;
    Dim->setVisible(show);
    Panel->setVisible(show);
    Owner_Run(!show);
}

void Popup_Alarm::Set_Visible(bool show)
{
    Show(show);
}

bool Popup_Alarm::Get_Visible()
{
    return Panel && Panel->isVisible();
}

bool Popup_Alarm::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    Show(false);
    return true;
}

void Popup_Alarm::Touch_Down(const eng::Vec2&) {}

void Popup_Alarm::Touch_Move(const eng::Vec2&) {}

void Popup_Alarm::Touch_Up(const eng::Vec2&) {}

void Popup_Alarm::Process(float) {}

void Popup_Alarm::Callback_Yes(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Show(false);
    if (Type == TYPE_CLOUD_LOAD) {
        // Without an options popup there is no overlay to show, and one that
        // nobody hides would lock the lobby.
        if (Option)
            Option->Get_Util_Alarm_Connect()->Set_Visible(true);
        Google_Cloud_Load();
    } else if (Type == 0 && (Next == 1 || Next == TYPE_GOLD)) {
        Set_Type(Next, -1);
        Show(true);
    }
}

void Popup_Alarm::Callback_No(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Show(false);
}

void Popup_Alarm::Callback_Ok(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Show(false);
}
