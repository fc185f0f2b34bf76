/*
 * Lists heart requests and gifts for the player to answer, from one message table in G.Info that
 * holds local and host messages alike. On the first online show Set_Visible copies the due local
 * messages to the front of the table and asks the host for its list; Process waits for the answer
 * in G.MSG_List_Result, and Recive_Finish then builds one row per record. A row and its record
 * share one index, which the buttons carry as their tag, so answered rows are hidden rather than
 * removed. Later online shows lay the rows out again through Refresh_List.
 */
#include "social/Popup_Message.h"

#include <cstdio>
#include <cstring>

#include "core/Day_Stamp.h"
#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "lobby/List_Panel.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "social/Popup_Profile.h"

namespace {

const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const eng::Color4B BODY_TEXT(80, 0, 0, 255);

const int TEXT_TITLE = 1;
const int TEXT_CLOSE = 27;
const int TEXT_REPLY = 70;
const int TEXT_ACCEPT = 92;
const int TEXT_GIFT = 131;
const int TEXT_REQUEST = 132;
const int TEXT_NOTICE = 185;
const int TEXT_LOADING = 248;

// The two kinds of message the inbox acts on.
const int32_t TYPE_REQUEST = 2;
const int32_t TYPE_GIFT = 3;
// The kind the host is told to remove once a gift is taken.
const int REMOVE_GIFT = 3;

// The step is the row's height plus the gap, 117.5 + 2.5 = 120, so the three change together.
const float ROW_STEP = 120.f;
const float ROW_HEIGHT = 117.5f;
const float ROW_GAP = 2.5f;
const float ROW_TOP = 180.f;
const int Z_ROW_MENU = 1;

// The list's result words.
const int32_t LIST_ASKED = 1;
const int32_t LIST_IN = 10;
const int32_t LIST_FAILED = -1;

// Build_Row hides the profile button of a message whose parts are all zero.
bool No_Parts(const Msg_Info& m)
{
    for (uint16_t part : m.Parts)
        if (part != 0)
            return false;
    return true;
}

} // namespace

// Must run before the first show: Set_Visible returns at once without the lobby and the rows set
// here. The null panel makes that show build the nodes.
void Popup_Message::Init_Popup_Message(Scene_Main* lobby)
{
    m_Lobby = lobby;
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Panel = nullptr;
    m_Slid_Layer = nullptr;
    m_Touched_Row = -1;
    m_Rows.reset(new Message_List_Slot[SLOTS]);
    m_Row_Count = 0;
}

void Popup_Message::Build()
{
    m_Panel = List_Panel(m_Lobby);
    const eng::Size ps = m_Panel->getContentSize();
    m_Slid_Layer = List_Window(m_Panel);

    m_Font_Title.Init_QN_Font(m_Panel, G.Text.Get_Text(TEXT_TITLE), 36.f);
    m_Font_Title.Set_Position(eng::Vec2(0.5f * ps.width, 1.06f * ps.height));
    m_Slid.Init_QN_SLID(m_Slid_Layer, 1, 0.f);

    m_Menu = List_Close_Button(
        m_Panel, m_Font_Close, [this](eng::Ref* s) { Callback_Close(s); }, &m_Btn_Close);

    const eng::Vec2 centre = At(m_Panel, 0.5f, 0.5f);
    m_Font_Loading.Init_QN_Font(m_Panel, G.Text.Get_Text(TEXT_LOADING), 38.f);
    m_Font_Loading.Set_Position(centre);
    m_Font_Loading.Set_Visible(false);
    m_Font_Notice.Init_QN_Font(m_Panel, G.Text.Get_Text(TEXT_NOTICE), 30.f);
    m_Font_Notice.Set_Position(centre);
    m_Font_Notice.Set_Visible(false);
}

