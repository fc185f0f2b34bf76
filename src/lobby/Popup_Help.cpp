/*
 * Builds a help panel once and shows it in place of the options popup, with a text that scrolls
 * behind a fixed window. Set_Visible and Close switch the panel and its menu and give the options
 * the opposite state. Touches and time steps go on to m_Slider, which works on the content layer.
 * Init_Popup_Help must run before the first show, since Build finds its place in the scene through
 * the options' layer.
 */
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
    m_Option = option;
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Panel = nullptr;
    // A slider without content or reach until Build gives it both; the m_Panel checks keep it from
    // being driven before then.
    m_Slider.Init_QN_SLID(nullptr, 1, 0.f);
}

void Popup_Help::Build()
{
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    m_Panel->setPosition(G.Win_Center);
    // Beside the options' own layer, which hides while the page shows.
    eng::Node* layer = m_Option->Get_Popup_Layer();
    // As a sibling it does not vanish with the layer, and it draws 100 above it: a layer at 5 puts
    // the panel at 105.
    if (layer->getParent())
        layer->getParent()->addChild(m_Panel, layer->getLocalZOrder() + Z_HELP);
    else
        layer->addChild(m_Panel, Z_HELP);
    const eng::Size ps = m_Panel->getContentSize();
    const float w = ps.width, h = ps.height;

    eng::Layer* content = eng::Layer::create();
    eng::DrawNode* window = eng::DrawNode::create();
    const eng::Vec2 corners[] = {eng::Vec2(0, 0), eng::Vec2(w, 0), eng::Vec2(w, 0.86f * h), eng::Vec2(0, 0.85f * h)};
    window->drawPolygon(corners, 4, eng::Color4F(1, 1, 1, 1), 0.f, eng::Color4F(1, 1, 1, 1));
    // The polygon serves as a stencil: its shape decides where the content shows, and its colour
    // does not appear. The clip node stands 70 up, so in a panel 1000 high the window runs from 70
    // to between 920 and 930.
    eng::ClippingNode* clip = eng::ClippingNode::create(window);
    clip->setAnchorPoint(eng::Vec2::ZERO);
    clip->setPosition(0.f, 70.f);
    clip->addChild(content);
    m_Panel->addChild(clip);

    // The title and the close button hang on the panel, not on the content, so they stay put while
    // the text scrolls.
    m_Font_Title.Init_QN_Font(m_Panel, "", 36.f);
    m_Font_Title.Set_Position(eng::Vec2(0.5f * w, 1.06f * h));

    eng::Label* text = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_HELP), "Arial", 38.f, eng::Size::ZERO,
                                                        eng::TextHAlignment::CENTER);
    text->setTextColor(eng::Color4B(255, 255, 255, 255));
    text->enableOutline(G.Outline_Color, G.Outline_Size);
    text->setPosition(0.5f * w, 0.5f * h);
    content->addChild(text);

    // The reach is what the content has beyond the panel: 535 for a panel 1000 high.
    m_Slider.Init_QN_SLID(content, 1, CONTENT_HEIGHT - h);

    eng::MenuItemSprite* close = Picture_Button("btn_long_green.png", [this](eng::Ref* s) { Callback_Close(s); });
    const eng::Size bs = close->getContentSize();
    m_Font_Close.Init_QN_Font(close, "", 36.f);
    m_Font_Close.Set_Position(eng::Vec2(0.5f * bs.width, 0.5f * bs.height));
    close->setPosition(0.5f * w, -0.1f * h);
    m_Menu = Ex_Menu::create(close, nullptr);
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu, 1);
}

void Popup_Help::Set_Visible(bool show)
{
    // Without an initialised options popup there is nowhere to draw it.
    if (show && !m_Panel && m_Option && m_Option->Get_Popup_Layer())
        Build();
    // A hide before the first build ends here and leaves the options as they are.
    if (!m_Panel)
        return;
    m_Menu->setVisible(show);
    m_Panel->setVisible(show);
    if (show) {
        // The title and the button word are read anew on each show; the long text keeps what it
        // was built with.
        m_Font_Title.Set_String(G.Text.Get_Text(TEXT_HELP));
        m_Font_Close.Set_String(G.Text.Get_Text(TEXT_CLOSE));
    }
    if (m_Option) {
        m_Option->Set_Run(!show);
        m_Option->Set_Visible(!show, false);
    }
}

bool Popup_Help::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

void Popup_Help::Touch_Down(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slider.Touch_Down(p);
}

void Popup_Help::Touch_Move(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slider.Touch_Move(p);
}

void Popup_Help::Touch_Up(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slider.Touch_Up(p);
}

void Popup_Help::Process(float dt)
{
    // Unlike the touches, this asks only whether the panel exists, so the slider gets its time
    // steps while the page is hidden too.
    if (m_Panel)
        m_Slider.Process(dt);
}

bool Popup_Help::CHK_Back_Key()
{
    // False hands the key back to the caller when the page is not up.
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
    if (!m_Panel)
        return;
    m_Menu->setVisible(false);
    m_Panel->setVisible(false);
    if (m_Option) {
        m_Option->Set_Run(true);
        m_Option->Set_Visible(true, false);
    }
}
