/*
 * Asks for the player's age on a keypad laid over the owning scene and passes the number to the
 * game info. Init only hangs an empty layer on the owner; the first show builds the widgets and
 * later shows reuse them. Key presses edit one digit string, which the display shows and OK
 * parses. OK stores and saves the age, moves the owner on and hides the quiz, while the close
 * button replaces the scene.
 */
#include "story/Popup_Age_Quiz.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/Game_Info.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "story/Scene_Exit.h"
#include "story/Scene_GDPR.h"

namespace {

const int Z_QUIZ = 100000;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const eng::Color4B MESSAGE_COLOUR(80, 0, 0, 255);
const float KEY_STEP = 106.f;
// Keeps the typed age at 999 or less.
const size_t MAX_DIGITS = 3;

// Keys 0-8 are the digits 1-9, key 9 is hidden, key 10 is 0, key 11 clears.
int Key_Tag(int key)
{
    if (key < 9)
        return key + 1;
    // The hidden key still takes the bottom left cell, which puts 0 in the middle of the last row
    // and the clear key at its right.
    if (key == 9)
        return Popup_Age_Quiz::TAG_NONE;
    if (key == 10)
        return 0;
    return Popup_Age_Quiz::TAG_CLEAR;
}

struct Quiz_Texts
{
    const char* message;
    const char* ok;
};

// Matches the whole string, so anything but exactly "ko" or "ja" gets the English texts. The
// argument must not be null, since strcmp reads it.
Quiz_Texts Texts_For(const char* device_language)
{
    if (std::strcmp(device_language, "ko") == 0)
        return {"광고 게시 정책 이유로\n나이를 입력해 주세요", "확인"};
    if (std::strcmp(device_language, "ja") == 0)
        return {"動画広告規定により\nあなたの年齢をご入力ください", "確認"};
    return {"For ad posting policy\nPlease enter your age", "OK"};
}

} // namespace

// A repeated call clears the digits and changes the owner, but the layer stays on the node it was
// first added to. With a null owner and no layer yet, Set_Visible then does nothing.
void Popup_Age_Quiz::Init_Popup_Age_Quiz(Scene_GDPR* owner)
{
    m_Owner = owner;
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Num.clear();
    m_Font_Num.Set_String("");
    if (m_Popup_Layer || !owner)
        return;
    m_Popup_Layer = eng::Layer::create();
    owner->addChild(m_Popup_Layer, Z_QUIZ);
}

// Needs the layer from Init. Set_Visible calls it only while m_Panel is null, so the widgets are
// made once.
void Popup_Age_Quiz::Build()
{
    const eng::Vec2 centre = G.Win_Center;
    m_BG = eng::Sprite::create("bg_livingroom.jpg", eng::Rect(0.f, 0.f, 679.f, 1020.f));
    m_BG->setScale(G.BG_Scale);
    m_BG->setPosition(centre);
    m_Popup_Layer->addChild(m_BG);

    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    m_Panel->setPosition(centre);
    m_Popup_Layer->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();
    const float w = ps.width;
    const float h = ps.height;

    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("icon_item_01_01.png");
    icon->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    icon->setScale(1.5f);
    icon->setPosition(0.465f * w, 0.95f * h);
    m_Panel->addChild(icon);

    const Quiz_Texts texts = Texts_For(G.Device_Language);
    m_Message =
        eng::Label::createWithSystemFont(texts.message, "Arial", 36.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    m_Message->setTextColor(MESSAGE_COLOUR);
    m_Message->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_Message->setPosition(0.5f * w, 0.86f * h);
    m_Panel->addChild(m_Message);

    eng::Sprite* rule = eng::Sprite::createWithSpriteFrameName("popup_large_line.png");
    rule->setPosition(0.5f * w, 0.78f * h);
    m_Panel->addChild(rule);

    eng::Sprite* display = eng::Sprite::createWithSpriteFrameName("pendant_gold.png");
    display->setPosition(0.5f * w, 0.7f * h);
    m_Panel->addChild(display);
    m_Font_Num.Init_QN_Font(display, "", 40.f);
    m_Font_Num.Set_Position(At(display, 0.5f, 0.5f));

    std::vector<eng::MenuItem*> items;
    for (int i = 0; i < KEY_COUNT; ++i) {
        eng::MenuItemSprite* key = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Num(s); });
        const int tag = Key_Tag(i);
        key->setTag(tag);
        // Three columns centred on the panel, rows going down. Key 4 (digit 5) is column 1, row 1:
        // x = 0.5w, y = 0.57h - 106. Key 11 is column 2, row 3: x = 0.5w + 106, y = 0.57h - 318.
        key->setPosition(0.5f * w - KEY_STEP + static_cast<float>(i % 3) * KEY_STEP,
                         0.57f * h - static_cast<float>(i / 3) * KEY_STEP);
        items.push_back(key);
        m_Keys[i] = key;
        if (tag == TAG_NONE) {
            key->setVisible(false);
            key->setEnabled(false);
        } else if (tag == TAG_CLEAR) {
            eng::Sprite* face = eng::Sprite::createWithSpriteFrameName("icon_close.png");
            face->setPosition(At(key, 0.5f, 0.5f));
            key->addChild(face);
        } else {
            m_Font_Key[i].Init_QN_Font(key, Number_Text(tag).c_str(), 36.f);
            m_Font_Key[i].Set_Position(At(key, 0.5f, 0.5f));
        }
    }

    m_Btn_Ok = Picture_Button("btn_long_green.png", [this](eng::Ref* s) { Callback_Ok(s); });
    // The negative y puts OK below the panel's lower edge, clear of the keypad.
    m_Btn_Ok->setPosition(0.5f * w, -0.7f * m_Btn_Ok->getContentSize().height);
    m_Font_Ok.Init_QN_Font(m_Btn_Ok, texts.ok, 40.f);
    m_Font_Ok.Set_Position(At(m_Btn_Ok, 0.5f, 0.525f));
    items.push_back(m_Btn_Ok);

    m_Btn_Quit =
        File_Button("btn_x.png", "btn_x.png", eng::Size(71.f, 71.f), [this](eng::Ref* s) { Callback_Quit(s); });
    // Anchored at its top right corner, so 45 and 57 are the gaps from that corner to the panel's
    // edges.
    m_Btn_Quit->setAnchorPoint(eng::Vec2(1.f, 1.f));
    m_Btn_Quit->setPosition(w - 45.f, h - 57.f);
    items.push_back(m_Btn_Quit);

    m_Menu = Ex_Menu::createWithArray(items);
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu);
}