void Popup_Message::Set_Visible(bool show)
{
    // Hiding an inbox that was not built yet does nothing, so the lobby's state is left alone.
    if (!m_Lobby || !m_Rows || (!show && !m_Panel))
        return;
    if (!m_Panel)
        Build();
    m_Menu->setVisible(show);
    m_Panel->setVisible(show);
    m_Lobby->Set_Run(!show);
    m_Lobby->Set_Visible(!show, true);
    m_Font_Loading.Set_Visible(false);
    if (!show)
        return;

    Refresh_Language();
    const bool online = isOnlineJNI();
    // A list already asked for is laid out again from the rows held. Offline only the notice is
    // shown and m_Loaded is not touched, so a later online show still fetches the first list.
    if (m_Loaded && online) {
        Refresh_List();
    } else if (!online) {
        m_Font_Notice.Set_Visible(true);
    } else {
        Take_Local_Messages();
        G.MSG_Skip_Count = 0;
        // Set when the list is asked for, not when it arrives, so closing and reopening during the
        // wait sends no second request.
        m_Loaded = 1;
        m_Font_Loading.Set_Visible(true);
        // Marked before the call, since an answer given during it would otherwise be overwritten.
        G.MSG_List_Result = LIST_ASKED;
        FB_Get_Message_List();
    }

    m_Font_Title.Set_String(G.Text.Get_Text(TEXT_TITLE));
    m_Font_Close.Set_String(G.Text.Get_Text(TEXT_CLOSE));
    m_Font_Title.Set_Visible(false);
    List_Slide_In(m_Panel, m_Menu, m_Btn_Close, [this]() { Callback_Appear_Box(m_Menu); });
}

bool Popup_Message::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

void Popup_Message::Process(float dt)
{
    // An answer that comes while the inbox is hidden is left in G.MSG_List_Result and taken once
    // it is shown again.
    if (!Get_Visible())
        return;
    m_Slid.Process(dt);
    if (G.MSG_List_Result == LIST_IN)
        Recive_Finish();
    // Success and failure both unlock the menu, which Callback_Appear_Box disables while the list
    // is awaited. Back at 0, the word does not build the rows again on the next frame.
    if (G.MSG_List_Result == LIST_IN || G.MSG_List_Result == LIST_FAILED) {
        G.MSG_List_Result = 0;
        m_Menu->setEnabled(true);
    }
}

void Popup_Message::Touch_Down(const eng::Vec2& p)
{
    if (!Get_Visible() || !m_Input)
        return;
    m_Touched_Row = -1;
    m_Slid.Touch_Down(p);
    // The rows lie in the sliding layer, so the touch is converted to its space and the test holds
    // however far the list is scrolled.
    const eng::Vec2 at = m_Slid_Layer->convertToNodeSpace(p);
    for (int r = 0; r < m_Row_Count; ++r) {
        if (m_Rows[r].BG && m_Rows[r].BG->getBoundingBox().containsPoint(at)) {
            m_Touched_Row = r;
            break;
        }
    }
}

void Popup_Message::Touch_Move(const eng::Vec2& p)
{
    if (Get_Visible() && m_Input)
        m_Slid.Touch_Move(p);
}

void Popup_Message::Touch_Up(const eng::Vec2& p)
{
    if (Get_Visible() && m_Input)
        m_Slid.Touch_Up(p);
}

bool Popup_Message::CHK_Back_Key()
{
    if (!Get_Visible() || !m_Btn_Close->isVisible())
        return false;
    Close();
    return true;
}

void Popup_Message::Set_Run(bool run)
{
    // The menu is null before the first show; m_Input is kept regardless and gates the three touch
    // methods.
    if (m_Menu)
        m_Menu->setEnabled(run);
    m_Input = run;
}

void Popup_Message::Take_Local_Messages()
{
    Game_Info& info = G.Info;
    Msg_Info* table = info.Get_MSG();
    int l = 0;
    m_Local_Rows = 0;
    // no table before the player's files are read: nothing to list
    if (!table)
        return;
    if (info.Get_MSG_Mgr_Total(true) >= 1) {
        const int64_t now = Wall_Seconds();
        const Msg_Mgr_Info* local = info.Get_MSG_Mgr();
        for (int k = 0; k < Game_Info::MSG_Mgr_Max && l < MAX_ROWS; ++k) {
            const Msg_Mgr_Info& m = local[k];
            // Time 0 marks an empty record, a time after now one not yet due. With now at 1000, a
            // record at 1000 is listed and one at 1001 waits.
            if (m.Time == 0 || m.Time > now)
                continue;
            // The index moves only for records taken, so skipped ones leave no gap: if records 0
            // and 3 are due, they land in rows 0 and 1.
            Msg_Info& row = table[l++];
            // bounded: a local record need not end its texts
            std::snprintf(row.Name, sizeof(row.Name), "%.*s", static_cast<int>(sizeof(m.Name) - 1), m.Name);
            std::snprintf(row.ID, sizeof(row.ID), "%.*s", static_cast<int>(sizeof(m.ID) - 1), m.ID);
            row.Type = m.Type;
            row.Done = 0;
        }
    }
    // What the last list left behind would pass for the host's rows.
    for (int i = l; i < Game_Info::MSG_Max; ++i)
        table[i] = Msg_Info{};
    m_Local_Rows = l;
    // The host's rows go after the local ones.
    info.Set_MSG_Total(l);
}

