// The heart-message inbox on the real lobby, its list delivered by a scripted
// host through the real entry points: the due local messages first, then the
// host's; replies and gifts, the hearts they give and what is saved; the list
// that comes late or fails; offline.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Message_Host.h"
#include "Social_Test.h"
#include "core/Day_Stamp.h"
#include "core/Game_Info.h"
#include "core/host/JNI_Entries.h"
#include "core/ui/Ex_Menu.h"
#include "platform/host/HostEntries.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
const char* const SOUND_SLIDE = "SOUND_SLIDE_POPUP.wav";
// JNI signature of a reply: one string, seven ints, no result. The scripted answer is registered
// under name and signature together, so this must change along with the call it answers.
const char* const CARD_SIG = "(Ljava/lang/String;IIIIIII)V";

// A test fills the local slots and Host_List, then opens the inbox from the lobby's button. The
// popup asks the host, whose scripted answer sends the list back through the real host entries,
// and a later frame builds the rows from it. Row r and record r of G.Info.Get_MSG() belong
// together for as long as the rows stand, so tests press a row and read the result from its
// record, the hearts, the saves and the host calls.
class Social_Message : public Social_Lobby
{
protected:
    void SetUp() override
    {
        // Comes first: the Host and Pictures used below are the base fixture's.
        Social_Lobby::SetUp();
        // the player's files read, as the boot reads them: the message table with them
        G.Info.Load();
        Define_Host_Entries();
        // The entries are one shared instance, so calls left waiting by an earlier test are
        // dropped before the director starts to deliver them.
        eng::HostEntries::instance().clearQueue();
        eng::HostEntries::attachToDirector();
        // The 900 of the panel's height comes back in the row position and the scroll limit
        // expected below; change them together.
        Pictures.Add("popup_large.png", eng::Size(640, 900));
        Pictures.Add("popup_large_line.png", eng::Size(600, 4));
        Pictures.Add("bg_photo.png", eng::Size(100, 100));
        Pictures.Add("btn_long_green.png", eng::Size(300, 100));
        Pictures.Add("icon_send_doblecoin.png", eng::Size(60, 60));
        Pictures.Add("icon_doublecoin.png", eng::Size(60, 60));
        Pictures.Add("icon_profile.png", eng::Size(50, 50));
        // The tests count on five: "MAX" is the label at 5 hearts, and 4 is the last count that
        // still takes a gift without being full.
        G.Edit.Heart_Max = 5;
        // Reads the members when it is called, so a test may set Host_List, List_Word and
        // Answer_List up to the opening. The answer is fired from inside the request itself; with
        // Answer_List false the request stays open and the test fires the list when it likes.
        Host->answer("fbaseMsgGetList", "()V", [this](const eng::HostArgs&) {
            ++List_Asked;
            if (Answer_List)
                Fire_Message_List(*Host, Host_List, List_Word);
            return eng::HostValue();
        });
        Host->answer("fbaseMsgRemove", "(Ljava/lang/String;I)V", eng::HostValue());
        Host->answer("fbaseMsgReplyRequest", CARD_SIG, eng::HostValue());
    }

    void TearDown() override
    {
        // Done before the base tears down, so that no waiting call reaches a lobby that is gone.
        eng::HostEntries::instance().clearQueue();
        Social_Lobby::TearDown();
    }

    // Local slot k: a heart gift from id, due after seconds (0 or less: due).
    static void Local(int k, const char* id, const char* name, int64_t after)
    {
        Msg_Mgr_Info& m = G.Info.Get_MSG_Mgr()[k];
        // Wiped first, so nothing of an earlier message stays in fields not set here. A slot with
        // Time 0 is an empty one, which is how an accepted gift leaves it.
        m = Msg_Mgr_Info{};
        std::snprintf(m.ID, sizeof(m.ID), "%s", id);
        std::snprintf(m.Name, sizeof(m.Name), "%s", name);
        // 3 is a gift and 2 a request; the same numbers are used in Host_List.
        m.Type = 3;
        m.Time = Wall_Seconds() + after;
    }

