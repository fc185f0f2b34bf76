/*
 * Lists the stories and starts the one picked. Build makes the rows once with empty labels, and
 * each show sets label and button from Unlocked, so progress made since the last show counts.
 * Opening the list hides the options popup through Set_Hide, and closing it brings that popup
 * back. A pick sets the story words in G, pauses the music and changes the scene; if the change
 * fails, each of these steps is undone.
 */
#include "lobby/Popup_Movie.h"

#include "core/Game_Info.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/List_Panel.h"
#include "lobby/Popup_Option.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "story/SceneStory.h"

namespace {

const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
// A locked row's label.
const char* const LOCKED = "???";

struct Story_Row
{
    // Goes into G.Story_Index. It is not the row number: row 1 holds story 10 and row 2 holds
    // story 1.
    int32_t Story;
    int Text;
    // The stage from which it unlocks; -1: the hidden area's, from the settings.
    int From;
};

// The opening, the hidden area, then the chapters' stories in order.
const Story_Row STORIES[Popup_Movie::ROWS] = {
    {0, 492, 0}, {10, 493, -1}, {1, 494, 100}, {2, 495, 200}, {3, 496, 300}, {4, 353, 400}, {5, 356, 500},
};

} // namespace

// Rows outside 0 to 6 are refused before the table is read, so a caller may pass a raw tag. At
// selected stage 250 the rows from 100 and 200 are open and the one from 300 is locked.
bool Popup_Movie::Unlocked(int row)
{
    if (row < 0 || row >= ROWS)
        return false;
    const int from = STORIES[row].From < 0 ? G.Edit.Open_Hidden_Area : STORIES[row].From;
    return G.Info.Get_Stage_Select() >= from;
}

void Popup_Movie::Init_Popup_Movie(Popup_Option* option)
{
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Option = option;
    m_Panel = nullptr;
}

void Popup_Movie::Build()
{
    m_Panel = List_Panel(m_Option->Get_Lobby());
    m_Slid_Layer = List_Window(m_Panel);
    for (int i = 0; i < ROWS; ++i) {
        m_Btn_Row[i] = List_Row(
            m_Slid_Layer, m_Panel, i, m_Font_Row[i], "", [this](eng::Ref* s) { Callback_Btn(s); }, &m_Row_BG[i]);
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("icon_movie_play.png");
        const eng::Size bs = m_Btn_Row[i]->getContentSize();
        icon->setPosition(0.5f * bs.width, 0.525f * bs.height);
        m_Btn_Row[i]->addChild(icon);
    }
    // Seven rows fit the window: the list stands still.
    m_Slid.Init_QN_SLID(m_Slid_Layer, 1, 0.f);
    m_Menu = List_Close_Button(
        m_Panel, m_Font_Close, [this](eng::Ref* s) { Callback_Close(s); }, &m_Btn_Close);
}

void Popup_Movie::Set_Visible(bool show)
{
    // The lobby is needed as well as the owner, because Build puts the panel on it. A hide before
    // the first show does nothing.
    if (!m_Option || !m_Option->Get_Lobby() || (!show && !m_Panel))
        return;
    if (!m_Panel)
        Build();
    m_Menu->setVisible(show);
    m_Panel->setVisible(show);
    // The options popup takes the opposite state: away while the list stands, sliding back in when
    // it closes.
    m_Option->Set_Hide(show);
    if (!show)
        return;
    List_Slide_In(m_Panel, m_Menu, m_Btn_Close, [this]() { Callback_Appear_Box(m_Menu); });
    // The rows follow the stage selected now.
    for (int i = 0; i < ROWS; ++i) {
        const bool open = Unlocked(i);
        m_Font_Row[i].Set_String(open ? G.Text.Get_Text(STORIES[i].Text) : LOCKED);
        m_Btn_Row[i]->setVisible(open);
    }
}

bool Popup_Movie::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

// Takes the same steps as Set_Visible(false). The built panel stays for the next show.
bool Popup_Movie::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    m_Menu->setVisible(false);
    m_Panel->setVisible(false);
    m_Option->Set_Hide(false);
    return true;
}

void Popup_Movie::Touch_Down(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slid.Touch_Down(p);
}

void Popup_Movie::Touch_Move(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slid.Touch_Move(p);
}

void Popup_Movie::Touch_Up(const eng::Vec2& p)
{
    if (Get_Visible())
        m_Slid.Touch_Up(p);
}

void Popup_Movie::Process(float dt)
{
    // Build sets up the scroller, so it may run only once the panel exists.
    if (m_Panel)
        m_Slid.Process(dt);
}

void Popup_Movie::Callback_Btn(eng::Ref* sender)
{
    // The tag is the row. A sender that is no menu item gives -1, which Unlocked refuses; that
    // test must stay ahead of m_Btn_Row[row], since it also guards the index.
    auto* button = dynamic_cast<eng::MenuItem*>(sender);
    const int row = button ? button->getTag() : -1;
    // A locked row has no button to press.
    if (!Get_Visible() || !Unlocked(row) || !m_Btn_Row[row]->isVisible())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    // Kept for the way back if the scene change fails. Index and replay mark are both set before
    // SceneStory is created, so they are ready whenever it reads them.
    const int32_t before = G.Story_Index;
    G.Story_Index = STORIES[row].Story;
    G.Music_Pause();
    // No second row can be pressed while the scene changes.
    m_Menu->setEnabled(false);
    G.Story_Replay = 1;
    if (Scene_Replace(new SceneStory()))
        return;
    // The story player could not be built: the lobby stays, and so does the list.
    G.Story_Replay = 0;
    G.Story_Index = before;
    G.Music_Resume();
    m_Menu->setEnabled(true);
}

void Popup_Movie::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    CHK_Back_Key();
}

void Popup_Movie::Callback_Appear_Box(eng::Node*)
{
    if (m_Panel)
        List_Appear(m_Menu, m_Btn_Close);
}
