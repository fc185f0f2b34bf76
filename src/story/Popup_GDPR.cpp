/*
 * Shows a consent notice over the owning scene and starts that scene once the box is ticked and OK
 * is pressed. Init hangs an empty layer on the owner, and the first show fills it. The tick
 * sprite's visibility is the only record of the choice: the check box button flips it and sets OK
 * to match, and OK reads it again before acting. An accepted press hides the popup, sets the
 * global consent value, starts the owner and then writes the value to a file.
 */
#include "story/Popup_GDPR.h"

#include <algorithm>
#include <vector>

#include "core/Globals.h"
#include "core/Save_Bytes.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "story/Scene_GDPR.h"

namespace {

const int Z_POPUP = 100000;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const int SCHEME_PLAIN = 0;
const int SCHEME_GRAY = 7;
// The same value goes into g_Ready_GDPR and into the file.
const int32_t CONSENT_GIVEN = 2;

const char* const CONSENT_TEXT = "I hereby consent to Marlowick'\n"
                                 "disclosure of the advertising ID of my device\n"
                                 "to advertising network companies\n"
                                 "for the purpose of serving targeted\n"
                                 "advertisements in the game based on my\n"
                                 "personal preferences.";
// Ends in mid-sentence on purpose: the link text completes it, so the two must be changed
// together.
const char* const NOTE_TEXT = "By checking the box above, I understand that I can\n"
                              "find more information on Marlowick's processing of my\n"
                              "personal data and the identity of the advertising network\n"
                              "companies in ";
const char* const LINK_TEXT = "'Marlowick' privacy policy";

eng::Sprite* Picture(const char* file, float w, float h)
{
    return eng::Sprite::create(file, eng::Rect(0.f, 0.f, w, h));
}

// The scale draws the 510 by 110 picture at 459 by 77. Labels and pictures added to the button are
// placed in its unscaled size and shrink with it.
eng::MenuItemSprite* Wide_Button(const eng::MenuItem::Callback& callback)
{
    eng::MenuItemSprite* b = File_Button("btn.png", "btn_dis.png", eng::Size(510.f, 110.f), callback);
    b->setScale(0.9f, 0.7f);
    return b;
}

eng::Label* Black_Label(const char* text, float size)
{
    eng::Label* l = eng::Label::createWithSystemFont(text, "Arial", size, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    l->setTextColor(eng::Color4B(0, 0, 0, 255));
    return l;
}

} // namespace

// A later call only changes the owner; the layer is made once and stays where it was first added.
void Popup_GDPR::Init_Popup_GDPR(Scene_GDPR* owner)
{
    m_Owner = owner;
    if (m_Popup_Layer || !owner)
        return;
    m_Popup_Layer = eng::Layer::create();
    owner->addChild(m_Popup_Layer, Z_POPUP);
}

// Needs the layer from Init, and runs once because Set_Visible checks m_Panel first.
void Popup_GDPR::Build()
{
    m_Panel = Picture("popup.png", 512.f, 512.f);
    m_Panel->setPosition(G.Win_Center);
    m_Popup_Layer->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();
    const float w = ps.width;
    const float h = ps.height;

    // The panel's own picture again, a tenth larger and centred on it. It is added before the text
    // and buttons so that they draw over it.
    eng::Sprite* frame = Picture("popup.png", 512.f, 512.f);
    frame->setScale(1.1f);
    frame->setPosition(At(m_Panel, 0.5f, 0.5f));
    m_Panel->addChild(frame);

    eng::Label* text = Black_Label(CONSENT_TEXT, 20.f);
    text->setPosition(0.5f * w, 0.8f * h);
    m_Panel->addChild(text);

    m_Btn_Accept = Wide_Button([this](eng::Ref* s) { Callback_Accept(s); });
    m_Btn_Accept->setPosition(0.5f * w, 0.53f * h);
    m_Font_Accept.Init_QN_Font(m_Btn_Accept, "Accept", 40.f);
    m_Font_Accept.Set_Position(At(m_Btn_Accept, 0.5f, 0.525f));
    eng::Sprite* box = Picture("checkbox.png", 90.f, 90.f);
    box->setPosition(1.5f * box->getContentSize().width, 0.5f * m_Btn_Accept->getContentSize().height);
    m_Btn_Accept->addChild(box);
    m_Check = Picture("icon_check.png", 90.f, 90.f);
    m_Check->setPosition(At(box, 0.5f, 0.5f));
    // Starts unticked, in step with OK, which starts gray and disabled below. Change one and the
    // other must follow.
    m_Check->setVisible(false);
    box->addChild(m_Check);

    m_Btn_Ok = Wide_Button([this](eng::Ref* s) { Callback_Ok(s); });
    m_Btn_Ok->setPosition(0.5f * w, 0.35f * h);
    m_Font_Ok.Init_QN_Font(m_Btn_Ok, "OK", 40.f);
    m_Font_Ok.Set_Position(At(m_Btn_Ok, 0.5f, 0.525f));
    m_Font_Ok.Set_Color(SCHEME_GRAY);
    m_Btn_Ok->setEnabled(false);

    eng::Label* note = Black_Label(NOTE_TEXT, 18.f);
    note->setPosition(0.5f * w, 0.16f * h);
    m_Panel->addChild(note);

    eng::Label* link_text = eng::Label::createWithSystemFont(LINK_TEXT, "Arial", 18.f);
    link_text->setTextColor(eng::Color4B(0, 0, 255, 255));
    link_text->enableUnderline();
    m_Link = eng::MenuItemLabel::create(link_text, [this](eng::Ref* s) { Callback_Address(s); });
    // The link goes on from the note's last line: under it, where the note's
    // lines reach lower than its place leaves room for.
    const float note_bottom = note->getPositionY() - 0.5f * note->getContentSize().height;
    // The lower of two places wins. With h = 512 the fixed one is 56.32 and the note's centre is
    // 81.92. A note 80 high ends at 41.92, so a link 20 high goes to 31.92; a note 20 high ends at
    // 71.92, and the link stays at 56.32.
    const float link_y = std::min(0.11f * h, note_bottom - 0.5f * m_Link->getContentSize().height);
    m_Link->setPosition(0.49f * w, link_y);

    m_Menu = Ex_Menu::createWithArray(std::vector<eng::MenuItem*>{m_Btn_Accept, m_Btn_Ok, m_Link});
    // The menu sits at the panel's origin, so the item positions worked out from the panel's size
    // hold unchanged.
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu);
}

