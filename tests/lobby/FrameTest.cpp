// The lobby's frame: the loading it drives, the end of loading, the running
// frame's popups and heart timer; the touch and back-key routing, the popup
// test and the input switches; and the exit popup. The popups of the store,
// avatar, social, story and editor are the recording doubles.
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "support/Avatar_Figure.h"
#include "support/store/Shop_Gold_Peek.h"
#include "core/Game_Info.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Sub_Menu.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"
#include "social/Social_Peek.h"
#include "story/Scene_Exit.h"
#include "support/Text_Table.h"
#include "support/doubles/Boot_Next_Calls.h"
#include "support/stage/Goal_Fixture.h"

namespace {

// Counting the plays of this one effect is how the tests below tell a press the lobby took from
// one it ignored.
const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
// onKeyReleased is driven with plain ints here, so the key code is cast once and a test can pass
// some other number in its place.
const int BACK = static_cast<int>(eng::KeyCode::BACK);

// The fixture starts each test with full hearts, the exit popup's pictures and texts in place and
// the host ready for the notification call. Tests then drive the lobby through its public handlers
// and read two records: the calls the doubles logged and the sounds played.
class Lobby_Frame : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("popup_common.png", eng::Size(600, 400));
        Pictures.Add("btn_short_green.png", eng::Size(220, 90));
        Pictures.Add("btn_short_blue.png", eng::Size(220, 90));
        Load_Texts({{28, "Quit the game?"}, {29, "Yes"}, {30, "No"}, {248, "Loading"}});
        // Five hearts of five at 600 s each: no countdown runs at the start, and each heart a test
        // spends is worth exactly ten minutes in the figures checked later.
        G.Edit.Heart_Max = 5;
        G.Edit.Heart_Charge_Time = 600;
        G.Info.Set_Heart(5);
        // Yes in the exit popup calls this host method, which takes one int and returns nothing;
        // its argument is read back from the host's record.
        Host->answer("HeartAlarmPush_Second", "(I)V", eng::HostValue(), false);
    }

    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    static void Back(Scene_Main* lobby, int key = BACK) { lobby->onKeyReleased(key, nullptr); }

    static bool Touch_Began(Scene_Main* lobby, const eng::Vec2& p)
    {
        // The touch lives only for this call, so a test that needs the matching lift makes another
        // touch with the same id 0.
        eng::Touch touch;
        touch.setTouchInfo(0, p);
        return lobby->onTouchBegan(&touch, nullptr);
    }

    // The calls since the last look whose text starts with one of the words.
    std::vector<std::string> Calls_Of(std::initializer_list<const char*> words)
    {
        std::vector<std::string> out;
        // Looking moves Seen to the end of the record, so calls that match none of the words are
        // used up as well and a second look finds only what came after. Set Seen by hand first
        // when the setup itself has logged calls.
        for (const std::string& c : New_Calls(Seen))
            for (const char* w : words)
                if (c.find(w) != std::string::npos)
                    out.push_back(c);
        return out;
    }

    // A double's state is kept under the popup's address, so it must be set again for every new
    // lobby.
    void Show(const void* popup, bool on = true) { g_Neighbours.State(popup).Visible = on; }
    // The real gold shop up or down, without its owner's part.
    static void Show_Shop(Scene_Main* lobby, bool on = true)
    {
        // Only the layer's visibility changes: the shop's own opening, with whatever it does to
        // the lobby's input, is passed by.
        Shop_Peek(&lobby->m_Popup_Shop_Gold, Shop_Gold_Peek::Layer)->setVisible(on);
    }

    Goal_Frames Pictures;
};

// The doubles of the popups the popup test looks at, in its order.
struct Double_Popup
{
    // The name must equal the class name in the recorded calls, because the back-key test builds
    // its expected texts from it.
    const char* Name;
    // A function rather than a pointer, since each case may have a lobby of its own and the
    // member's address changes with it.
    const void* (*Of)(Scene_Main*);
};
// The lambda captures nothing, so it converts to the plain function pointer the struct holds.
#define POPUP(member, name)                                                                                            \
    {                                                                                                                  \
        name, [](Scene_Main* l) -> const void* { return &l->member; }                                                  \
    }
// The order is part of the check: the back-key test expects the key to be offered in just this
// sequence, so a new entry must go where the lobby asks it.
const Double_Popup LIST_DOUBLES[] = {
    POPUP(m_Popup_HA, "Popup_HA"),
    POPUP(m_Popup_My_Pic, "Popup_My_Pic"),
    POPUP(m_Popup_First_Buy, "Popup_First_Buy"),
    POPUP(m_Popup_Coin, "Popup_Coin"),
    POPUP(m_Popup_Photo, "Popup_Photo"),
    POPUP(m_Popup_Profile, "Popup_Profile"),
    POPUP(m_Popup_Friend_List, "Popup_Friend_List"),
    POPUP(m_Popup_Friend_Rank, "Popup_Friend_Rank"),
    POPUP(m_Popup_Attendance_Bonus, "Popup_Attendance_Bonus"),
    POPUP(m_Popup_MSG_Result, "Popup_MSG_Result"),
    POPUP(m_Popup_AD, "Popup_AD"),
    POPUP(m_Popup_Gift, "Popup_Gift"),
    POPUP(m_Popup_Event, "Popup_Event"),
};
#undef POPUP