    // n hearts, the refill timer started now (as a heart spent from full starts it).
    static void Hearts(int n)
    {
        // Goes down from full one heart at a time, since Decrease_Heart is what starts the timer;
        // setting n directly would skip that. An n of Heart_Max or more leaves the hearts full and
        // the timer alone.
        G.Info.Set_Heart(G.Edit.Heart_Max);
        while (G.Info.Get_Heart() > n)
            G.Info.Decrease_Heart();
    }

    static Popup_Message& Inbox(Scene_Main* lobby) { return lobby->m_Popup_Message; }

    // Opened from the lobby's message button, its entrance over and the list in.
    Popup_Message& Open(Scene_Main* lobby)
    {
        // Sounds and saves are cleared only after the entrance, so a test counts just what it does
        // itself. Host calls are kept; a test that counts those from the opening on clears them
        // with clearRecords.
        lobby->Callback_Message(nullptr);
        Settle();
        Audio_Recorder()->clear();
        Saved.clear();
        return Inbox(lobby);
    }

    // Counts the rows built, answered ones included: an answered row is hidden, not removed, so
    // the indices of the rows after it do not move. Shown leaves the hidden ones out.
    static int Rows(Popup_Message& p) { return Peek(p, Message_Peek::Row_Count); }
    static const Msg_Info& Record(int r) { return G.Info.Get_MSG()[r]; }
    static std::vector<std::string> Row_Ids(Popup_Message& p)
    {
        std::vector<std::string> ids;
        for (int r = 0; r < Rows(p); ++r)
            ids.push_back(Record(r).ID);
        return ids;
    }
    // The main button of row r, pressed.
    static void Press(Popup_Message& p, int r)
    {
        // A failed ASSERT here leaves only this helper, and the test that called it goes on.
        Message_List_Slot* row = p.Get_MESSAGE_LIST_SLOT(r);
        ASSERT_NE(row, nullptr) << r;
        p.Callback_Btn(row->Btn_Main);
    }
    // The rows shown, by record id, top to bottom.
    static std::vector<std::string> Shown(Popup_Message& p)
    {
        // The height is stored negated, because y grows upwards and the sort is ascending: rows at
        // 720 and 600 become -720 and -600, and the upper one comes first.
        std::vector<std::pair<float, std::string>> rows;
        for (int r = 0; r < Rows(p); ++r)
            if (p.Get_MESSAGE_LIST_SLOT(r)->BG->isVisible())
                rows.push_back({-p.Get_MESSAGE_LIST_SLOT(r)->BG->getPositionY(), Record(r).ID});
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> ids;
        for (const auto& r : rows)
            ids.push_back(r.second);
        return ids;
    }

    std::vector<Host_Message> Host_List;
    // False leaves the request unanswered, for a list that comes late.
    bool Answer_List = true;
    // The result word sent with the list: 10 delivers it, -1 reports a failure.
    int32_t List_Word = 10;
    int List_Asked = 0;
};

} // namespace