int Popup_Message::Host_Rows() const
{
    const Msg_Info* table = G.Info.Get_MSG();
    if (!table)
        return 0;
    int n = 0;
    // Counting ends at the first blank record, with no ID, no name and type 0. With 2 local rows
    // and records filled up to index 6, i stops at 7 and n is 5.
    for (int i = m_Local_Rows; i < Game_Info::MSG_Max; ++i, ++n) {
        const Msg_Info& m = table[i];
        if (m.ID[0] == '\0' && m.Name[0] == '\0' && m.Type == 0)
            break;
    }
    return n;
}

float Popup_Message::List_Height(int rows) const
{
    const float n = static_cast<float>(rows);
    // The rows plus one spare step, less the panel: 10 rows give 25 + 1320 = 1345, so a panel 800
    // high leaves 545. A short list gives a negative value: 2 rows make 365 - 800 = -435.
    return n * ROW_GAP + (n + 1.f) * ROW_STEP - m_Panel->getContentSize().height;
}

void Popup_Message::Recive_Finish()
{
    if (!m_Panel)
        return;
    m_Font_Loading.Set_Visible(false);
    // Without a table the total is 0, which shows the notice instead of rows.
    const int total = G.Info.Get_MSG() ? m_Local_Rows + Host_Rows() : 0;
    // 120 messages are cut to 99, which keeps r inside the 100 slots allocated.
    m_Row_Count = total < MAX_ROWS ? total : MAX_ROWS;
    for (int r = 0; r < m_Row_Count; ++r)
        Build_Row(r);
    m_Slid.Set_Hight_Sliding(List_Height(m_Row_Count));
    m_Font_Notice.Set_Visible(m_Row_Count == 0);
    // The badge counts what the list now shows.
    m_Lobby->Set_Msg_Count(m_Row_Count);
}

void Popup_Message::Build_Row(int r)
{
    Message_List_Slot& row = m_Rows[r];
    Msg_Info& m = G.Info.Get_MSG()[r];
    const eng::Size ps = m_Panel->getContentSize();
    // Row 0 lies 180 below the panel's top and row 2 lies 180 + 240 = 420 below it. Refresh_List
    // places rows by the same formula, so the two must agree.
    const float y = ps.height - ROW_TOP - ROW_STEP * static_cast<float>(r);
    m.Done = 0;
    // A message that is neither a request nor a gift keeps this kind, and Callback_Btn then leaves
    // it alone.
    row.Btn_Kind = Message_List_Slot::KIND_NONE;
    // A row built before (a later list of this lobby) is built again.
    if (row.BG) {
        // The picture, labels and menu go with the background they hang under; the line is removed
        // by its own call.
        row.BG->removeFromParent();
        row.Line->removeFromParent();
    }
    row.Parent = m_Slid_Layer;

    row.BG = List_Row_Background(m_Slid_Layer, m_Panel, y, ROW_HEIGHT, &row.Line);
    const float width = row.BG->getContentSize().width;

    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("bg_photo.png");
    const eng::Vec2 photo(0.6f * frame->getContentSize().width, 0.5f * ROW_HEIGHT);
    frame->setPosition(photo);
    row.BG->addChild(frame);
    row.Picture = eng::Sprite::create();
    row.Picture->setPosition(photo);
    row.BG->addChild(row.Picture);

    row.Font_Name.Init_QN_Font(row.BG, m.Name, 30.f);
    row.Font_Name.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
    row.Font_Name.Set_Position(eng::Vec2(0.2f * width, 82.25f));
    row.Font_Name.Set_Basic_Width(270.f);
    row.Font_Name.Text_Refresh();

    row.Message = eng::Label::createWithSystemFont("", "Arial", 26.f);
    row.Message->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    row.Message->setTextColor(BODY_TEXT);
    row.Message->setPosition(0.2f * width, 35.25f);
    row.BG->addChild(row.Message);

    row.Btn_Main = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Btn(s); });
    row.Btn_Main->setTag(r);
    // 58.75 is half of ROW_HEIGHT, so both buttons sit on the row's middle line.
    row.Btn_Main->setPosition(0.83f * ps.width, 58.75f);
    row.Btn_Profile = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Profile(s); });
    row.Btn_Profile->setTag(r);
    row.Btn_Profile->setPosition(0.69f * ps.width, 58.75f);
    eng::Sprite* profile = eng::Sprite::createWithSpriteFrameName("icon_profile.png");
    profile->setPosition(At(row.Btn_Profile, 0.5f, 0.5f));
    row.Btn_Profile->addChild(profile);
    row.Btn_Profile->setVisible(!No_Parts(m));
    row.Menu = Ex_Menu::create(row.Btn_Main, row.Btn_Profile, nullptr);
    row.Menu->setAnchorPoint(eng::Vec2::ZERO);
    row.Menu->setPosition(eng::Vec2::ZERO);
    row.BG->addChild(row.Menu, Z_ROW_MENU);

    // Without an ID there is no user to ask about, and the picture stays empty. Otherwise the
    // cached picture is tried first, and a request goes out only when that fails.
    if (m.ID[0] != '\0') {
        if (!Picture_Request::Put_Picture(row.Picture, Picture_Request::Cached_Picture(m.ID), true))
            Request_Img(m.ID);
    }

    row.Btn_Icon = eng::Sprite::create();
    row.Btn_Icon->setPosition(At(row.Btn_Main, 0.5f, 0.5f));
    row.Btn_Icon->setScale(0.8f);
    row.Btn_Main->addChild(row.Btn_Icon);
    row.Font_Btn.Init_QN_Font(row.Btn_Main, G.Text.Get_Text(TEXT_ACCEPT), 26.f);
    row.Font_Btn.Set_Position(eng::Vec2(row.Btn_Icon->getPositionX(), 0.1f * row.Btn_Main->getContentSize().height));

    if (m.Type == TYPE_REQUEST) {
        row.Btn_Icon->setSpriteFrame("icon_send_doblecoin.png");
        row.Font_Btn.Set_String(G.Text.Get_Text(TEXT_REPLY));
        row.Message->setString(G.Text.Get_Text(TEXT_REQUEST));
        row.Btn_Kind = Message_List_Slot::KIND_REPLY;
    } else if (m.Type == TYPE_GIFT) {
        row.Btn_Icon->setSpriteFrame("icon_doublecoin.png");
        row.Font_Btn.Set_String(G.Text.Get_Text(TEXT_ACCEPT));
        row.Message->setString(G.Text.Get_Text(TEXT_GIFT));
        row.Btn_Kind = Message_List_Slot::KIND_ACCEPT;
    }
}

