#include "lobby/Popup_CS.h"

#include <cstdio>

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Popup_Option.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const int Z_DIM = 100;
const uint8_t DIM_ALPHA = 125;
const eng::Color4B BODY_TEXT(80, 0, 0, 255);
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const float MESSAGE_WIDTH = 500.f;
const int TEXT_TITLE = 108;
const int TEXT_GOLD = 109;
const int TEXT_FIRST = 110;
const int TEXT_SECOND = 111;
const int TEXT_OK = 65;

eng::Vec2 At(eng::Node* parent, float a, float b)
{
    const eng::Size s = parent->getContentSize();
    return eng::Vec2(a * s.width, b * s.height);
}

} // namespace

void Popup_CS::Init_Popup_CS(Popup_Option* option)
{
    Owner = option;
}

void Popup_CS::Build()
{
    Dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, DIM_ALPHA), G.Win_Size.width, G.Win_Size.height);
    Owner->Get_Lobby()->addChild(Dim, Z_DIM);

    Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    Dim->addChild(Panel);
    const eng::Size ps = Panel->getContentSize();

    Font_Title.Init_QN_Font(Panel, G.Text.Get_Text(TEXT_TITLE), 36.f);
    Font_Title.Set_Position(At(Panel, 0.5f, 0.73f));
    Font_Title.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);

    Message = eng::Label::createWithSystemFont("", "Arial", 30.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    Message->setTextColor(BODY_TEXT);
    Panel->addChild(Message);

    Btn_Close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(At(Btn_Close, 0.5f, 0.525f));
    Btn_Close->addChild(cross);
    Btn_Close->setPosition(At(Panel, 0.87f, 0.95f));

    eng::MenuItemSprite* ok = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Ok(s); });
    eng::Label* word = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_OK), "Arial", 36.f);
    word->setTextColor(eng::Color4B(255, 255, 255, 255));
    word->enableOutline(G.Outline_Color, G.Outline_Size);
    word->setPosition(At(ok, 0.5f, 0.525f));
    ok->addChild(word);
    const float ok_h = ok->getContentSize().height;
    ok->setPosition(0.5f * ps.width, -0.6f * ok_h);

    Menu = Ex_Menu::create(Btn_Close, ok, nullptr);
    Menu->setAnchorPoint(eng::Vec2::ZERO);
    Menu->setPosition(eng::Vec2::ZERO);
    Panel->addChild(Menu);

    Panel->setPosition(G.Win_Center.x,
                       G.Win_Center.y + (ps.height + 1.1f * ok_h) * 0.5f - Panel->getBoundingBox().size.height * 0.5f);

    Gold_Box = eng::Sprite::createWithSpriteFrameName("slot_item_big.png");
    Gold_Box->setPosition(At(Panel, 0.5f, 0.5f));
    Gold_Box->setVisible(false);
    Panel->addChild(Gold_Box);
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("item_gold.png");
    coin->setPosition(At(Gold_Box, 0.5f, 0.5f));
    coin->setScale(0.8f);
    Gold_Box->addChild(coin);
    Font_Gold.Init_QN_Font(Gold_Box, "", 36.f);
    Font_Gold.Set_AnchorPoint(eng::Vec2(0.5f, 0.f));
    Font_Gold.Set_Position(eng::Vec2(0.5f * Gold_Box->getContentSize().width, -40.f));
}

void Popup_CS::Set_Visible(bool show, int32_t type)
{
    Gold = 0;
    Type = type;
    if (show) {
        if (!Panel) {
            // Nothing to stand on before the options have an owner.
            if (!Owner || !Owner->Get_Lobby())
                return;
            Build();
        } else {
            Dim->setVisible(true);
            Panel->setVisible(true);
        }
        Btn_Close->setVisible(true);
        Set_Message(TEXT_FIRST, 0.4f);
    } else if (Panel) {
        Panel->setVisible(false);
        Dim->setVisible(false);
        Gold_Box->setVisible(false);
    }
    Page = 0;
    if (Menu)
        Menu->setEnabled(show);
    // The options step aside under the popup and slide back when it closes.
    if (Owner)
        Owner->Set_Hide(show);
}

void Popup_CS::Set_Gold(int32_t gold)
{
    Gold = gold;
}

bool Popup_CS::Get_Visible()
{
    return Panel && Panel->isVisible();
}

bool Popup_CS::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    Set_Visible(false, -1);
    return true;
}

void Popup_CS::Callback_Ok(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    if (!Panel)
        return;
    if (Page == 1) {
        Set_Visible(false, -1);
        return;
    }
    if (Type == 2) {
        Set_Message(TEXT_GOLD, 0.2f);
        char amount[16];
        std::snprintf(amount, sizeof(amount), "%d", Gold);
        Font_Gold.Set_String(amount);
        Gold_Box->setVisible(true);
    } else if (Type == 1) {
        Set_Message(TEXT_SECOND, 0.4f);
    }
    Page = 1;
    // The second page is left with OK only.
    Btn_Close->setVisible(false);
}

void Popup_CS::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false, -1);
}

void Popup_CS::Set_Message(int32_t text, float height)
{
    Message->setString(G.Text.Get_Text(text));
    Message->setPosition(At(Panel, 0.5f, height));
    const float width = Message->getContentSize().width;
    Message->setScaleX(width > MESSAGE_WIDTH ? MESSAGE_WIDTH / width : 1.f);
}