// Does nothing before Init has made the layer. A tick outlasts a hide, since the widgets are kept
// and not reset here.
void Popup_GDPR::Set_Visible(bool show)
{
    if (!m_Popup_Layer)
        return;
    if (show && !m_Panel)
        Build();
    Show_Node(m_Panel, show);
    m_Popup_Layer->setVisible(show);
}

// The panel is null until the first show, so a layer that was only hung counts as hidden.
bool Popup_GDPR::Get_Visible()
{
    return m_Panel && m_Panel->isVisible() && m_Popup_Layer->isVisible();
}

void Popup_GDPR::Callback_Accept(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    // The new state is the opposite of what shows now: a hidden tick gives true, which shows it,
    // enables OK and gives its text the plain scheme.
    const bool ticked = !m_Check->isVisible();
    m_Check->setVisible(ticked);
    m_Btn_Ok->setEnabled(ticked);
    m_Font_Ok.Set_Color(ticked ? SCHEME_PLAIN : SCHEME_GRAY);
}

// Checks the tick itself as well as relying on the disabled button, so a direct call without
// consent does nothing.
void Popup_GDPR::Callback_Ok(eng::Ref*)
{
    // hidden by the first press: a second one is late
    if (!Get_Visible() || !m_Check->isVisible())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    // Hidden before the owner starts, so a press arriving after this fails the check above.
    Set_Visible(false);
    // Set ahead of Start, so the owner already runs with the consent in place.
    g_Ready_GDPR = CONSENT_GIVEN;
    if (m_Owner)
        m_Owner->Start();
    // one int32, never read back: the consent at start comes from the host
    Byte_Writer w;
    w.Put_I32(CONSENT_GIVEN);
    Write_Save_File(g_Get_File_Path("Gdpr.txt"), w.Bytes());
}

// Leaves the popup and the tick as they are, so the player can read the policy and then still
// decide.
void Popup_GDPR::Callback_Address(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Call_Term_Home();
}