// The real popups of the list: opened and closed as the lobby does.
struct Real_Popup
{
    const char* Name;
    // One function both opens and closes, because the popups' Set_Visible calls do not all take
    // the same arguments.
    void (*Open)(Scene_Main*, bool);
};
const Real_Popup LIST_REAL[] = {
    {"Popup_FaceBook", [](Scene_Main* l, bool on) { l->m_Popup_FaceBook.Set_Visible(on, on ? 0 : -1); }},
    {"Popup_Share", [](Scene_Main* l, bool on) { l->m_Popup_Share.Set_Visible(on); }},
    {"Popup_Message", [](Scene_Main* l, bool on) { l->m_Popup_Message.Set_Visible(on); }},
};

// Follows one lobby from the wait for its entry, through the loading steps, to its first running
// frames, checking that popups get their frame step only once loading is over.
TEST_F(Lobby_Frame, LoadsThroughItsFrameAfterTheEntryAndAnIdleFrame)
{
    // Written before the lobby starts, so that loading finds a skeleton; the high-five part below
    // needs one.
    Write_Avatar_Figure(Images());
    Scene_Main* lobby = Start();
    ASSERT_NE(lobby, nullptr);
    // Until the entry has finished nothing moves.
    lobby->Entered = 0;
    // Entry and phase are put back by hand, so the wait can be held for as many frames as the test
    // likes.
    lobby->Phase = 0;
    Frames(3);
    EXPECT_EQ(lobby->Phase, 0);
    EXPECT_EQ(lobby->Load_Step, 0);
    lobby->Entered = 1;
    // The frame that sees the entry done only moves the phase from 0 to 1; the first loading step
    // waits for the next frame.
    Frame();
    EXPECT_EQ(lobby->Phase, 1);
    EXPECT_EQ(lobby->Load_Step, 0);

    Seen = g_Neighbours.Calls.size();
    // Loading takes exactly 13 frames. Through the twelfth the phase stays 1 and input stays off;
    // the thirteenth sets phase 10 and switches input on in the same frame. The percentage line is
    // checked both in the shared text buffer and on the label.
    for (int frame = 1; frame <= 13; ++frame) {
        Frame();
        const std::string line = "Loading " + std::to_string(lobby->Load_Percent) + "%";
        EXPECT_EQ(std::string(G.Temp_Buf), line) << frame;
        EXPECT_EQ(Text_Of(lobby->Font_Loading), line) << frame;
        EXPECT_EQ(lobby->Phase, frame < 13 ? 1 : 10) << frame;
        EXPECT_EQ(lobby->Run, frame == 13) << frame;
    }
    EXPECT_EQ(lobby->Load_Step, Scene_Main::LAST_LOAD_STEP + 1);
    // This covers the thirteenth frame too: the frame that ends the loading does not yet run the
    // popups.
    EXPECT_EQ(Calls_Of({"::Process", "::Porceess"}), std::vector<std::string>()) << "no popup runs while loading";
    EXPECT_FALSE(lobby->Font_Loading.Get_Visible());
    EXPECT_FALSE(lobby->Loading_Cover->isVisible());
    EXPECT_TRUE(lobby->Btn_Menu->isEnabled());
    // The bar slides in, and the back key waits for it.
    EXPECT_FALSE(lobby->Back_Key_On);
    Frames(30);
    EXPECT_TRUE(lobby->Back_Key_On);

    // A running frame: the popups in their order (the ready popup runs its item
    // shop and the booster box's gold shop), and the avatar, whose offered
    // high-five target goes to its hand.
    Avatar_Character& avatar = lobby->Avatar;
    ASSERT_NE(avatar.Get_CHAR(), nullptr);
    Peek(avatar, Avatar_Peek::Target)->setVisible(true);
    // Far outside the screen, so finding the target near the hand afterwards proves that this
    // frame moved it.
    Peek(avatar, Avatar_Peek::Target)->setPosition(eng::Vec2(-500.f, -500.f));
    Seen = g_Neighbours.Calls.size();
    Frame();
    const eng::skel::Bone* hand = avatar.Get_CHAR()->findBone("Larm6");
    ASSERT_NE(hand, nullptr);
    // (the skeleton's own step of the frame comes after, and moves the hand a little)
    const eng::Vec2 at = avatar.Get_CHAR()->getPosition() + eng::Vec2(hand->getWorldX(), hand->getWorldY());
    EXPECT_NEAR(Peek(avatar, Avatar_Peek::Target)->getPositionX(), at.x, 2.f);
    EXPECT_NEAR(Peek(avatar, Avatar_Peek::Target)->getPositionY(), at.y, 2.f);
    // The whole list is compared, so an extra step, a lost one or a swapped pair all fail.
    // "Porceess" is spelled as the recorded call spells it, which is why both words are searched
    // for.
    EXPECT_EQ(Calls_Of({"::Process", "::Porceess"}),
              (std::vector<std::string>{"Popup_Profile::Process", "Popup_Photo::Process", "Popup_First_Buy::Process",
                                        "Popup_HA::Process", "Popup_Friend_List::Process", "Popup_Friend_Rank::Process",
                                        "Popup_My_Pic::Process", "Make_Box_Stage::Process", "Popup_Coin::Porceess",
                                        "Popup_AD::Process", "Popup_Shop_Item::Process"}));
    // The inbox is real: its frame step, between the picker's and the heart
    // shop's, acts on the host's word for its list.
    lobby->m_Popup_Message.Set_Visible(true);
    // With the inbox open, one frame must take the word -1 and set it back to 0; that change is
    // the only trace of the step, as a real popup logs no calls.
    G.MSG_List_Result = -1;
    Frame();
    EXPECT_EQ(G.MSG_List_Result, 0);
}

