/*
 * Shows a scrolling list of languages and applies the pressed one at once. Build makes a row for
 * each entry of the order table and ticks the current language; each show scrolls to that
 * language's row and slides the panel in. A press is turned from a button tag into a row and then,
 * through m_Row_Language, into a language id, which is saved and handed to the text tables. Rows
 * and ids are different numbers: the node arrays go by row, the texts and the options by id.
 */
#include "lobby/Popup_Language.h"

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/List_Panel.h"
#include "lobby/Popup_Option.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"

namespace {

const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const char* const CHECK_ON = "icon_checkbox_on.png";
const char* const CHECK_OFF = "icon_checkbox_off.png";
// Texts 9-22 name the fourteen languages.
const int NAME_TEXT = 9;

// English first, then the languages of the game's largest audiences.
const int32_t LANGUAGES[Popup_Language::ROWS] = {13, 1, 0, 12, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10};

} // namespace

void Popup_Language::Init_Popup_Language(Popup_Option* option)
{
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Option = option;
    m_Panel = nullptr;
    for (int i = 0; i < ROWS; ++i)
        m_Row_Language[i] = LANGUAGES[i];
}

// Finds the row by searching the order table: id 12 gives row 3, id 0 gives row 2.
int Popup_Language::Row_Of(int language) const
{
    for (int i = 0; i < ROWS; ++i)
        if (m_Row_Language[i] == language)
            return i;
    // Reached only by an id the table lacks. The result is kept within 0 and ROWS - 1, because the
    // caller uses it as an index into m_Row_BG.
    if (language < 0)
        return 0;
    return language < ROWS ? language : ROWS - 1;
}

void Popup_Language::Build()
{
    m_Panel = List_Panel(m_Option->Get_Lobby());
    const eng::Size ps = m_Panel->getContentSize();
    m_Slid_Layer = List_Window(m_Panel);

    const int current = G.Option.Get_Language();
    // Names are read by id, not by row: id 13 takes text 22, although it stands in the first row.
    m_Font_Title.Init_QN_Font(m_Panel, G.Text.Get_Text(current + NAME_TEXT), 36.f);
    m_Font_Title.Set_Position(eng::Vec2(0.5f * ps.width, 1.06f * ps.height));

    for (int i = 0; i < ROWS; ++i) {
        // Callback_Btn reads the row back from this button's tag, so the tag has to be the row
        // index.
        m_Btn_Row[i] = List_Row(
            m_Slid_Layer, m_Panel, i, m_Font_Row[i], G.Text.Get_Text(m_Row_Language[i] + NAME_TEXT),
            [this](eng::Ref* s) { Callback_Btn(s); }, &m_Row_BG[i]);
        m_Row_Check[i] = eng::Sprite::createWithSpriteFrameName(CHECK_OFF);
        const eng::Size bs = m_Btn_Row[i]->getContentSize();
        m_Row_Check[i]->setPosition(0.5f * bs.width, 0.5f * bs.height);
        m_Btn_Row[i]->addChild(m_Row_Check[i]);
    }
    // An id no row holds marks the first row.
    int checked = 0;
    for (int i = 0; i < ROWS; ++i)
        if (m_Row_Language[i] == current) {
            checked = i;
            break;
        }
    Check_Row(checked);

    m_Slid.Init_QN_SLID(m_Slid_Layer, 1, LIST_HEIGHT - ps.height);
    m_Menu = List_Close_Button(
        m_Panel, m_Font_Close, [this](eng::Ref* s) { Callback_Close(s); }, &m_Btn_Close);
}

void Popup_Language::Set_Visible(bool show)
{
    // A hide before the first build returns here too, so it does not disturb the options.
    if (!m_Option || !m_Option->Get_Lobby() || (!show && !m_Panel))
        return;
    if (!m_Panel)
        Build();
    m_Menu->setVisible(show);
    m_Panel->setVisible(show);
    m_Option->Set_Hide(show);
    if (!show)
        return;
    // The current language towards the middle of the window.
    const int row = Row_Of(G.Option.Get_Language());
    // The offset that brings the row to half the panel's height: in a panel 1000 high, a row at
    // 900 needs -400 and a row at 300 needs 200.
    m_Slid.Set_Pos_Y(0.5f * m_Panel->getContentSize().height - m_Row_BG[row]->getPositionY());
    // The title stays hidden during the slide; Callback_Appear_Box brings it back at the end.
    m_Font_Title.Set_Visible(false);
    List_Slide_In(m_Panel, m_Menu, m_Btn_Close, [this]() { Callback_Appear_Box(m_Menu); });
}

bool Popup_Language::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

void Popup_Language::Touch_Down(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slid.Touch_Down(p);
}

void Popup_Language::Touch_Move(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slid.Touch_Move(p);
}

void Popup_Language::Touch_Up(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slid.Touch_Up(p);
}

void Popup_Language::Process(float dt)
{
    if (m_Panel)
        m_Slid.Process(dt);
}

bool Popup_Language::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    m_Menu->setVisible(false);
    m_Panel->setVisible(false);
    // No null check is needed here: a visible panel means Build ran, and Set_Visible lets it run
    // only with an options popup.
    m_Option->Set_Hide(false);
    return true;
}

void Popup_Language::Callback_Btn(eng::Ref* sender)
{
    auto* button = dynamic_cast<eng::MenuItem*>(sender);
    // A sender that is no menu item becomes row -1, which the range check below turns away before
    // any array is read.
    const int row = button ? button->getTag() : -1;
    // A row scrolled out of the window shows nothing to press.
    if (!m_Panel || row < 0 || row >= ROWS || !List_In_Window(m_Panel, m_Btn_Row[row]))
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    const int32_t language = m_Row_Language[row];
    G.Option.Set_Language(language);
    G.Option.Save();
    // Both text tables are switched before any label is refilled; done later, the title, the close
    // button and the options would read the old language again.
    G.Text.Set_Country(static_cast<unsigned char>(language));
    G.Avatar_Text.Set_Country(static_cast<unsigned char>(language));
    // The rows keep the names they were built with.
    m_Font_Title.Set_String(G.Text.Get_Text(language + NAME_TEXT));
    m_Font_Close.Set_String(G.Text.Get_Text(27));
    m_Option->Refresh_Language();
    Check_Row(row);
}

void Popup_Language::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    CHK_Back_Key();
}

void Popup_Language::Callback_Appear_Box(eng::Node*)
{
    if (!m_Panel)
        return;
    m_Font_Title.Set_Visible(true);
    List_Appear(m_Menu, m_Btn_Close);
}

void Popup_Language::Check_Row(int row)
{
    // Going over all the rows clears the old tick without having to remember where it was. A row
    // outside the range would leave none ticked.
    for (int i = 0; i < ROWS; ++i)
        m_Row_Check[i]->setSpriteFrame(i == row ? CHECK_ON : CHECK_OFF);
}