TEST_F(Social_Message, TheDueLocalMessagesComeFirstInSlotOrderThenTheHostsWithoutOverwriting)
{
    // Slots 0 and 2 are due and slot 1 is an hour away, so row 1 stands for slot 2. The row number
    // and the slot number differ on purpose, for the press further down.
    Local(0, "1001", "Ann", -10);
    Local(1, "1002", "Bob", 3600); // not due yet
    Local(2, "1003", "Cid", 0);
    Host_List = {{"2001", "Dee", 2, 0}, {"1003", "Cid again", 3, 0}, {"2002", "Eve", 3, 0}};
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Message& p = Open(lobby);

    EXPECT_EQ(List_Asked, 1);
    // the host's copy of a local sender is left out, nothing is overwritten
    EXPECT_EQ(Row_Ids(p), (std::vector<std::string>{"1001", "1003", "2001", "2002"}));
    EXPECT_EQ(Shown(p), Row_Ids(p));
    // The local record won: the host's entry for 1003 carries the name "Cid again".
    EXPECT_STREQ(Record(1).Name, "Cid");
    EXPECT_EQ(Record(2).Type, 2);
    EXPECT_EQ(Text_Of(p.Get_MESSAGE_LIST_SLOT(0)->Font_Name), "Ann");
    EXPECT_EQ(p.Get_MESSAGE_LIST_SLOT(2)->Message->getString(), "asks for a heart");
    EXPECT_EQ(Text_Of(p.Get_MESSAGE_LIST_SLOT(2)->Font_Btn), "Reply");
    EXPECT_EQ(p.Get_MESSAGE_LIST_SLOT(3)->Message->getString(), "sent you a heart");
    EXPECT_EQ(Text_Of(p.Get_MESSAGE_LIST_SLOT(3)->Font_Btn), "Accept");
    EXPECT_EQ(p.Get_MESSAGE_LIST_SLOT(4), nullptr);
    EXPECT_TRUE(Peek(p, Message_Peek::Menu)->isEnabled()) << "the close button back once the list is in";
    EXPECT_FALSE(Peek(p, Message_Peek::Font_Loading).Get_Visible());
    EXPECT_FALSE(Peek(p, Message_Peek::Font_Notice).Get_Visible());
    // 0 says the list has been taken, so later frames do not build it again.
    EXPECT_EQ(G.MSG_List_Result, 0);

    // Accepting the second row clears slot 2, not the waiting slot 1.
    Hearts(3);
    // Row 1 is the gift from 1003 in slot 2. Clearing by row number would wipe slot 1, the message
    // that is not due yet.
    Press(p, 1);
    EXPECT_EQ(G.Info.Get_MSG_Mgr()[2].Time, 0);
    EXPECT_STREQ(G.Info.Get_MSG_Mgr()[2].ID, "");
    EXPECT_STREQ(G.Info.Get_MSG_Mgr()[1].ID, "1002");
    EXPECT_STREQ(G.Info.Get_MSG_Mgr()[0].ID, "1001");
    // A local gift is unknown to the host, so there is nothing to remove there.
    EXPECT_EQ(Host_Calls("fbaseMsgRemove"), 0u);
    EXPECT_EQ(Shown(p), (std::vector<std::string>{"1001", "2001", "2002"}));
    // Three rows are left; the waiting message in slot 1 is not counted.
    EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), "3");
}

TEST_F(Social_Message, AHostListOfMoreThanTheTableBuildsNinetyNineRows)
{
    Local(0, "1001", "Ann", -1);
    for (int i = 0; i < 120; ++i)
        Host_List.push_back({std::to_string(3000 + i), "Friend", 3, 0});
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Message& p = Open(lobby);
    // The table holds 99 records: the local message takes the first and the host's 3000 to 3097
    // the other 98. The last 22 of the 120 are dropped.
    EXPECT_EQ(Rows(p), 99);
    EXPECT_STREQ(Record(0).ID, "1001");
    EXPECT_STREQ(Record(1).ID, "3000");
    EXPECT_STREQ(Record(98).ID, "3097");
    EXPECT_NE(p.Get_MESSAGE_LIST_SLOT(98), nullptr);
    EXPECT_EQ(p.Get_MESSAGE_LIST_SLOT(99), nullptr);
    // the list scrolls over all of them
    EXPECT_FLOAT_EQ(Peek(p, Message_Peek::Slid).Get_Limit(), 99 * 2.5f + 100 * 120.f - 900.f);
}