// On a fresh run the event popup is asked first, and the attendance calendar opens only if it is
// due, the event did not open and no other popup is up. After a won stage neither is asked.
TEST_F(Lobby_Frame, TheEndOfLoadingGreetsAFreshRunOnly)
{
    const struct
    {
        const char* Name;
        int32_t Stage;
        bool Event_Opens;
        bool Other_Popup;
        // The attendance flag before loading: 1 means the calendar is still due. Showing it turns
        // the flag to 0, while a case that is held back leaves it at 1, so the calendar stays due.
        int Once;
        // A hold of 1 lets loading finish and the popups open as usual, but leaves the input and
        // the menu off.
        int32_t Hold;
        bool Asked, Calendar, Run;
    } rows[] = {
        {"fresh run, calendar due", 0, false, false, 1, 0, true, true, true},
        {"fresh run, calendar seen", 0, false, false, 0, 0, true, false, true},
        {"the event opens", 0, true, false, 1, 0, true, false, true},
        {"a popup already up", 0, false, true, 1, 0, true, false, true},
        {"after a won stage", 1, false, false, 1, 0, false, false, true},
        {"buttons held for the stars", 0, false, false, 1, 1, true, true, false},
    };
    for (const auto& row : rows) {
        Next_Case();
        // The stage must be set before the lobby starts; it is a global, so the end of the row
        // puts it back to 0 for the next ones.
        g_Stage = row.Stage;
        Scene_Main* lobby = Start();
        ASSERT_NE(lobby, nullptr) << row.Name;
        // Shows decides whether the double really becomes visible when asked, which separates "the
        // event was asked" from "the event opened".
        g_Neighbours.State(&lobby->m_Popup_Event).Shows = row.Event_Opens;
        Show(&lobby->m_Popup_Gift, row.Other_Popup);
        G.Info.Set_Attendance_Once(row.Once);
        lobby->Menu_Hold = row.Hold;
        Seen = g_Neighbours.Calls.size();
        // Loading needs one idle frame and 13 steps; the limit of 20 makes a lobby that never
        // finishes fail the check below instead of hanging the test.
        for (int f = 0; f < 20 && lobby->Phase != 10; ++f)
            Frame();
        ASSERT_EQ(lobby->Phase, 10) << row.Name;
        // Both words are searched in one look so that the order between event and calendar is
        // checked as well.
        const std::vector<std::string> calls = Calls_Of({"Popup_Event::Set_Visible", "Popup_Attendance_Bonus::Set"});
        std::vector<std::string> want;
        if (row.Asked)
            want.push_back("Popup_Event::Set_Visible(1, " + std::to_string(G.Season_Number) + ")");
        if (row.Calendar)
            want.push_back("Popup_Attendance_Bonus::Set_Visible(1)");
        EXPECT_EQ(calls, want) << row.Name;
        EXPECT_EQ(G.Info.Get_Attendance_Once(), row.Calendar ? 0 : row.Once) << row.Name;
        EXPECT_EQ(lobby->Run, row.Run) << row.Name;
        EXPECT_EQ(lobby->Btn_Menu->isEnabled(), row.Run) << row.Name;
        g_Stage = 0;
    }
}

