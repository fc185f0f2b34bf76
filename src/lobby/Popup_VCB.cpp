#include "lobby/Popup_VCB.h"

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const int Z_POPUP = 100009;
// The panel stands on the lobby itself.
const int Z_PANEL = 100;
const int TEXT_TITLE = 488;
const int TEXT_BODY = 489;
const int TEXT_OK = 65;
const eng::Color4B BODY_TEXT(80, 0, 0, 255);
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";

} // namespace

void Popup_VCB::Init_Popup_VCB(eng::Node* parent, Scene_Main* lobby)
{
    Owner = lobby;
    Popup_Layer = eng::Layer::create();
    Popup_Layer->setVisible(false);
    if (parent)
        parent->addChild(Popup_Layer, Z_POPUP);
}

void Popup_VCB::Build()
{
    Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    Owner->addChild(Panel, Z_PANEL);
    const eng::Size ps = Panel->getContentSize();

    eng::Sprite* title_bg = eng::Sprite::createWithSpriteFrameName("title_bg.png");
    title_bg->setPosition(0.5f * ps.width, 0.97f * ps.height);
    Panel->addChild(title_bg);
    Font_Title.Init_QN_Font(Panel, "", 36.f);
    Font_Title.Set_Position(eng::Vec2(0.5f * ps.width, ps.height));
    Font_Title.NeonSign();

    eng::Sprite* gold = eng::Sprite::createWithSpriteFrameName("img_gold2345.png");
    gold->setPosition(0.5f * ps.width, 0.52f * ps.height);
    Panel->addChild(gold);

    Body = eng::Label::createWithSystemFont("", "Arial", 28.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    Body->setTextColor(BODY_TEXT);
    Body->setPosition(0.5f * ps.width, 0.23f * ps.height);
    Panel->addChild(Body);

    eng::MenuItemSprite* ok = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Close(s); });
    const eng::Size bs = ok->getContentSize();
    Font_OK.Init_QN_Font(ok, "", 36.f);
    Font_OK.Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
    ok->setPosition(0.5f * ps.width, -0.6f * bs.height);
    Menu = Ex_Menu::create(ok, nullptr);
    Menu->setPosition(eng::Vec2::ZERO);
    Panel->addChild(Menu);

    // Panel and the button hanging below it, centred together.
    Panel->setPosition(G.Win_Center.x, G.Win_Center.y + 0.5f * (ps.height + 1.1f * bs.height) -
                                           0.5f * Panel->getBoundingBox().size.height);
}

void Popup_VCB::Set_Visible(bool show, bool open_ready)
{
    if (!Popup_Layer || !Owner)
        return;
    if (show) {
        Open_Ready = open_ready;
        if (!Panel)
            Build();
        Font_Title.Set_String(G.Text.Get_Text(TEXT_TITLE));
        Font_OK.Set_String(G.Text.Get_Text(TEXT_OK));
        Body->setString(G.Text.Get_Text(TEXT_BODY));
    }
    if (Panel)
        Panel->setVisible(show);
    Popup_Layer->setVisible(show);
    // Over the whole lobby: its bar, input, interface and avatar go while it shows,
    // and the bar slides back in when it closes.
    Owner->Set_Run(!show);
    Owner->Set_Visible(!show, true);
}

bool Popup_VCB::Get_Visible()
{
    return Panel && Panel->isVisible();
}

bool Popup_VCB::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    Set_Visible(false, false);
    return true;
}

void Popup_VCB::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false, false);
    if (Open_Ready)
        Owner->Get_Popup_Ready()->Set_Visible(true, true);
}