TEST_F(Social_Message, AGiftGivesOneHeartBelowTheMaximumAndIsUsedUpAtIt)
{
    // Msg.txt is saved when a local slot is cleared and Game.txt when a heart is given, in that
    // order. An online gift saves no slot but is removed at the host instead, so at the maximum it
    // saves nothing at all. The gift is used up in all five cases, even where it gives no heart.
    const struct
    {
        const char* Name;
        bool Local;
        int Hearts;
        int After;
        std::vector<std::string> Saved;
        size_t Removed;
        const char* Label;
    } rows[] = {
        {"local, below", true, 3, 4, {"Msg.txt", "Game.txt"}, 0, "4"},
        {"local, one short", true, 4, 5, {"Msg.txt", "Game.txt"}, 0, "MAX"},
        {"local, at the maximum", true, 5, 5, {"Msg.txt"}, 0, "MAX"},
        {"online, below", false, 1, 2, {"Game.txt"}, 1, "2"},
        {"online, at the maximum", false, 5, 5, {}, 1, "MAX"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        // The fixture's members live through the whole loop, so the list of the row before is
        // dropped here.
        Host_List.clear();
        if (row.Local)
            Local(0, "1001", "Ann", -5);
        else
            Host_List = {{"2001", "Dee", 3, 0}};
        // A second message, a request, keeps the list from running empty, and shows that only the
        // pressed row goes.
        Host_List.push_back({"2002", "Eve", 2, 0});
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        Hearts(row.Hearts);
        // Hearts changes only the game's data, so the lobby's label is brought in line before the
        // press.
        lobby->Set_Heart(row.Hearts);
        Popup_Message& p = Open(lobby);
        ASSERT_EQ(Rows(p), 2);
        // Open keeps the host calls, so they are cleared here for the removal count to start at
        // zero.
        Host->clearRecords();

        Press(p, 0);
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
        EXPECT_EQ(G.Info.Get_Heart(), row.After);
        EXPECT_EQ(Saved, row.Saved);
        EXPECT_EQ(Host_Calls("fbaseMsgRemove"), row.Removed);
        if (row.Removed)
            EXPECT_EQ(Host->callsTo("fbaseMsgRemove")[0].args,
                      (eng::HostArgs{eng::HostValue::String("2001"), eng::HostValue::Int(3)}));
        EXPECT_EQ(Text_Of(lobby->Font_Heart), row.Label);
        EXPECT_EQ(Record(0).Done, 1);
        EXPECT_FALSE(p.Get_MESSAGE_LIST_SLOT(0)->BG->isVisible());
        EXPECT_EQ(Shown(p), std::vector<std::string>{"2002"});
        EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), "1");
        if (row.Local) {
            EXPECT_EQ(G.Info.Get_MSG_Mgr()[0].Time, 0);
            // what is on disk has the gift gone too
            G.Info.Get_MSG_Mgr()[0] = Msg_Mgr_Info{};
            // The slot in memory has just been blanked, so a gift still counted after this load
            // can only have come from the file.
            G.Info.Load_MSG_Mgr();
            EXPECT_EQ(G.Info.Get_MSG_Mgr_Total(false), 0);
        }

        // Twice on a row that is gone: nothing.
        Saved.clear();
        // The row is hidden but still built, so the press does reach it; its record's Done keeps
        // the gift from being given twice.
        Press(p, 0);
        EXPECT_EQ(G.Info.Get_Heart(), row.After);
        EXPECT_EQ(Saved, std::vector<std::string>());
        EXPECT_EQ(Host_Calls("fbaseMsgRemove"), row.Removed);
    }
}

TEST_F(Social_Message, RequestsAnsweredLeaveTheHeartsAndEmptyTheList)
{
    Host_List = {{"2001", "Dee", 2, 0}, {"2002", "Eve", 2, 40}};
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    const int hearts = G.Info.Get_Heart();
    Popup_Message& p = Open(lobby);
    ASSERT_EQ(Rows(p), 2);
    EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), "2");
    Host->clearRecords();

    // The second row goes first, so the one left stays in first place; the last press then empties
    // the list.
    Press(p, 1);
    ASSERT_EQ(Host_Calls("fbaseMsgReplyRequest"), 1u);
    EXPECT_EQ(Host->callsTo("fbaseMsgReplyRequest")[0].args[0], eng::HostValue::String("2002"));
    EXPECT_EQ(G.Info.Get_Heart(), hearts);
    // An answered request changes neither hearts nor slots, so nothing is saved.
    EXPECT_EQ(Saved, std::vector<std::string>());
    EXPECT_EQ(Shown(p), std::vector<std::string>{"2001"});
    EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), "1");
    EXPECT_FALSE(Peek(p, Message_Peek::Font_Notice).Get_Visible());
    // the row left moves up into the first place
    EXPECT_FLOAT_EQ(p.Get_MESSAGE_LIST_SLOT(0)->BG->getPositionY(), 900.f - 180.f);

    Press(p, 0);
    EXPECT_EQ(Shown(p), std::vector<std::string>());
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Notice).Get_Visible());
    EXPECT_EQ(Text_Of(Peek(p, Message_Peek::Font_Notice)), "No messages");
    EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), "0");
    // The reply is the only call made for a request; removal is for gifts.
    EXPECT_EQ(Host_Calls("fbaseMsgRemove"), 0u);

    // Reopened, the answered rows stay gone and nothing is asked again.
    p.Callback_Close(nullptr);
    EXPECT_FALSE(p.Get_Visible());
    Open(lobby);
    // The rows built the first time are used again, with their records still marked as done.
    EXPECT_EQ(List_Asked, 1);
    EXPECT_EQ(Shown(p), std::vector<std::string>());
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Notice).Get_Visible());
}