// Each popup of the list is shown alone and every button handler is called directly, so the guard
// inside the handlers is tested and not just the menu being off.
TEST_F(Lobby_Frame, TheButtonsDoNothingWhileAPopupOfTheListShows)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    void (Scene_Main::*const handlers[])(eng::Ref*) = {
        &Scene_Main::Callback_Option,      &Scene_Main::Callback_Share,     &Scene_Main::Callback_Attendance_Bonus,
        &Scene_Main::Callback_Daily_Bonus, &Scene_Main::Callback_Gold,      &Scene_Main::Callback_Heart,
        &Scene_Main::Callback_Message,     &Scene_Main::Callback_Dressroom, &Scene_Main::Callback_HA,
        &Scene_Main::Callback_First_Buy,   &Scene_Main::Callback_Rank,      &Scene_Main::Callback_TimeMachine,
        &Scene_Main::Callback_FaceBook,    &Scene_Main::Callback_Gift,      &Scene_Main::Callback_Victory_Combo,
        &Scene_Main::Callback_Quit};
    // With one shown, every button does nothing and says nothing.
    auto all_quiet = [&](const char* name) {
        EXPECT_TRUE(lobby->isPopup()) << name;
        // The records are emptied after the popup is up, so that calls or sounds from opening it
        // are not blamed on the buttons.
        Seen = g_Neighbours.Calls.size();
        Audio_Recorder()->clear();
        for (auto handler : handlers)
            (lobby->*handler)(nullptr);
        EXPECT_EQ(New_Calls(Seen), std::vector<std::string>()) << name;
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 0) << name;
    };
    for (const Double_Popup& popup : LIST_DOUBLES) {
        Show(popup.Of(lobby));
        all_quiet(popup.Name);
        // Taken down before the next one opens; otherwise the popup test could pass on an earlier
        // popup and hide a later one it overlooks.
        Show(popup.Of(lobby), false);
    }
    for (const Real_Popup& popup : LIST_REAL) {
        popup.Open(lobby, true);
        all_quiet(popup.Name);
        popup.Open(lobby, false);
    }
    // the real gold shop, first of the list, as well
    Show_Shop(lobby);
    all_quiet("Popup_Shop_Gold");
    Show_Shop(lobby, false);
    // Everything is closed again by now, so a popup still reported here would mean one of the
    // closings above did not work.
    EXPECT_FALSE(lobby->isPopup());

    // The streak popup and the stage picker are no such popups.
    lobby->VCB_Layer->setVisible(true);
    Show(&lobby->m_Make_Box_Stage);
    EXPECT_FALSE(lobby->isPopup());
    Seen = g_Neighbours.Calls.size();
    // The counterpart to the silence above: with the streak popup and the picker up, the same kind
    // of handler does sound and does open its popup.
    lobby->Callback_Heart(nullptr);
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
    EXPECT_EQ(Calls_Of({"Popup_Coin::Set_Visible"}), std::vector<std::string>{"Popup_Coin::Set_Visible(1)"});
}

// The picker comes before everything else; then the key goes down the list until one popup takes
// it. The exit popup opens only if none took it, no popup is up, the streak popup is hidden and
// the ready popup was not opened from the start button.
TEST_F(Lobby_Frame, TheBackKey)
{
    // The doubles among the popups the key is offered to, in order (the real
    // gold shop first, then these). The ready popup asks its item shop and
    // its booster box's real gold shop.
    std::vector<std::string> asked;
    for (const Double_Popup& popup : LIST_DOUBLES) {
        // The ready popup stands just before the friend list and passes the key on to its item
        // shop, so the shop's entry goes in here. That makes 14 expected calls from 13 doubles.
        if (std::string(popup.Name) == "Popup_Friend_List")
            asked.push_back("Popup_Shop_Item::CHK_Back_Key");
        asked.push_back(std::string(popup.Name) + "::CHK_Back_Key");
    }

    // The real inbox stands between the attendance calendar and the message result.
    size_t before_inbox = 0;
    // The search gives 10: HA, My_Pic, First_Buy, Coin, Photo, Profile, the item shop,
    // Friend_List, Friend_Rank and Attendance_Bonus are asked before the inbox. If the name were
    // not found the count would stop at the list's size.
    while (before_inbox < asked.size() && asked[before_inbox] != "Popup_MSG_Result::CHK_Back_Key")
        ++before_inbox;

    enum class Setup { None, Loading, Sliding, Ready_Start, Gift_Up, Picker, HA_Takes, Streak, Other_Key, Inbox };
    const struct
    {
        const char* Name;
        Setup How;
        // Plays of the button sound: none when the key is ignored, one when the lobby accepts it,
        // and a second when the exit popup comes up.
        int Sounds;
        bool Exit;
        size_t Offered; // how many of the doubles were asked
    } rows[] = {
        {"nothing open", Setup::None, 2, true, asked.size()},
        {"while loading", Setup::Loading, 0, false, 0},
        {"during the slide-in", Setup::Sliding, 0, false, 0},
        {"another key", Setup::Other_Key, 0, false, 0},
        {"the ready popup from the start button", Setup::Ready_Start, 1, false, asked.size()},
        {"a popup still up", Setup::Gift_Up, 1, false, asked.size()},
        {"the stage picker first", Setup::Picker, 1, false, 0},
        {"the first that takes it wins", Setup::HA_Takes, 1, false, 1},
        {"the streak popup", Setup::Streak, 1, false, asked.size()},
        {"the inbox takes it", Setup::Inbox, 1, false, before_inbox},
    };
    for (const auto& row : rows) {
        Next_Case();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr) << row.Name;
        int key = BACK;
        switch (row.How) {
        case Setup::None: break;
        // Going back to phase 1 is enough to make the lobby treat the key as pressed during
        // loading.
        case Setup::Loading: lobby->Phase = 1; break;
        // Starting the slide again switches the back key off until the bar has arrived, so the
        // press falls inside that time.
        case Setup::Sliding: lobby->Appear(true); break;
        case Setup::Other_Key: key = 4; break;
        case Setup::Ready_Start: lobby->Ready_From_Start = true; break;
        case Setup::Gift_Up: Show(&lobby->m_Popup_Gift); break;
        case Setup::Picker: Show(&lobby->m_Make_Box_Stage); break;
        // The double now answers that it took the key; as it is the first of the doubles, no other
        // may be asked.
        case Setup::HA_Takes: g_Neighbours.State(&lobby->m_Popup_HA).Back_Key = true; break;
        case Setup::Streak: lobby->VCB_Layer->setVisible(true); break;
        case Setup::Inbox:
            lobby->m_Popup_Message.Set_Visible(true);
            // The inbox gets a second to finish coming in before the key is pressed. The records
            // are then emptied, so only the press itself is counted.
            Frames(60);
            Seen = g_Neighbours.Calls.size();
            Audio_Recorder()->clear();
            break;
        }
        Back(lobby, key);
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), row.Sounds) << row.Name;
        EXPECT_EQ(lobby->m_Popup_Exit.Get_Visible(), row.Exit) << row.Name;
        // One look takes all calls, because the picker row compares the complete list while the
        // other rows need only the back-key questions.
        const std::vector<std::string> calls = New_Calls(Seen);
        std::vector<std::string> offered;
        for (const std::string& c : calls)
            if (c.find("::CHK_Back_Key") != std::string::npos)
                offered.push_back(c);
        // The expected calls are the first Offered entries, so the length shows where the routing
        // stopped and the texts show that the order was kept.
        EXPECT_EQ(offered, std::vector<std::string>(asked.begin(), asked.begin() + long(row.Offered))) << row.Name;
        // Hiding the picker must be the only call of that press: no popup of the list is asked
        // after it.
        if (row.How == Setup::Picker)
            EXPECT_EQ(calls, std::vector<std::string>{"Make_Box_Stage::Set_Visible(0)"}) << row.Name;
        if (row.How == Setup::Inbox)
            EXPECT_FALSE(lobby->m_Popup_Message.Get_Visible()) << row.Name;
    }
}

