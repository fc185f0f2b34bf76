/*
 * Runs a two-page message popup that stands on the lobby and answers to the options popup.
 * Set_Visible resets the page and the amount, builds the nodes on the first show and puts up the
 * first text. OK then turns to the second page, whose content depends on the type given at the
 * show, and a further OK closes it. Init_Popup_CS must come before a show, and Set_Gold after it,
 * because Set_Visible zeroes the amount.
 */
#include "lobby/Popup_CS.h"

#include <cstdio>

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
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

} // namespace

void Popup_CS::Init_Popup_CS(Popup_Option* option)
{
    m_Owner = option;
}

void Popup_CS::Build()
{
    m_Dim = New_Dim(DIM_ALPHA);
    // The dim hangs on the lobby and carries the panel, so the popup does not rest on nodes of the
    // options, which step aside while it shows.
    m_Owner->Get_Lobby()->addChild(m_Dim, Z_DIM);

    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Dim->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();

    m_Font_Title.Init_QN_Font(m_Panel, G.Text.Get_Text(TEXT_TITLE), 36.f);
    m_Font_Title.Set_Position(At(m_Panel, 0.5f, 0.73f));
    m_Font_Title.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);

    m_Message = eng::Label::createWithSystemFont("", "Arial", 30.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    m_Message->setTextColor(BODY_TEXT);
    m_Panel->addChild(m_Message);

    m_Btn_Close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(At(m_Btn_Close, 0.5f, 0.525f));
    m_Btn_Close->addChild(cross);
    m_Btn_Close->setPosition(At(m_Panel, 0.87f, 0.95f));

    eng::MenuItemSprite* ok = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Ok(s); });
    eng::Label* word = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_OK), "Arial", 36.f);
    word->setTextColor(eng::Color4B(255, 255, 255, 255));
    word->enableOutline(G.Outline_Color, G.Outline_Size);
    word->setPosition(At(ok, 0.5f, 0.525f));
    ok->addChild(word);
    const float ok_h = ok->getContentSize().height;
    ok->setPosition(0.5f * ps.width, -0.6f * ok_h);

    m_Menu = Ex_Menu::create(m_Btn_Close, ok, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2::ZERO);
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu);

    // The OK button's centre is 0.6 of its height below the panel, so the panel is raised to
    // balance it: at scale 1 a button 100 high lifts it by 55.
    m_Panel->setPosition(G.Win_Center.x, G.Win_Center.y + (ps.height + 1.1f * ok_h) * 0.5f -
                                             m_Panel->getBoundingBox().size.height * 0.5f);

    m_Gold_Box = eng::Sprite::createWithSpriteFrameName("slot_item_big.png");
    m_Gold_Box->setPosition(At(m_Panel, 0.5f, 0.5f));
    m_Gold_Box->setVisible(false);
    m_Panel->addChild(m_Gold_Box);
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("item_gold.png");
    coin->setPosition(At(m_Gold_Box, 0.5f, 0.5f));
    coin->setScale(0.8f);
    m_Gold_Box->addChild(coin);
    m_Font_Gold.Init_QN_Font(m_Gold_Box, "", 36.f);
    // Anchored at its bottom middle, the amount stands with its lower edge 40 below the box.
    m_Font_Gold.Set_AnchorPoint(eng::Vec2(0.5f, 0.f));
    m_Font_Gold.Set_Position(eng::Vec2(0.5f * m_Gold_Box->getContentSize().width, -40.f));
}

// A hide before the first build touches no nodes but still tells the owner to come back. On a show
// the lobby is stopped last, after the owner's Set_Hide, so that call cannot have the final word
// on whether the lobby runs.
void Popup_CS::Set_Visible(bool show, int32_t type)
{
    m_Gold = 0;
    m_Type = type;
    if (show) {
        if (!m_Panel) {
            // Nothing to stand on before the options have an owner.
            if (!m_Owner || !m_Owner->Get_Lobby())
                return;
            Build();
        } else {
            m_Dim->setVisible(true);
            m_Panel->setVisible(true);
        }
        // The second page hides this button, so each show has to bring it back.
        m_Btn_Close->setVisible(true);
        Set_Message(TEXT_FIRST, 0.4f);
    } else if (m_Panel) {
        m_Panel->setVisible(false);
        m_Dim->setVisible(false);
        // The box is a child of the panel and keeps its own flag; left on, it would appear over
        // the first page of the next show.
        m_Gold_Box->setVisible(false);
    }
    m_Page = 0;
    if (m_Menu)
        m_Menu->setEnabled(show);
    // The options step aside under the popup and slide back when it closes.
    if (m_Owner)
        m_Owner->Set_Hide(show);
    // over the dim nothing of the lobby answers, even when the options had
    // closed before the answer came
    if (show && m_Owner && m_Owner->Get_Lobby())
        m_Owner->Get_Lobby()->Set_Run(false);
}

void Popup_CS::Set_Gold(int32_t gold)
{
    // Only stored here. The label is written when OK turns the page, so the amount has to arrive
    // between the show and that press.
    m_Gold = gold;
}

bool Popup_CS::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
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
    if (!m_Panel)
        return;
    // Tested before the type, so OK on the second page closes the popup whichever content it
    // holds.
    if (m_Page == 1) {
        Set_Visible(false, -1);
        return;
    }
    if (m_Type == 2) {
        // The note sits low, at 0.2 of the panel's height, to leave the middle to the gold box.
        Set_Message(TEXT_GOLD, 0.2f);
        char amount[16];
        std::snprintf(amount, sizeof(amount), "%d", m_Gold);
        m_Font_Gold.Set_String(amount);
        m_Gold_Box->setVisible(true);
    } else if (m_Type == 1) {
        Set_Message(TEXT_SECOND, 0.4f);
    }
    // Set for other types too: they keep the first text, and the next OK closes the popup.
    m_Page = 1;
    // The second page is left with OK only.
    m_Btn_Close->setVisible(false);
}

void Popup_CS::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false, -1);
}

void Popup_CS::Set_Message(int32_t text, float height)
{
    m_Message->setString(G.Text.Get_Text(text));
    m_Message->setPosition(At(m_Panel, 0.5f, height));
    const float width = m_Message->getContentSize().width;
    // The content size does not include the scale, so an earlier squeeze does not spoil the
    // measurement. A text 800 wide is scaled to 0.625; one 400 wide gets 1, which also undoes the
    // squeeze of the text before it.
    m_Message->setScaleX(width > MESSAGE_WIDTH ? MESSAGE_WIDTH / width : 1.f);
}