TEST_F(Social_Message, TheProfileButtonOnlyForASenderWithParts)
{
    Local(0, "1001", "Ann", -1); // a local message has no parts
    Host_List = {{"2001", "Dee", 3, 0}, {"2002", "Eve", 2, 12}};
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Message& p = Open(lobby);
    ASSERT_EQ(Rows(p), 3);
    EXPECT_FALSE(p.Get_MESSAGE_LIST_SLOT(0)->Btn_Profile->isVisible());
    EXPECT_FALSE(p.Get_MESSAGE_LIST_SLOT(1)->Btn_Profile->isVisible());
    EXPECT_TRUE(p.Get_MESSAGE_LIST_SLOT(2)->Btn_Profile->isVisible());
    // Sender 2002 was given 12, and index 5 holds 12 + 5 = 17. The senders given 0 have no parts
    // and so no profile button.
    EXPECT_EQ(Record(2).Parts[5], 17);

    // It closes the inbox and hands the lobby its buttons back.
    p.Callback_Profile(p.Get_MESSAGE_LIST_SLOT(2)->Btn_Profile);
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
    EXPECT_FALSE(p.Get_Visible());
    EXPECT_TRUE(lobby->Run);
}

TEST_F(Social_Message, AButtonOfNoBuiltRowOrPressedOfflineOnlySounds)
{
    Local(0, "1001", "Ann", -1);
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    // Below the maximum, so a gift taken by mistake would show as a third heart.
    Hearts(2);
    Popup_Message& p = Open(lobby);
    ASSERT_EQ(Rows(p), 1);

    // a button tagged past the rows built
    eng::MenuItemSprite* stray = Picture_Button("btn_circle_yellow.png", [](eng::Ref*) {});
    // One row is built, so 1 is the first tag past it; 99 lies just past the table, -1 before it
    // and 1000 far beyond. With the null sender that makes five presses, each heard and none acted
    // on.
    for (int tag : {1, 99, -1, 1000}) {
        stray->setTag(tag);
        p.Callback_Btn(stray);
    }
    p.Callback_Btn(nullptr);
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 5);
    EXPECT_EQ(G.Info.Get_Heart(), 2);

    // Tag and row are valid this time, so only being offline holds the press back. The gift stays
    // in its slot, not done, and can still be taken later.
    Online(false);
    Press(p, 0);
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 6);
    EXPECT_EQ(G.Info.Get_Heart(), 2);
    EXPECT_EQ(Record(0).Done, 0);
    EXPECT_EQ(G.Info.Get_MSG_Mgr()[0].Time != 0, true);
    EXPECT_EQ(Saved, std::vector<std::string>());
}

