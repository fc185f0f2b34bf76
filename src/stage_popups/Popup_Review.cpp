// The store-review request: rating saves the flag, then opens the store's
// page; closing records nothing.
#include "stage_popups/Popup_Review.h"

#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "stage_popups/Popup_Success.h"

namespace {

// Above the success popup's own nodes.
const int32_t POPUP_Z = 100009;

const int32_t TEXT_TITLE = 71;
const int32_t TEXT_BODY = 72;
const int32_t TEXT_BUTTON = 65;

} // namespace

void Popup_Review::Init_Popup_Review(Popup_Success* owner, eng::Node* parent)
{
    // The caller hands over a parent that stays visible while the owner hides. Popup_Success
    // passes its separate review layer, so its own Set_Hide does not take this popup off the
    // screen with it.
    m_Owner = owner;
    m_Layer = eng::Layer::create();
    m_Layer->setVisible(false);
    if (parent)
        parent->addChild(m_Layer, POPUP_Z);
}

void Popup_Review::Set_Visible(bool show)
{
    if (!m_Layer)
        return;
    // m_Menu is made together with m_Panel, so past this block both exist. A hide that comes
    // before the first show returns here and leaves the owner as it is.
    if (!m_Panel) {
        if (!show)
            return;
        Build_Panel();
    }
    m_Panel->setVisible(show);
    m_Layer->setVisible(show);
    m_Menu->setEnabled(show);
    // Showing passes true, which hides the success panel and turns its menu off. Hiding passes
    // false and restores both.
    if (m_Owner)
        m_Owner->Set_Hide(show);
}

bool Popup_Review::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

bool Popup_Review::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    // Returning true tells the owner that the key is used up: Popup_Success then stops there
    // instead of going on to the next scene.
    Close();
    return true;
}

void Popup_Review::Callback_Close(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Close();
}

void Popup_Review::Callback_Review(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    // Closing comes first, so the success popup is already back in place when the player returns
    // from the store.
    Close();
    // Saved before the store's page opens: a player who leaves the app from
    // there keeps the flag.
    G.Info.Set_Review(1);
    G.Info.Save(false, true);
    Review_View();
}

void Popup_Review::Build_Panel()
{
    // The texts are read once, at the first show. Later shows reuse this panel.
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Layer->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();

    m_Title.Init_QN_Font(m_Panel, G.Text.Get_Text(TEXT_TITLE), 36.f);
    m_Title.Set_Position(At(m_Panel, 0.5f, 0.7f));
    m_Body = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_BODY), "Arial", 30.f);
    m_Body->setColor(eng::Color3B(80, 0, 0));
    m_Body->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_Body->setPosition(At(m_Panel, 0.5f, 0.37f));
    m_Panel->addChild(m_Body);

    eng::MenuItemSprite* close = eng::MenuItemSprite::create(
        eng::Sprite::createWithSpriteFrameName("btn_circle_yellow.png"),
        eng::Sprite::createWithSpriteFrameName("btn_circle_yellow.png"),
        eng::Sprite::createWithSpriteFrameName("btn_circle_yellow.png"), [this](eng::Ref* s) { Callback_Close(s); });
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(At(close, 0.5f, 0.5f));
    close->addChild(cross);
    close->setPosition(At(m_Panel, 0.87f, 0.95f));

    eng::MenuItemSprite* rate = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName("btn_long_blue.png"),
                                                            eng::Sprite::createWithSpriteFrameName("btn_long_blue.png"),
                                                            eng::Sprite::createWithSpriteFrameName("btn_long_blue.png"),
                                                            [this](eng::Ref* s) { Callback_Review(s); });
    const eng::Size bs = rate->getContentSize();
    eng::Label* words = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_BUTTON), "Arial", 36.f);
    words->setPosition(At(rate, 0.5f, 0.525f));
    rate->addChild(words);
    // hanging below the panel
    rate->setPosition(0.5f * ps.width, -0.6f * bs.height);

    m_Menu = Ex_Menu::create(close, rate, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu->setPosition(0.f, 0.f);
    m_Panel->addChild(m_Menu);

    // Panel and the button below it together centred on the screen.
    const eng::Vec2 c = G.Win_Center;
    // The button's lower edge lies 0.6 + 0.5 = 1.1 button heights below the panel, so the pair is
    // ps.height + 1.1 * bs.height tall. With a panel of 400 and a button of 100 the panel's centre
    // goes to c.y + 255 - 200 = c.y + 55. The pair then reaches from c.y - 255 to c.y + 255.
    const float box = m_Panel->getBoundingBox().size.height;
    m_Panel->setPosition(c.x, c.y + (ps.height + 1.1f * bs.height) / 2.f - box / 2.f);
}

// Needs a built panel. The two buttons exist only after Build_Panel, and the back key asks
// Get_Visible() first, so m_Panel and m_Menu are set on each of these ways in.
void Popup_Review::Close()
{
    m_Panel->setVisible(false);
    m_Layer->setVisible(false);
    m_Menu->setEnabled(false);
    if (m_Owner)
        m_Owner->Set_Hide(false);
}