void Popup_Message::Refresh_List()
{
    if (!m_Panel)
        return;
    const float height = m_Panel->getContentSize().height;
    const float x = 0.495f * m_Panel->getContentSize().width;
    const Msg_Info* table = G.Info.Get_MSG();
    int hidden = 0;
    int shown = 0;
    for (int r = 0; r < m_Row_Count; ++r) {
        Message_List_Slot& row = m_Rows[r];
        if (!row.BG)
            continue;
        if (table[r].Done) {
            row.BG->setVisible(false);
            row.Menu->setEnabled(false);
            ++hidden;
            continue;
        }
        // Each answered row moves the later ones up a step: if row 1 is done, row 2 has r - hidden
        // = 1 and takes its place. Only the position changes, so tags and table indexes still
        // match.
        row.BG->setPosition(x, height - ROW_TOP - ROW_STEP * static_cast<float>(r - hidden));
        row.BG->setVisible(true);
        row.Menu->setEnabled(true);
        ++shown;
    }
    m_Font_Notice.Set_Visible(shown == 0);
    m_Lobby->Set_Msg_Count(shown);
    m_Slid.Set_Hight_Sliding(List_Height(shown));
}

// Sets again only the texts that depend on the message's type; names stay, and rows of another
// type are left as built.
void Popup_Message::Refresh_Language()
{
    const Msg_Info* table = G.Info.Get_MSG();
    for (int r = 0; r < m_Row_Count; ++r) {
        Message_List_Slot& row = m_Rows[r];
        if (!row.Message)
            continue;
        if (table[r].Type == TYPE_GIFT) {
            row.Font_Btn.Set_String(G.Text.Get_Text(TEXT_ACCEPT));
            row.Message->setString(G.Text.Get_Text(TEXT_GIFT));
        } else if (table[r].Type == TYPE_REQUEST) {
            row.Font_Btn.Set_String(G.Text.Get_Text(TEXT_REPLY));
            row.Message->setString(G.Text.Get_Text(TEXT_REQUEST));
        }
    }
}

Message_List_Slot* Popup_Message::Get_MESSAGE_LIST_SLOT(int i)
{
    if (!m_Rows || i < 0 || i >= m_Row_Count)
        return nullptr;
    return &m_Rows[i];
}

