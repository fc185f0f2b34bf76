/*
 * Lays out a small dialog by type number and acts on its buttons. Set_Type builds the nodes on
 * first use, picks the text and the buttons and, for the gold type, pays out the armed amount.
 * Showing is a separate step that calls the owner's Set_Run with the opposite state.
 * Init_Popup_Alarm has to run first, and Set_Gold before a Set_Type that is meant to grant. A
 * confirm press hides the dialog and then, by the stored type and next type, may start a cloud
 * load or lay out and show a second page.
 */
#include "lobby/Popup_Alarm.h"

#include <cstdio>

#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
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

// Both flags move together: Set_Type stacks the four buttons on one spot, so a button that is not
// shown must not take input there either.
void Show_Button(eng::MenuItemSprite* button, bool show)
{
    button->setVisible(show);
    button->setEnabled(show);
}

} // namespace

void Popup_Alarm::Init_Popup_Alarm(Popup_Option* option, Scene_Main* lobby)
{
    m_Option = option;
    m_Lobby = lobby;
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Type = 0;
    m_Gold = 0;
    m_Next = 1;
    m_Gold_Armed = false;
    m_Dim = nullptr;
    m_Panel = nullptr;
    m_Message = nullptr;
    m_Btn_Yes = m_Btn_No = m_Btn_No2 = m_Btn_Ok = nullptr;
    m_Menu = nullptr;
}

eng::Node* Popup_Alarm::Parent() const
{
    return m_Option ? static_cast<eng::Node*>(m_Option->Get_Popup_Layer()) : static_cast<eng::Node*>(m_Lobby);
}

void Popup_Alarm::Build()
{
    eng::Node* parent = Parent();
    m_Dim = New_Dim(125);
    m_Dim->setVisible(false);
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Panel->setVisible(false);
    // The dim goes in before the panel at the same z order, so the panel draws over it.
    parent->addChild(m_Dim, Z_DIALOG);
    parent->addChild(m_Panel, Z_DIALOG);
    const eng::Size ps = m_Panel->getContentSize();

    m_Message = eng::Label::createWithSystemFont("", "Arial", 24.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    // Anchored at its top middle, so a longer text grows downwards from the height Set_Type gives
    // it.
    m_Message->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    m_Message->setTextColor(MESSAGE_COLOUR);
    m_Panel->addChild(m_Message);

    m_Btn_Yes = Icon_Button("icon_o.png", [this](eng::Ref* s) { Callback_Yes(s); });
    m_Btn_No = Icon_Button("icon_x.png", [this](eng::Ref* s) { Callback_No(s); });
    m_Btn_No2 = Icon_Button("icon_x.png", [this](eng::Ref* s) { Callback_No(s); });
    m_Btn_Ok = Icon_Button("icon_o.png", [this](eng::Ref* s) { Callback_Ok(s); });
    m_Menu = Ex_Menu::create(m_Btn_Yes, m_Btn_No, m_Btn_No2, m_Btn_Ok, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2::ZERO);
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu, 1);

    // Panel and the buttons hanging below it, centred together.
    const float bh = m_Btn_Yes->getContentSize().height;
    // At scale 1 the two height terms cancel and the panel rises by 0.55 of a button: a button 100
    // high lifts it 55 above the screen's centre.
    m_Panel->setPosition(G.Win_Center.x, G.Win_Center.y + (ps.height + 1.1f * bh) * 0.5f -
                                             m_Panel->getBoundingBox().size.height * 0.5f);
}