// Hiding before the first show builds nothing. The digits outlast a hide; only Init and the clear
// key empty them.
void Popup_Age_Quiz::Set_Visible(bool show)
{
    if (!m_Popup_Layer)
        return;
    if (show && !m_Panel)
        Build();
    // Build makes the display blank, so the kept digits are put back on each show.
    if (show)
        m_Font_Num.Set_String(m_Num.c_str());
    Show_Node(m_BG, show);
    m_Popup_Layer->setVisible(show);
}

// False until the first show, as m_BG is still null then; once it is set, the layer exists too.
bool Popup_Age_Quiz::Get_Visible()
{
    return m_BG && m_BG->isVisible() && m_Popup_Layer->isVisible();
}

// The sender must be a node tagged by Key_Tag, as the cast is unchecked. Pressing 0, 1, 0, 5, 7
// gives "105": the first 0 and the fourth digit are dropped.
void Popup_Age_Quiz::Callback_Num(eng::Ref* sender)
{
    const int tag = static_cast<eng::Node*>(sender)->getTag();
    if (tag == TAG_CLEAR) {
        m_Num.clear();
    } else if (tag >= 0 && tag <= 9) {
        // no leading zero, at most three digits
        if ((!m_Num.empty() || tag != 0) && m_Num.size() < MAX_DIGITS)
            m_Num += static_cast<char>('0' + tag);
    }
    m_Font_Num.Set_String(m_Num.c_str());
    G.Sound_Play(BUTTON_SOUND, false);
}

void Popup_Age_Quiz::Callback_Ok(eng::Ref*)
{
    // hidden once an age was given: a second press is late
    if (!Get_Visible())
        return;
    // Played before the empty check, so OK without digits clicks but leaves the quiz open.
    G.Sound_Play(BUTTON_SOUND, false);
    if (m_Num.empty())
        return;
    // The string holds one to three digits with no leading zero, so atoi yields 1 to 999 and
    // cannot overflow.
    G.Info.Set_Age(std::atoi(m_Num.c_str()));
    G.Info.Save_Age();
    // Takes the age back from the game info, not from the typed string, so both agree on the
    // stored value.
    Age(G.Info.Get_Age());
    if (m_Owner)
        m_Owner->Set_State(Scene_GDPR::STATE_KNOWN);
    // From here Get_Visible is false, which is what turns away a late second press.
    Set_Visible(false);
}

void Popup_Age_Quiz::Callback_Quit(eng::Ref*)
{
    if (m_Quit != 0)
        return;
    // Set before the switch and not reset here, so repeated presses start only one scene change.
    m_Quit = 1;
    G.Sound_Play(BUTTON_SOUND, false);
    Scene_Replace(new Scene_Exit());
}