// A finger going down is passed along a fixed list of popups whether or not they show, and then to
// the avatar. The event popup is asked last of the popups and can stop the touch there.
TEST_F(Lobby_Frame, TouchDownGoesToEveryPopupInOrderUnlessTheEventTakesIt)
{
    Write_Avatar_Figure(Images());
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    const eng::Vec2 p(10.f, 20.f);
    // the avatar's high-five target stands under the finger, offered
    Avatar_Character& character = lobby->Avatar;
    ASSERT_NE(character.Get_CHAR(), nullptr);
    // The target is put at the touch point itself, so the avatar answers only if the touch gets
    // past the popups to it.
    Peek(character, Avatar_Peek::Target)->setPosition(p);
    Peek(character, Avatar_Peek::Target)->setVisible(true);
    const std::vector<std::string> order = {
        "Popup_Profile::Touch_Down(10, 20)", "Popup_HA::Touch_Down(10, 20)", "Popup_Friend_List::Touch_Down(10, 20)",
        "Popup_Friend_Rank::Touch_Down(10, 20)", "Popup_My_Pic::Touch_Down(10, 20)",
        // the ready popup, while the gold shop is hidden: its item shop (and its box's real gold shop)
        "Popup_Shop_Item::Touch_Down(10, 20)", "Popup_Event::Touch_Down(10, 20)"};
    EXPECT_TRUE(Touch_Began(lobby, p));
    EXPECT_EQ(Calls_Of({"::Touch_Down"}), order);
    // the avatar had the touch too
    EXPECT_EQ(Avatar_Playing(character), "highgood");
    EXPECT_EQ(Effect_Plays("j_laugh.wav"), 1);
    // With the gold shop up the ready popup is left out.
    Show_Shop(lobby);
    std::vector<std::string> without(order.begin(), order.end());
    // Index 5 is the item shop, which the ready popup reaches; the other six calls must stay in
    // their order.
    without.erase(without.begin() + 5);
    EXPECT_TRUE(Touch_Began(lobby, p));
    EXPECT_EQ(Calls_Of({"::Touch_Down"}), without);
    Show_Shop(lobby, false);

    // The real inbox, once open, has the finger on its list.
    lobby->m_Popup_Message.Set_Visible(true);
    // Opening the inbox turns the lobby's input off; it is switched on again so that the touch
    // takes the same route as above.
    lobby->Set_Run(true);
    EXPECT_TRUE(Touch_Began(lobby, p));
    EXPECT_TRUE(Peek(lobby->m_Popup_Message, Message_Peek::Slid).Is_Dragging());
    eng::Touch lift;
    // Lifting at the same point with the same id ends the drag, so the list is not left held when
    // the inbox is closed.
    lift.setTouchInfo(0, p);
    lobby->onTouchEnded(&lift, nullptr);
    EXPECT_FALSE(Peek(lobby->m_Popup_Message, Message_Peek::Slid).Is_Dragging());
    lobby->m_Popup_Message.Set_Visible(false);

    // The event popup's picture ends the routing: not even the avatar's box answers.
    g_Neighbours.State(&lobby->m_Popup_Event).Touch_Use = true;
    const eng::Vec2 avatar = lobby->Char_Hit->getParent()->convertToWorldSpace(lobby->Char_Hit->getPosition());
    // A point 100 above the foot of the avatar's box is a tap that would open the dress room, so
    // both the false result and the lack of a room show that the routing ended early.
    EXPECT_FALSE(Touch_Began(lobby, avatar + eng::Vec2(0.f, 100.f)));
    EXPECT_EQ(g_Neighbours.Of("Scene_Dress_Room::init").size(), 0u);
}

