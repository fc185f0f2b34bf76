#include "lobby/Popup_Help.h"

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Popup_Option.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const int Z_HELP = 100;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const int TEXT_HELP = 140;
const int TEXT_CLOSE = 27;

} // namespace

void Popup_Help::Init_Popup_Help(Popup_Option* option)
{
    Option = option;
    Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    Panel = nullptr;
    Slider.Init_QN_SLID(nullptr, 1, 0.f);
}

void Popup_Help::Build()
{
    Panel = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    Panel->setPosition(G.Win_Center);
    // Beside the options' own layer, which hides while the page shows.
    eng::Node* layer = Option->Get_Popup_Layer();
    if (layer->getParent())
        layer->getParent()->addChild(Panel, layer->getLocalZOrder() + Z_HELP);
    else
        layer->addChild(Panel, Z_HELP);
    const eng::Size ps = Panel->getContentSize();
    const float w = ps.width, h = ps.height;

    eng::Layer* content = eng::Layer::create();
    eng::DrawNode* window = eng::DrawNode::create();
    const eng::Vec2 corners[] = {eng::Vec2(0, 0), eng::Vec2(w, 0), eng::Vec2(w, 0.86f * h), eng::Vec2(0, 0.85f * h)};
    window->drawPolygon(corners, 4, eng::Color4F(1, 1, 1, 1), 0.f, eng::Color4F(1, 1, 1, 1));
    eng::ClippingNode* clip = eng::ClippingNode::create(window);
    clip->setAnchorPoint(eng::Vec2::ZERO);
    clip->setPosition(0.f, 70.f);
    clip->addChild(content);
    Panel->addChild(clip);

    Font_Title.Init_QN_Font(Panel, "", 36.f);
    Font_Title.Set_Position(eng::Vec2(0.5f * w, 1.06f * h));

    eng::Label* text = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_HELP), "Arial", 38.f, eng::Size::ZERO,
                                                        eng::TextHAlignment::CENTER);
    text->setTextColor(eng::Color4B(255, 255, 255, 255));
    text->enableOutline(G.Outline_Color, G.Outline_Size);
    text->setPosition(0.5f * w, 0.5f * h);
    content->addChild(text);

    Slider.Init_QN_SLID(content, 1, CONTENT_HEIGHT - h);

    eng::MenuItemSprite* close = Picture_Button("btn_long_green.png", [this](eng::Ref* s) { Callback_Close(s); });
    const eng::Size bs = close->getContentSize();
    Font_Close.Init_QN_Font(close, "", 36.f);
    Font_Close.Set_Position(eng::Vec2(0.5f * bs.width, 0.5f * bs.height));
    close->setPosition(0.5f * w, -0.1f * h);
    Menu = Ex_Menu::create(close, nullptr);
    Menu->setPosition(eng::Vec2::ZERO);
    Panel->addChild(Menu, 1);
}

void Popup_Help::Set_Visible(bool show)
{
    // Without an initialised options popup there is nowhere to draw it.
    if (show && !Panel && Option && Option->Get_Popup_Layer())
        Build();
    if (!Panel)
        return;
    Menu->setVisible(show);
    Panel->setVisible(show);
    if (show) {
        Font_Title.Set_String(G.Text.Get_Text(TEXT_HELP));
        Font_Close.Set_String(G.Text.Get_Text(TEXT_CLOSE));
    }
    if (Option) {
        Option->Set_Run(!show);
        Option->Set_Visible(!show, false);
    }
}

bool Popup_Help::Get_Visible()
{
    return Panel && Panel->isVisible();
}

void Popup_Help::Touch_Down(const eng::Vec2& p)
{
    if (Get_Visible())
        Slider.Touch_Down(p);
}

void Popup_Help::Touch_Move(const eng::Vec2& p)
{
    if (Get_Visible())
        Slider.Touch_Move(p);
}

void Popup_Help::Touch_Up(const eng::Vec2& p)
{
    if (Get_Visible())
        Slider.Touch_Up(p);
}

void Popup_Help::Process(float dt)
{
    if (Panel)
        Slider.Process(dt);
}

bool Popup_Help::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    Close();
    return true;
}

void Popup_Help::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Close();
}

void Popup_Help::Close()
{
    if (!Panel)
        return;
    Menu->setVisible(false);
    Panel->setVisible(false);
    if (Option) {
        Option->Set_Run(true);
        Option->Set_Visible(true, false);
    }
}
