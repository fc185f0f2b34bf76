/*
 * Shows one panel explaining a bonus, with an OK button, over the switched-off lobby.
 * Init_Popup_VCB or Bind_Layer must supply the layer and the lobby first, or showing does nothing.
 * The first show builds the panel on the lobby rather than on the popup layer, so the two are
 * switched separately. Closing through the button can lead on to the ready popup.
 */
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
    m_Owner = lobby;
    m_Popup_Layer = eng::Layer::create();
    m_Popup_Layer->setVisible(false);
    if (parent)
        parent->addChild(m_Popup_Layer, Z_POPUP);
}

void Popup_VCB::Bind_Layer(eng::Layer* layer, Scene_Main* lobby)
{
    m_Popup_Layer = layer;
    m_Owner = lobby;
}

// Leaves the labels empty, since Set_Visible fills them on each show from the current texts.
void Popup_VCB::Build()
{
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Owner->addChild(m_Panel, Z_PANEL);
    const eng::Size ps = m_Panel->getContentSize();

    eng::Sprite* title_bg = eng::Sprite::createWithSpriteFrameName("title_bg.png");
    title_bg->setPosition(0.5f * ps.width, 0.97f * ps.height);
    m_Panel->addChild(title_bg);
    m_Font_Title.Init_QN_Font(m_Panel, "", 36.f);
    m_Font_Title.Set_Position(eng::Vec2(0.5f * ps.width, ps.height));
    m_Font_Title.NeonSign();

    eng::Sprite* gold = eng::Sprite::createWithSpriteFrameName("img_gold2345.png");
    gold->setPosition(0.5f * ps.width, 0.52f * ps.height);
    m_Panel->addChild(gold);

    m_Body = eng::Label::createWithSystemFont("", "Arial", 28.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    m_Body->setTextColor(BODY_TEXT);
    m_Body->setPosition(0.5f * ps.width, 0.23f * ps.height);
    m_Panel->addChild(m_Body);

    eng::MenuItemSprite* ok = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Close(s); });
    const eng::Size bs = ok->getContentSize();
    m_Font_OK.Init_QN_Font(ok, "", 36.f);
    m_Font_OK.Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
    // Leaves a gap of 0.1 button heights under the panel: for a height of 100 the button's centre
    // is 60, its top 10 and its bottom 110 below the edge. The panel is then raised by 55, half of
    // that overhang, to centre the pair.
    ok->setPosition(0.5f * ps.width, -0.6f * bs.height);
    m_Menu = Ex_Menu::create(ok, nullptr);
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu);

    // Panel and the button hanging below it, centred together.
    m_Panel->setPosition(G.Win_Center.x, G.Win_Center.y + 0.5f * (ps.height + 1.1f * bs.height) -
                                             0.5f * m_Panel->getBoundingBox().size.height);
}

void Popup_VCB::Set_Visible(bool show, bool open_ready)
{
    if (!m_Popup_Layer || !m_Owner)
        return;
    if (show) {
        m_Open_Ready = open_ready;
        if (!m_Panel)
            Build();
        m_Font_Title.Set_String(G.Text.Get_Text(TEXT_TITLE));
        m_Font_OK.Set_String(G.Text.Get_Text(TEXT_OK));
        m_Body->setString(G.Text.Get_Text(TEXT_BODY));
    }
    // A hide before the first show finds no panel but still passes on to the layer and the lobby.
    if (m_Panel)
        m_Panel->setVisible(show);
    m_Popup_Layer->setVisible(show);
    // Over the whole lobby: its bar, input, interface and avatar go while it shows,
    // and the bar slides back in when it closes.
    m_Owner->Set_Run(!show);
    m_Owner->Set_Visible(!show, true);
}

bool Popup_VCB::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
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
    // Still the value from the last show, as hiding doesn't store its argument. The hide has
    // already switched the lobby back on by the time the ready popup opens.
    if (m_Open_Ready)
        m_Owner->Get_Popup_Ready()->Set_Visible(true, true);
}