// With the lobby's input off, an open popup of this group keeps the finger at once. Only when none
// is up is the stage picker asked, and then its own visibility decides whether the touch is kept.
TEST_F(Lobby_Frame, WithTheInputOffThePopupsClaimTheFinger)
{
    const struct
    {
        const char* Name;
        const void* (*Up)(Scene_Main*);
        bool Picker_Shows;
        // What onTouchBegan returns. A touch that is not kept gets no move or lift from the event
        // system.
        bool Kept;
        bool Picker_Asked;
    } rows[] = {
        {"friend list", [](Scene_Main* l) -> const void* { return &l->m_Popup_Friend_List; }, false, true, false},
        {"gold shop", nullptr, false, true, false},
        {"ranking", [](Scene_Main* l) -> const void* { return &l->m_Popup_Friend_Rank; }, false, true, false},
        {"picture chooser", [](Scene_Main* l) -> const void* { return &l->m_Popup_My_Pic; }, false, true, false},
        {"hidden area", [](Scene_Main* l) -> const void* { return &l->m_Popup_HA; }, false, true, false},
        {"the picker shows", nullptr, true, true, true},
        {"the picker hidden", nullptr, false, false, true},
    };
    for (const auto& row : rows) {
        Next_Case();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr) << row.Name;
        lobby->Set_Run(false);
        if (row.Up)
            Show(row.Up(lobby));
        else if (std::string(row.Name) == "gold shop")
            Show_Shop(lobby);
        Show(&lobby->m_Make_Box_Stage, row.Picker_Shows);
        EXPECT_EQ(Touch_Began(lobby, eng::Vec2(5.f, 6.f)), row.Kept) << row.Name;
        // Asking and keeping are checked apart: with the picker hidden it is still asked once, yet
        // the touch is not kept.
        EXPECT_EQ(Calls_Of({"Make_Box_Stage::Touch_Down"}).size(), row.Picker_Asked ? 1u : 0u) << row.Name;
    }
    // The real inbox, which takes the input itself as it opens.
    Next_Case();
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    lobby->m_Popup_Message.Set_Visible(true);
    EXPECT_FALSE(lobby->Run);
    EXPECT_TRUE(Touch_Began(lobby, eng::Vec2(5.f, 6.f)));
    EXPECT_EQ(Calls_Of({"Make_Box_Stage::Touch_Down"}).size(), 0u);
}

TEST_F(Lobby_Frame, ATapOnTheAvatarOpensTheDressRoomOnlyWithInputOnAndNothingOpen)
{
    const struct
    {
        const char* Name;
        bool Run;
        bool Popup;
        size_t Rooms;
    } rows[] = {
        {"input on, nothing open", true, false, 1},
        {"input off", false, false, 0},
        {"a popup open", true, true, 0},
    };
    for (const auto& row : rows) {
        Next_Case();
        G.Edit.Open_Dress_Room = 0;
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr) << row.Name;
        lobby->Set_Run(row.Run);
        Show(&lobby->m_Popup_Friend_List, row.Popup);
        // Inside the box, above its foot; and a tap beside it does nothing.
        const eng::Vec2 foot = lobby->Char_Hit->getParent()->convertToWorldSpace(lobby->Char_Hit->getPosition());
        // 150 to the side misses the box at the same height. It goes first because the count of
        // rooms runs on through the row: 0 after this tap, then the row's number after the one
        // inside.
        Touch_Began(lobby, foot + eng::Vec2(150.f, 100.f));
        EXPECT_EQ(g_Neighbours.Of("Scene_Dress_Room::init").size(), 0u) << row.Name;
        Touch_Began(lobby, foot + eng::Vec2(0.f, 100.f));
        EXPECT_EQ(g_Neighbours.Of("Scene_Dress_Room::init").size(), row.Rooms) << row.Name;
    }
}

// Moves and lifts are passed on with the input on and off alike, so a drag begun before the input
// went off still gets its end.
TEST_F(Lobby_Frame, AMovingOrLiftedFingerReachesItsReceiversEveryTime)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    eng::Touch touch;
    touch.setTouchInfo(0, eng::Vec2(3.f, 4.f));
    for (bool run : {true, false}) {
        lobby->Set_Run(run);
        lobby->onTouchMoved(&touch, nullptr);
        lobby->onTouchEnded(&touch, nullptr);
        std::vector<std::string> want;
        // The move is sent before the lift, so all six receivers of the first come before the six
        // of the second: 12 calls for each round.
        for (const char* verb : {"Touch_Move", "Touch_Up"})
            // (the ready popup passes the finger to its item shop and its box's gold shop)
            for (const char* who : {"Popup_HA", "Popup_Shop_Item", "Popup_Friend_List", "Popup_Friend_Rank",
                                    "Popup_My_Pic", "Make_Box_Stage"})
                want.push_back(std::string(who) + "::" + verb + "(3, 4)");
        EXPECT_EQ(Calls_Of({"::Touch_Move", "::Touch_Up"}), want) << run;
    }
}