// Callers check Get_Visible first, since the menu and the panel are null until the first show.
void Popup_Message::Close()
{
    m_Menu->setVisible(false);
    m_Panel->setVisible(false);
    m_Lobby->Set_Run(true);
    m_Lobby->Set_Visible(true, true);
    m_Font_Loading.Set_Visible(false);
}

void Popup_Message::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    if (Get_Visible())
        Close();
}

int Popup_Message::Row_Of(eng::Ref* sender) const
{
    auto* button = dynamic_cast<eng::MenuItem*>(sender);
    // A sender that is no menu item gets -1 and fails the range check below like a bad tag.
    const int r = button ? button->getTag() : -1;
    if (r < 0 || r >= m_Row_Count || !m_Rows[r].BG)
        return -1;
    return r;
}

void Popup_Message::Callback_Btn(eng::Ref* sender)
{
    G.Sound_Play(BUTTON_SOUND, false);
    const int r = Row_Of(sender);
    // Offline a press changes nothing, even for a local gift, and the row stays for a later try.
    if (!isOnlineJNI() || r < 0)
        return;
    Message_List_Slot& row = m_Rows[r];
    Msg_Info& m = G.Info.Get_MSG()[r];
    // An answered row is gone; one scrolled out of the window shows nothing to press.
    if (m.Done || !List_In_Window(m_Panel, row.Btn_Main))
        return;
    Game_Info& info = G.Info;
    if (row.Btn_Kind == Message_List_Slot::KIND_REPLY) {
        FB_Get_Friend_Heart_Reply_Request(m.ID);
    } else if (row.Btn_Kind == Message_List_Slot::KIND_ACCEPT) {
        // CHK_MSG picks the side that drops the gift: a local one is cleared from the saved
        // records, another is removed through the host.
        if (info.CHK_MSG(m.ID)) {
            Msg_Mgr_Info* local = info.Get_MSG_Mgr();
            for (int k = 0; k < Game_Info::MSG_Mgr_Max; ++k) {
                if (std::strncmp(local[k].ID, m.ID, sizeof(local[k].ID)) == 0) {
                    // The zeroed record has Time 0, which Take_Local_Messages skips. The loop ends
                    // at the first match, so one press clears one record.
                    std::memset(&local[k], 0, sizeof(local[k]));
                    break;
                }
            }
            info.Save_MSG_Mgr();
        } else {
            FB_Get_Friend_Heart_Msg_Remove(m.ID, REMOVE_GIFT);
        }
        // At the maximum the gift is used up all the same.
        if (info.Get_Heart() < G.Edit.Heart_Max) {
            info.Increase_Heart();
            m_Lobby->Set_Heart(info.Get_Heart());
        }
    } else {
        // Leaves before Done is set, so a message of another kind stays listed.
        return;
    }
    // Must come before Refresh_List, which hides rows by this flag.
    m.Done = 1;
    Refresh_List();
}

void Popup_Message::Callback_Profile(eng::Ref* sender)
{
    G.Sound_Play(BUTTON_SOUND, false);
    const int r = Row_Of(sender);
    if (r < 0 || !Get_Visible())
        return;
    // Closing first hands the interface back to the lobby before the card opens. The card is given
    // the inbox and the row's index, not the row itself.
    Close();
    Popup_Profile* card = m_Lobby->Get_Popup_Profile();
    card->Set_Visible(true);
    card->Set_Message(this, r);
}

void Popup_Message::Callback_Appear_Box(eng::Node*)
{
    if (!m_Panel)
        return;
    m_Font_Title.Set_Visible(true);
    List_Appear(m_Menu, m_Btn_Close);
    // The close button waits for the host's list.
    if (G.MSG_List_Result == LIST_ASKED)
        m_Menu->setEnabled(false);
}

void Popup_Message::Request_Img(const char* user_id)
{
    m_Picture_Request.Request(user_id, nullptr, [this](eng::HttpClient* client, eng::HttpResponse* response) {
        onHttpRequestCompleted(client, response);
    });
}

void Popup_Message::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response)
{
    m_Picture_Request.Completed(
        response, [this]() { return Get_Visible(); },
        [this](const std::string& id, eng::Texture2D* texture) {
            // Rows are matched by ID when the picture arrives, so several messages from one sender
            // all get it, and a row rebuilt in the meantime gets it on its new sprite.
            const Msg_Info* table = G.Info.Get_MSG();
            for (int r = 0; r < m_Row_Count; ++r)
                if (m_Rows[r].Picture && id == table[r].ID)
                    Picture_Request::Put_Picture(m_Rows[r].Picture, texture, true);
        });
}