TEST_F(Social_Message, OfflineItShowsTheNoticeAndAsksNothing)
{
    Local(0, "1001", "Ann", -1);
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    // Goes offline after the lobby is up, so only the opening of the inbox meets it.
    Online(false);
    Popup_Message& p = Open(lobby);
    EXPECT_TRUE(p.Get_Visible());
    EXPECT_EQ(List_Asked, 0);
    // The local message is due, yet offline not even local rows are built.
    EXPECT_EQ(Rows(p), 0);
    // Left at 0, so the next opening counts as a first one and asks the host.
    EXPECT_EQ(Peek(p, Message_Peek::Loaded), 0);
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Notice).Get_Visible());
    EXPECT_FALSE(Peek(p, Message_Peek::Font_Loading).Get_Visible());

    // Online again, the next opening asks.
    p.Callback_Close(nullptr);
    Online(true);
    Open(lobby);
    EXPECT_EQ(List_Asked, 1);
    EXPECT_EQ(Row_Ids(p), std::vector<std::string>{"1001"});
}

TEST_F(Social_Message, AListThatComesAfterTheInboxClosedIsBuiltAtTheNextOpening)
{
    Host_List = {{"2001", "Dee", 3, 0}};
    Answer_List = false;
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    lobby->Callback_Message(nullptr);
    Popup_Message& p = Inbox(lobby);
    EXPECT_EQ(Effect_Plays(SOUND_SLIDE), 1);
    Settle();
    // The word goes from 1 while the list is awaited to 10 when it has come, and to 0 once the
    // rows are built or a failure has been handled.
    EXPECT_EQ(G.MSG_List_Result, 1);
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Loading).Get_Visible());
    EXPECT_EQ(Text_Of(Peek(p, Message_Peek::Font_Loading)), "Loading");
    EXPECT_FALSE(Peek(p, Message_Peek::Menu)->isEnabled()) << "no close button while the list is awaited";
    EXPECT_TRUE(Peek(p, Message_Peek::Btn_Close)->isVisible());

    // The back key still closes it; the list comes in meanwhile.
    Back_Key(lobby);
    EXPECT_FALSE(p.Get_Visible());
    EXPECT_TRUE(lobby->Run);
    // Fired by hand as the late answer; the five frames deliver it, and the word then keeps it for
    // the next opening.
    Fire_Message_List(*Host, Host_List, 10);
    Frames(5);
    EXPECT_EQ(Rows(p), 0) << "nothing is built while it is closed";
    EXPECT_EQ(G.MSG_List_Result, 10);

    // Reopened: the notice first, the rows at its first frame.
    lobby->Callback_Message(nullptr);
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Notice).Get_Visible());
    // Opening does not build the rows; the open popup does so in its next frame, when it finds the
    // word at 10.
    EXPECT_EQ(Rows(p), 0);
    Frame();
    EXPECT_EQ(Rows(p), 1);
    EXPECT_FALSE(Peek(p, Message_Peek::Font_Notice).Get_Visible());
    EXPECT_EQ(G.MSG_List_Result, 0);
    // The reopening uses the list that came late and does not ask for another.
    EXPECT_EQ(List_Asked, 1);
    EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), "1");
}

TEST_F(Social_Message, AFailedListGivesTheCloseButtonBackAndIsNotAskedAgain)
{
    List_Word = -1;
    // A message is sent along with the failure word, to show that the word decides and the list is
    // not built.
    Host_List = {{"2001", "Dee", 3, 0}};
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Message& p = Open(lobby);
    EXPECT_EQ(G.MSG_List_Result, 0);
    EXPECT_TRUE(Peek(p, Message_Peek::Menu)->isEnabled());
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Loading).Get_Visible()) << "the loading line stays until it closes";
    EXPECT_EQ(Rows(p), 0);

    p.Callback_Close(nullptr);
    EXPECT_FALSE(Peek(p, Message_Peek::Font_Loading).Get_Visible());
    Open(lobby);
    // A failure counts as asked, unlike an opening while offline, so reopening shows the empty
    // notice and not the loading line.
    EXPECT_EQ(List_Asked, 1);
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Notice).Get_Visible());
    EXPECT_FALSE(Peek(p, Message_Peek::Font_Loading).Get_Visible());
}