// Walks one heart through its whole charge by moving the clock by hand, so the labels can be
// checked without running ten minutes of frames.
TEST_F(Lobby_Frame, TheHeartTimerAndItsLabels)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    // Full: no countdown, the full sign.
    EXPECT_EQ(Text_Of(lobby->Font_Heart_Time), "");
    EXPECT_FALSE(lobby->Font_Heart_Time.Get_Visible());
    EXPECT_TRUE(lobby->Font_Heart_Full.Get_Visible());

    // One heart spent: the countdown from the next frame.
    G.Info.Decrease_Heart();
    Frame();
    EXPECT_EQ(Text_Of(lobby->Font_Heart_Time), "10:00");
    EXPECT_TRUE(lobby->Font_Heart_Time.Get_Visible());
    EXPECT_FALSE(lobby->Font_Heart_Full.Get_Visible());
    // 600 - 61 = 539 s are left, which is 8 minutes and 59 seconds. The label changes only with
    // the next frame.
    eng::Clock::instance().advance(61.0);
    Frame();
    EXPECT_EQ(Text_Of(lobby->Font_Heart_Time), "08:59");

    // The heart that fills them up: "MAX", an open hearts shop refreshed, the sign back.
    Show(&lobby->m_Popup_Coin);
    Seen = g_Neighbours.Calls.size();
    // 661 s have now passed since the heart was spent, more than the 600 it needs, so this frame
    // gives it back.
    eng::Clock::instance().advance(600.0);
    Frame();
    EXPECT_EQ(G.Info.Get_Heart(), 5);
    EXPECT_EQ(Text_Of(lobby->Font_Heart), "MAX");
    EXPECT_EQ(Calls_Of({"Popup_Coin::Refresh"}).size(), 1u);
    EXPECT_FALSE(lobby->Font_Heart_Time.Get_Visible());
    EXPECT_TRUE(lobby->Font_Heart_Full.Get_Visible());
    // The refresh belongs to the moment the heart arrives; a further frame at full hearts must not
    // repeat it.
    Frame();
    EXPECT_EQ(Calls_Of({"Popup_Coin::Refresh"}).size(), 0u);
}

// The host's word says what a frame should do with the total: 10 copies it to the badge and is
// cleared to 0, so one piece of news is used once.
TEST_F(Lobby_Frame, TheInboxCountWord)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    const struct
    {
        int32_t Word;
        int32_t Total;
        int32_t After;
        // The rows share one lobby, so the badge is what the last news left there: after 7 it
        // stays "7" through totals 9, 3 and 4, and changes only when the next 10 brings 12.
        const char* Badge;
    } rows[] = {
        {10, 7, 0, "7"}, // news: the badge once
        {0, 9, 0, "7"},  // nothing new
        {-1, 3, 0, "7"}, // a failure is cleared
        {2, 4, 2, "7"},  // any other word is left alone
        {10, 12, 0, "12"},
    };
    for (const auto& row : rows) {
        G.MSG_Total_Result = row.Word;
        G.MSG_Total = row.Total;
        Frame();
        EXPECT_EQ(G.MSG_Total_Result, row.After) << row.Word;
        EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), row.Badge) << row.Word;
    }
}

// The first argument of Set_Visible shows or hides the lobby's interface with its avatar; the
// second asks for the slide-in, which holds the back key until it ends.
TEST_F(Lobby_Frame, TheSwitchesOfThePopups)
{
    Write_Avatar_Figure(Images());
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    // Shown first, so that finding it hidden after the next call means something.
    lobby->Btn_VCB->setVisible(true);
    lobby->Set_Visible(false, true);
    EXPECT_FALSE(lobby->UI_Layer->isVisible());
    EXPECT_FALSE(lobby->Avatar.Get_CHAR()->isVisible());
    EXPECT_FALSE(lobby->Btn_VCB->isVisible());
    lobby->Set_Visible(true, true);
    EXPECT_TRUE(lobby->UI_Layer->isVisible());
    EXPECT_TRUE(lobby->Avatar.Get_CHAR()->isVisible());
    EXPECT_FALSE(lobby->Back_Key_On) << "the bar slides in again";
    Frames(30);
    EXPECT_TRUE(lobby->Back_Key_On);
    lobby->Set_Visible(true, false);
    EXPECT_TRUE(lobby->Back_Key_On) << "no slide";

    // Camera mode switches the input, the menu and the interface together, and leaving it must
    // bring all three back.
    lobby->Set_Camera_Mode(true);
    EXPECT_FALSE(lobby->Run);
    EXPECT_FALSE(lobby->Btn_Menu->isEnabled());
    EXPECT_FALSE(lobby->UI_Layer->isVisible());
    lobby->Set_Camera_Mode(false);
    EXPECT_TRUE(lobby->Run);
    EXPECT_TRUE(lobby->Btn_Menu->isEnabled());
    EXPECT_TRUE(lobby->UI_Layer->isVisible());

    lobby->Set_Run(false);
    EXPECT_FALSE(lobby->Run);
    EXPECT_FALSE(lobby->Btn_Menu->isEnabled());
}