void Popup_Alarm::Set_Type(int32_t type, int32_t next)
{
    if (!m_Panel) {
        // Nowhere to draw it: it stays unbuilt.
        if (!Parent())
            return;
        Build();
    }
    m_Type = type;
    m_Next = next;
    const eng::Size ps = m_Panel->getContentSize();
    const eng::Vec2 below(0.5f * ps.width, -0.67f * m_Btn_Yes->getContentSize().height);
    // Each layout starts again from the confirm button alone, so nothing is left over from the
    // type before.
    for (eng::MenuItemSprite* b : {m_Btn_Yes, m_Btn_No, m_Btn_No2, m_Btn_Ok}) {
        b->setPosition(below);
        Show_Button(b, b == m_Btn_Yes);
    }
    m_Message->setPosition(0.5f * ps.width, 0.7f * ps.height);

    // Type 2 has to be caught before the table lookup, because its entry there is -1 and no text
    // id. A type outside 0 to 10 leaves the message as it was.
    if (type == TYPE_GOLD) {
        // The longest 32-bit value, -2147483648, takes 11 characters and the terminator, so 16 is
        // enough.
        char amount[16];
        std::snprintf(amount, sizeof amount, "%d", m_Gold);
        m_Message->setString(amount);
        Grant_Gold();
    } else if (type >= 0 && type < static_cast<int32_t>(sizeof MESSAGE_TEXT / sizeof MESSAGE_TEXT[0])) {
        m_Message->setString(G.Text.Get_Text(MESSAGE_TEXT[type]));
    }
    if (type == TYPE_CLOUD_LOAD) {
        Show_Button(m_Btn_No, true);
        // The pair moves apart from the shared middle: on a panel 400 wide the buttons stand at
        // 100 and 300.
        m_Btn_Yes->setPositionX(0.25f * ps.width);
        m_Btn_No->setPositionX(0.75f * ps.width);
    } else if (type == TYPE_OK_ONLY) {
        Show_Button(m_Btn_Ok, true);
        Show_Button(m_Btn_Yes, false);
    }
}

void Popup_Alarm::Grant_Gold()
{
    if (!m_Gold_Armed)
        return;
    // Disarmed before anything is added, so each Set_Gold pays for one grant at most.
    m_Gold_Armed = false;
    Game_Info& info = G.Info;
    // The amount goes onto the jewel count; the local save and the cloud's "Gold" entry both get
    // this same total.
    const int32_t total = Game_Info::Counter_Add(info.Get_Jewel(), m_Gold);
    info.Set_Jewel(total);
    info.Save(false, true);
    Cloud_Batch batch;
    batch.Add("Save_Count", info.Get_Save_Count());
    batch.Add("Gold", total);
}

void Popup_Alarm::Set_Gold(int32_t gold)
{
    m_Gold = gold;
    m_Gold_Armed = true;
}

// The lobby comes first here when both owners are set, while Parent prefers the options popup.
void Popup_Alarm::Owner_Run(bool run)
{
    if (m_Lobby)
        m_Lobby->Set_Run(run);
    else if (m_Option)
        m_Option->Set_Run(run);
}

void Popup_Alarm::Show(bool show)
{
    if (!m_Panel)
        return;
    m_Dim->setVisible(show);
    m_Panel->setVisible(show);
    Owner_Run(!show);
}

void Popup_Alarm::Set_Visible(bool show)
{
    Show(show);
}

bool Popup_Alarm::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

bool Popup_Alarm::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    // Closes without the follow-up a confirm press would run, so backing out neither loads from
    // the cloud nor turns the page.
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
    // Hiding first lets the owner run again; a second page stops it once more through its own
    // Show.
    Show(false);
    if (m_Type == TYPE_CLOUD_LOAD) {
        // Without an options popup there is no overlay to show, and one that
        // nobody hides would lock the lobby.
        if (m_Option)
            m_Option->Get_Util_Alarm_Connect()->Set_Visible(true);
        Google_Cloud_Load();
    } else if (m_Type == 0 && (m_Next == 1 || m_Next == TYPE_GOLD)) {
        // Storing -1 as the next type ends the chain. With type 0 and next 2, the first press lays
        // out the gold page and grants what is armed; the second finds type 2 and just closes.
        Set_Type(m_Next, -1);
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