TEST_F(Social_Message, OpeningAndClosingFiftyTimesAddsNoNode)
{
    Local(0, "1001", "Ann", -1);
    Host_List = {{"2001", "Dee", 2, 0}};
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Message& p = Open(lobby);
    ASSERT_EQ(Rows(p), 2);
    // Counted after the first opening, which is the one that builds the rows; from then on the
    // numbers must stand still.
    const size_t lobby_children = lobby->getChildren().size();
    const size_t panel_children = Peek(p, Message_Peek::Panel)->getChildren().size();
    const size_t row_children = Peek(p, Message_Peek::Slid_Layer)->getChildren().size();
    for (int i = 0; i < 50; ++i) {
        p.Callback_Close(nullptr);
        lobby->Callback_Message(nullptr);
        // Two frames and no Settle, so the inbox is closed soon after each opening and nodes left
        // by a cut entrance would add up.
        Frames(2);
    }
    Settle();
    EXPECT_TRUE(p.Get_Visible());
    EXPECT_EQ(List_Asked, 1);
    EXPECT_EQ(lobby->getChildren().size(), lobby_children);
    EXPECT_EQ(Peek(p, Message_Peek::Panel)->getChildren().size(), panel_children);
    EXPECT_EQ(Peek(p, Message_Peek::Slid_Layer)->getChildren().size(), row_children);
}

TEST_F(Social_Message, TheEntranceTheBackKeyAndTheLobbyGivenBack)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    lobby->Callback_Message(nullptr);
    Popup_Message& p = Inbox(lobby);
    eng::Sprite* panel = Peek(p, Message_Peek::Panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(lobby->Run);
    // Title and close button wait until the panel has arrived; the checks after Settle find both.
    EXPECT_FALSE(Peek(p, Message_Peek::Font_Title).Get_Visible());
    EXPECT_FALSE(Peek(p, Message_Peek::Btn_Close)->isVisible());
    // In from the left.
    EXPECT_LT(panel->getPositionX(), G.Win_Center.x);
    Settle();
    EXPECT_FLOAT_EQ(panel->getPositionX(), G.Win_Center.x);
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Title).Get_Visible());
    EXPECT_EQ(Text_Of(Peek(p, Message_Peek::Font_Title)), "Messages");
    EXPECT_TRUE(Peek(p, Message_Peek::Btn_Close)->isVisible());
    EXPECT_TRUE(Peek(p, Message_Peek::Menu)->isEnabled());
    EXPECT_TRUE(Peek(p, Message_Peek::Font_Notice).Get_Visible()) << "an empty list";

    // Input off: the list does not scroll.
    p.Set_Run(false);
    EXPECT_FALSE(Peek(p, Message_Peek::Menu)->isEnabled());
    p.Touch_Down(G.Win_Center);
    EXPECT_FALSE(Peek(p, Message_Peek::Slid).Is_Dragging());
    p.Set_Run(true);

    // True means that the popup took the key and closed; asked again once hidden, it returns
    // false.
    EXPECT_TRUE(p.CHK_Back_Key());
    EXPECT_FALSE(p.Get_Visible());
    EXPECT_TRUE(lobby->Run);
    EXPECT_FALSE(p.CHK_Back_Key());
}

TEST_F(Social_Message, ATouchFindsTheRowUnderTheFinger)
{
    Host_List = {{"2001", "Dee", 2, 0}, {"2002", "Eve", 3, 0}};
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Message& p = Open(lobby);
    ASSERT_EQ(Rows(p), 2);
    eng::Sprite* second = p.Get_MESSAGE_LIST_SLOT(1)->BG;
    // A row's position is relative to the layer that scrolls, while touches come in world
    // coordinates, so the parent converts it.
    const eng::Vec2 on_second = second->getParent()->convertToWorldSpace(second->getPosition());
    p.Touch_Down(on_second);
    EXPECT_EQ(Peek(p, Message_Peek::Touched_Row), 1);
    // Ends the first touch, so the next one starts fresh and -1 is not what a running drag left
    // behind.
    p.Touch_Up(on_second);
    // The corner of the screen lies on no row, which resets the touched row to -1 and does not
    // keep the 1 from before.
    p.Touch_Down(eng::Vec2(1.f, 1.f));
    EXPECT_EQ(Peek(p, Message_Peek::Touched_Row), -1);
    p.Touch_Up(eng::Vec2(1.f, 1.f));
}