// The popup is followed by frame count: at 30 frames it is still entering, at 44 the entrance is
// over, and at 49 its panel has come to rest.
TEST_F(Lobby_Frame, TheExitPopupInTheLobby)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_Exit& exit = lobby->m_Popup_Exit;
    Back(lobby);
    ASSERT_TRUE(exit.Get_Visible());
    EXPECT_EQ(Effect_Plays("SOUND_SLIDE_POPUP.wav"), 1);
    EXPECT_EQ(Peek(exit, Exit_Peek::Message)->getString(), "Quit the game?");
    EXPECT_EQ(Text_Of(Peek(exit, Exit_Peek::Font_No)), "No");
    EXPECT_EQ(Text_Of(Peek(exit, Exit_Peek::Font_Yes)), "Yes");
    EXPECT_FALSE(lobby->Run);
    EXPECT_FALSE(lobby->UI_Layer->isVisible());
    EXPECT_TRUE(lobby->isPopup());

    // During its entrance the key is swallowed.
    Frames(30);
    EXPECT_TRUE(Peek(exit, Exit_Peek::Btn_No)->isVisible()) << "the buttons already pop in";
    EXPECT_TRUE(Peek(exit, Exit_Peek::Menu)->isEnabled());
    Audio_Recorder()->clear();
    Back(lobby);
    EXPECT_TRUE(exit.Get_Visible());
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1) << "the lobby's own press sound";
    // Once "Yes" stands it closes the popup, with no sound of its own.
    Frames(14);
    EXPECT_FALSE(Peek(exit, Exit_Peek::Entrance));
    EXPECT_FLOAT_EQ(Peek(exit, Exit_Peek::Btn_Yes)->getScale(), 1.f);
    Frames(5);
    // 0.55 of the 1280 screen height puts the resting panel at 704.
    EXPECT_NEAR(Peek(exit, Exit_Peek::Panel)->getPositionY(), 0.55f * 1280.f, 0.01f);
    Audio_Recorder()->clear();
    Back(lobby);
    EXPECT_FALSE(exit.Get_Visible());
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
    EXPECT_TRUE(lobby->Run);
    EXPECT_TRUE(lobby->UI_Layer->isVisible());

    // "No" closes it too.
    Frames(30);
    Back(lobby);
    ASSERT_TRUE(exit.Get_Visible());
    exit.Callback_No(nullptr);
    EXPECT_FALSE(exit.Get_Visible());
    EXPECT_TRUE(lobby->Run);
}

// Yes hands the host the seconds until the hearts are full and then ends the director. The three
// cases are full hearts, one spent and all spent.
TEST_F(Lobby_Frame, YesSchedulesTheHeartsNotificationAndEndsTheGame)
{
    for (int hearts : {5, 4, 0}) {
        Next_Case();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        for (int h = 5; h > hearts; --h)
            G.Info.Decrease_Heart();
        eng::Clock::instance().advance(30.0);
        Back(lobby);
        // At 60 frames a second this adds one second to the 30 above, the 31 in the expected
        // figure, and also lets the popup's entrance finish.
        Frames(60);
        Audio_Recorder()->clear();
        lobby->m_Popup_Exit.Callback_Yes(nullptr);
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
        const auto alarms = Host->callsTo("HeartAlarmPush_Second");
        // One call is expected even with full hearts, where the seconds are 0. For four hearts it
        // is 600 - 31 = 569, for none 5 * 600 - 31 = 2969.
        ASSERT_EQ(alarms.size(), 1u) << hearts;
        // The hearts still missing, the first of them 31 s on its way.
        EXPECT_EQ(alarms[0].args[0].i, hearts == 5 ? 0 : (5 - hearts) * 600 - 31) << hearts;
        // The menu is off as soon as Yes is taken, so a second tap cannot send another call. This
        // must be read before the next frame, which destroys the lobby.
        EXPECT_FALSE(Peek(lobby->m_Popup_Exit, Exit_Peek::Menu)->isEnabled());
        // The director ends at the next frame, and takes the lobby with it.
        Frame();
        EXPECT_TRUE(eng::Director::getInstance()->hasEnded()) << hearts;
    }
}

// The same popup used without a lobby: No does not just close it but moves on to another scene.
TEST_F(Lobby_Frame, NoOfTheExitSceneGoesBackToTheConsentScene)
{
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* parent = eng::Layer::create();
    scene->addChild(parent);
    eng::Director::getInstance()->runWithScene(scene);
    Frame();
    Scene_Exit* owner = Scene_Exit::create();
    ASSERT_NE(owner, nullptr);
    parent->addChild(owner);
    Popup_Exit exit;
    // The first argument is null because no lobby exists here; the popup works from its parent
    // layer and the owner scene alone.
    exit.Init_Popup_Exit(nullptr, parent, owner);
    exit.Set_Visible(true);
    EXPECT_TRUE(exit.Get_Visible());
    Frames(60);
    // The counter is a global that other tests may have raised, so only the difference is checked.
    const int before = g_Scene_GDPR_Init_Calls;
    exit.Callback_No(nullptr);
    EXPECT_EQ(g_Scene_GDPR_Init_Calls, before + 1);
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
    Frames(30);
    // Only the pointers are compared, because the old scene may already be freed once the change
    // is done.
    EXPECT_NE(eng::Director::getInstance()->getRunningScene(), scene);
}

} // namespace
