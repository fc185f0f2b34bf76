// The notice and confirm dialog over a loaded lobby (the lobby's own, with no
// options popup, and one owned by the options popup), and the options' help
// page. The pictures are test frames of known sizes.
#include <filesystem>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/Game_Info.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Popup_Alarm.h"
#include "lobby/Popup_Help.h"
#include "lobby/Popup_Option.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"

namespace {

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";

// Sets up a lobby whose pictures and texts are known, so that the tests can work out positions and
// messages as plain numbers and strings. The help tests further down build on it too.
class Lobby_Alarm : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        // Panel sizes feed the expected positions: at 600 wide, half the panel is x 300 and a
        // quarter is 150.
        Pictures.Add("popup_common.png", eng::Size(600, 360));
        Pictures.Add("popup_large.png", eng::Size(640, 860));
        Pictures.Add("popup_large_line.png", eng::Size(560, 8));
        Pictures.Add("btn_big_blue.png", eng::Size(200, 100));
        Pictures.Add("btn_long_green.png", eng::Size(360, 110));
        Pictures.Add("btn_circle_green.png", eng::Size(120, 120));
        Pictures.Add("btn_facebook.png", eng::Size(300, 80));
        Pictures.Add("bg_photo.png", eng::Size(110, 110));
        // One size does for the icons, as no check here measures them.
        for (const char* f :
             {"icon_o.png", "icon_x.png", "icon_sound.png", "icon_sound_off.png", "icon_bgm.png", "icon_bgm_off.png",
              "icon_notice.png", "icon_notice_off.png", "icon_language.png", "icon_movie.png", "icon_cs.png"})
            Pictures.Add(f, eng::Size(40, 40));
        std::vector<std::pair<int, std::string>> texts = {
            {5, "Settings"}, {27, "Close"}, {140, "Help"}, {248, "Loading"}};
        // A text carries its own id, so a message of "T110" tells that the dialog looked up text
        // 110.
        for (int id : {110, 111, 119, 121, 122, 123, 124, 125, 126, 127})
            texts.push_back({id, "T" + std::to_string(id)});
        Load_Texts(texts);
        G.Option.Set_Language(13);
        G.FB_Login = 0;
        // Host methods are matched by name and JNI signature: this one takes two strings and
        // returns nothing, the next takes a string and an int.
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        Host->answer("checkingEEAUser", "()Z", eng::HostValue::Boolean(false), false);
    }

    void TearDown() override
    {
        // The frames go before the base fixture is torn down, the reverse of the order in SetUp.
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // Clears the host's records once the lobby has settled, so a test sees only the calls it
    // caused itself. Callers check the pointer for null before using it.
    Scene_Main* Ready()
    {
        Scene_Main* lobby = Settled();
        Host->clearRecords();
        return lobby;
    }

    static std::string Message(const Popup_Alarm& a)
    {
        // Before the dialog is built there is no label, and the message then reads as empty.
        return Peek(a, Alarm_Peek::Message) ? Peek(a, Alarm_Peek::Message)->getString() : std::string();
    }
    // Shown and Hidden are not opposites: a button that is visible but disabled is neither. That
    // is why the layout test asks both questions of a button.
    static bool Shown(const eng::MenuItemSprite* b) { return b->isVisible() && b->isEnabled(); }
    static bool Hidden(const eng::MenuItemSprite* b) { return !b->isVisible() && !b->isEnabled(); }

    Goal_Frames Pictures;
};

// ---- the dialog ----

TEST_F(Lobby_Alarm, EachTypeLaysOutItsMessageAndButtons)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Alarm& a = lobby->m_Popup_Alarm;
    // The rows run on one dialog, so each layout also has to undo the one before: type 7 shows No,
    // and type 8 must hide it again. Type 7 has two buttons, at 0.25 * 600 = 150 and at 450; a
    // lone button sits in the middle at 300.
    const struct
    {
        int Type;
        const char* Message;
        bool Yes, No, Ok;
        float Yes_X; // in panel widths
    } rows[] = {
        {0, "T110", true, false, false, 0.5f}, {1, "T111", true, false, false, 0.5f},
        {3, "T119", true, false, false, 0.5f}, {4, "T121", true, false, false, 0.5f},
        {5, "T122", true, false, false, 0.5f}, {6, "T123", true, false, false, 0.5f},
        {7, "T124", true, true, false, 0.25f}, {8, "T125", true, false, false, 0.5f},
        {9, "T126", true, false, false, 0.5f}, {10, "T127", false, false, true, 0.5f},
        {2, "0", true, false, false, 0.5f}, // no amount was set
    };
    for (const auto& row : rows) {
        // The second argument is the type to show after Yes; -1 means none follows.
        a.Set_Type(row.Type, -1);
        const std::string what = "type " + std::to_string(row.Type);
        EXPECT_EQ(Message(a), row.Message) << what;
        EXPECT_EQ(Shown(Peek(a, Alarm_Peek::Btn_Yes)), row.Yes) << what;
        EXPECT_EQ(Hidden(Peek(a, Alarm_Peek::Btn_Yes)), !row.Yes) << what;
        EXPECT_EQ(Shown(Peek(a, Alarm_Peek::Btn_No)), row.No) << what;
        EXPECT_EQ(Hidden(Peek(a, Alarm_Peek::Btn_No)), !row.No) << what;
        EXPECT_EQ(Shown(Peek(a, Alarm_Peek::Btn_Ok)), row.Ok) << what;
        EXPECT_EQ(Hidden(Peek(a, Alarm_Peek::Btn_Ok)), !row.Ok) << what;
        EXPECT_TRUE(Hidden(Peek(a, Alarm_Peek::Btn_No2))) << what;
        // Checked for type 10 as well, where Yes is hidden but still placed at the middle.
        EXPECT_NEAR(Peek(a, Alarm_Peek::Btn_Yes)->getPositionX(), row.Yes_X * 600.f, 0.01f) << what;
        EXPECT_NEAR(Peek(a, Alarm_Peek::Btn_Yes)->getPositionY(), -67.f, 0.01f) << what;
        if (row.No)
            EXPECT_NEAR(Peek(a, Alarm_Peek::Btn_No)->getPositionX(), 450.f, 0.01f) << what;
        EXPECT_NEAR(Peek(a, Alarm_Peek::Message)->getPositionX(), 300.f, 0.01f) << what;
        // 252 is 0.7 of the panel's height of 360.
        EXPECT_NEAR(Peek(a, Alarm_Peek::Message)->getPositionY(), 252.f, 0.01f) << what;
        // laying out never shows it
        EXPECT_FALSE(a.Get_Visible()) << what;
        EXPECT_FALSE(lobby->isPopup()) << what;
        EXPECT_TRUE(lobby->Run) << what;
    }
    // built once, on the lobby above everything, panel and buttons centred together
    EXPECT_EQ(Peek(a, Alarm_Peek::Panel)->getParent(), lobby);
    EXPECT_EQ(Peek(a, Alarm_Peek::Panel)->getLocalZOrder(), 1000000);
    EXPECT_EQ(Peek(a, Alarm_Peek::Dim)->getParent(), lobby);
    EXPECT_FALSE(Peek(a, Alarm_Peek::Dim)->isVisible());
    // The buttons hang 67 below the panel's bottom edge, so the panel itself sits 55 above the
    // middle of the screen at 640.
    EXPECT_NEAR(Peek(a, Alarm_Peek::Panel)->getPositionY(), 640.f + 55.f, 0.01f);
    EXPECT_EQ(Host->cloudPairs(), std::vector<std::string>()) << "type 2 without an amount grants nothing";
}

TEST_F(Lobby_Alarm, TheNoticeChainGrantsItsGoldOnce)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Alarm& a = lobby->m_Popup_Alarm;
    G.Info.Set_Jewel(1000);
    const std::string game = eng::FileUtils::getInstance()->getWritablePath() + "Game.txt";
    // With the old save gone, finding the file later proves that the grant saved the game.
    std::filesystem::remove(game);

    a.Set_Gold(300);
    // Laying out type 0 pays nothing yet, even with an amount set. The gold is added when type 2
    // is laid out, which here happens on Yes.
    a.Set_Type(0, 2);
    EXPECT_FALSE(a.Get_Visible());
    EXPECT_EQ(G.Info.Get_Jewel(), 1000);
    // Showing the dialog stops the lobby behind it, and closing it sets Run again.
    a.Set_Visible(true);
    EXPECT_TRUE(a.Get_Visible());
    EXPECT_TRUE(Peek(a, Alarm_Peek::Dim)->isVisible());
    EXPECT_FALSE(lobby->Run);
    EXPECT_TRUE(lobby->isPopup());
    EXPECT_EQ(Message(a), "T110");

    Audio_Recorder()->clear();
    // The handler is called directly with no sender. It lays out type 2 in the same dialog and
    // leaves it open, taking the gold from 1000 to 1300.
    a.Callback_Yes(nullptr);
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
    EXPECT_TRUE(a.Get_Visible()) << "the second page shows";
    EXPECT_FALSE(lobby->Run);
    EXPECT_EQ(Message(a), "300");
    EXPECT_EQ(G.Info.Get_Jewel(), 1300);
    EXPECT_TRUE(std::filesystem::exists(game)) << "saved";
    // Read after the press, so that it matches the count sent along with the save.
    const std::string count = std::to_string(G.Info.Get_Save_Count());
    EXPECT_EQ(Host->cloudPairs(),
              (std::vector<std::string>{"Clear=NONE", "Save_Count=" + count, "Gold=1300", "Send=NONE"}));

    // yes again closes; laying type 2 out again without a new amount grants nothing
    a.Callback_Yes(nullptr);
    EXPECT_FALSE(a.Get_Visible());
    EXPECT_TRUE(lobby->Run);
    // The amount stays for the message but has been paid out, so the gold remains 1300 instead of
    // 1600 and no further pairs reach the host.
    a.Set_Type(2, -1);
    EXPECT_EQ(Message(a), "300");
    EXPECT_EQ(G.Info.Get_Jewel(), 1300);
    EXPECT_EQ(Host->cloudPairs().size(), 4u);
}

TEST_F(Lobby_Alarm, TheFollowUpValueChoosesTheSecondPage)
{
    // Type 5 has a layout of its own, yet as a follow-up it just closes the dialog, as 0 and -1
    // do. Follow-up 1 opens a second page here, and 2 does so in the test above.
    const struct
    {
        int Next;
        bool Second_Page;
        const char* Message;
    } rows[] = {{1, true, "T111"}, {0, false, "T110"}, {5, false, "T110"}, {-1, false, "T110"}};
    for (const auto& row : rows) {
        Next_Case();
        // The lobby is fetched again after Next_Case, so no pointer from the row before is used.
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        Popup_Alarm& a = lobby->m_Popup_Alarm;
        const int gold = G.Info.Get_Jewel();
        // An amount is waiting in each row, but none of them reaches type 2, so the gold must not
        // change.
        a.Set_Gold(300);
        a.Set_Type(0, row.Next);
        a.Set_Visible(true);
        a.Callback_Yes(nullptr);
        EXPECT_EQ(a.Get_Visible(), row.Second_Page) << row.Next;
        EXPECT_EQ(lobby->Run, !row.Second_Page) << row.Next;
        EXPECT_EQ(Message(a), row.Message) << row.Next;
        EXPECT_EQ(G.Info.Get_Jewel(), gold) << row.Next;
        EXPECT_EQ(Host->cloudPairs(), std::vector<std::string>()) << row.Next;
    }
}

TEST_F(Lobby_Alarm, ANegativeTotalBecomesZero)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    G.Info.Set_Jewel(100);
    // 100 - 250 would be -150, and the total stops at 0. The message still shows the amount as it
    // was given.
    lobby->m_Popup_Alarm.Set_Gold(-250);
    lobby->m_Popup_Alarm.Set_Type(2, -1);
    EXPECT_EQ(Message(lobby->m_Popup_Alarm), "-250");
    EXPECT_EQ(G.Info.Get_Jewel(), 0);
    // The gold is the third pair sent, after Clear and Save_Count.
    EXPECT_EQ(Host->cloudPairs()[2], "Gold=0");
}

TEST_F(Lobby_Alarm, NoAndOkCloseAndGiveTheLobbyBack)
{
    // Pairs a type with a button that it shows: No on the two-button type 7, Ok on type 10 and Yes
    // on type 3.
    const struct
    {
        int Type;
        void (Popup_Alarm::*Press)(eng::Ref*);
    } rows[] = {{7, &Popup_Alarm::Callback_No}, {10, &Popup_Alarm::Callback_Ok}, {3, &Popup_Alarm::Callback_Yes}};
    for (const auto& row : rows) {
        Next_Case();
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        Popup_Alarm& a = lobby->m_Popup_Alarm;
        a.Set_Type(row.Type, -1);
        a.Set_Visible(true);
        // If the lobby were still running here, finding it running after the press would prove
        // nothing.
        ASSERT_FALSE(lobby->Run);
        Audio_Recorder()->clear();
        (a.*row.Press)(nullptr);
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1) << row.Type;
        EXPECT_FALSE(a.Get_Visible()) << row.Type;
        EXPECT_FALSE(Peek(a, Alarm_Peek::Dim)->isVisible()) << row.Type;
        EXPECT_TRUE(lobby->Run) << row.Type;
    }
}

TEST_F(Lobby_Alarm, TheBackKeyClosesAShownDialogOnly)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Alarm& a = lobby->m_Popup_Alarm;
    // never built: the key is not the dialog's, and the lobby asks the exit popup
    EXPECT_FALSE(a.CHK_Back_Key());
    // Set_Type is what builds the dialog, so showing it earlier does nothing and must not stop the
    // lobby.
    a.Set_Visible(true);
    EXPECT_FALSE(a.Get_Visible());
    EXPECT_TRUE(lobby->Run);

    a.Set_Type(1, -1);
    EXPECT_FALSE(a.CHK_Back_Key()) << "built but not shown";
    a.Set_Visible(true);
    // Goes through the lobby's own key handler, which shows that the dialog is asked before the
    // exit popup.
    lobby->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
    EXPECT_FALSE(a.Get_Visible());
    EXPECT_TRUE(lobby->Run);
    EXPECT_FALSE(lobby->m_Popup_Exit.Get_Visible()) << "the key was the dialog's";
    EXPECT_FALSE(a.CHK_Back_Key());
}

// A dialog with no owner has nowhere to draw: it stays unbuilt and grants nothing.
TEST_F(Lobby_Alarm, WithoutAnOwnerNothingIsBuilt)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    G.Info.Set_Jewel(100);
    Popup_Alarm lone;
    // Both possible owners are null here.
    lone.Init_Popup_Alarm(nullptr, nullptr);
    lone.Set_Gold(300);
    // On a built dialog this would add 300 at once; the gold staying at 100 shows that the grant
    // depends on the build.
    lone.Set_Type(2, -1);
    lone.Set_Visible(true);
    EXPECT_EQ(Peek(lone, Alarm_Peek::Panel), nullptr);
    EXPECT_FALSE(lone.Get_Visible());
    EXPECT_FALSE(lone.CHK_Back_Key());
    EXPECT_EQ(G.Info.Get_Jewel(), 100);
    // The help page follows the same rule: with no options popup to belong to, showing it builds
    // nothing.
    Popup_Help help;
    help.Init_Popup_Help(nullptr);
    help.Set_Visible(true);
    EXPECT_EQ(Peek(help, Help_Peek::Panel), nullptr);
    EXPECT_FALSE(help.CHK_Back_Key());
}

// The cloud-load question: with an options owner, yes shows its connecting
// overlay and gives the options back their input; without one, it only asks
// the host and leaves the lobby usable.
TEST_F(Lobby_Alarm, CloudLoadYesShowsTheOverlayOnlyWithAnOptionsOwner)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Alarm& own = lobby->m_Popup_Alarm;
    own.Set_Type(7, -1);
    own.Set_Visible(true);
    own.Callback_Yes(nullptr);
    EXPECT_FALSE(own.Get_Visible());
    EXPECT_TRUE(lobby->Run);
    // No dim layer exists, so the overlay of the options was not even built.
    EXPECT_EQ(lobby->m_Popup_Option.Get_Util_Alarm_Connect()->Get_Dim(), nullptr);

    lobby->Callback_Option(nullptr);
    // Gives the options time to slide in before their state is read.
    Frames(60);
    Popup_Option& o = lobby->m_Popup_Option;
    ASSERT_TRUE(o.Get_Visible());
    Popup_Alarm held;
    // Owned by the options this time, so its panel goes into their popup layer instead of the
    // lobby.
    held.Init_Popup_Alarm(&o, nullptr);
    held.Set_Type(7, -1);
    EXPECT_EQ(Peek(held, Alarm_Peek::Panel)->getParent(), Peek(o, Option_Peek::Popup_Layer));
    held.Set_Visible(true);
    // The dialog switches off the options' menu while it is open, and Yes switches it on again.
    EXPECT_FALSE(Peek(o, Option_Peek::Menu)->isEnabled());
    EXPECT_FALSE(lobby->Run) << "the lobby stays off under the options";
    held.Callback_Yes(nullptr);
    EXPECT_FALSE(held.Get_Visible());
    EXPECT_TRUE(Peek(o, Option_Peek::Menu)->isEnabled());
    ASSERT_NE(o.Get_Util_Alarm_Connect()->Get_Dim(), nullptr);
    EXPECT_TRUE(o.Get_Util_Alarm_Connect()->Get_Dim()->isVisible());
    // The nodes hang in the options' layer while the dialog is a local of this test, so they are
    // taken out before it is destroyed.
    Peek(held, Alarm_Peek::Panel)->removeFromParent();
    Peek(held, Alarm_Peek::Dim)->removeFromParent();
}

// ---- the help page ----

class Lobby_Help : public Lobby_Alarm
{
protected:
    // Opens the options and lets them come to rest. The pointer is to a member of the lobby, so it
    // is good only as long as that lobby is.
    Popup_Option* Open(Scene_Main* lobby)
    {
        lobby->Callback_Option(nullptr);
        Frames(60);
        return &lobby->m_Popup_Option;
    }
};

TEST_F(Lobby_Help, OpeningClosesTheOptionsAndClosingBringsThemBackSlidingIn)
{
    // Both ways of closing lead to the same state; they differ in the click sound, which only the
    // button plays.
    const struct
    {
        const char* Name;
        bool By_Key;
    } rows[] = {{"button", false}, {"back key", true}};
    for (const auto& row : rows) {
        Next_Case();
        Scene_Main* lobby = Ready();
        ASSERT_NE(lobby, nullptr);
        Popup_Option* o = Open(lobby);
        Popup_Help help;
        help.Init_Popup_Help(o);
        // A page that was not built leaves the back key to others.
        EXPECT_FALSE(help.CHK_Back_Key()) << row.Name;

        // Unlike the alarm, the page has no separate layout call: showing it builds the panel and
        // closes the options.
        help.Set_Visible(true);
        ASSERT_NE(Peek(help, Help_Peek::Panel), nullptr);
        EXPECT_TRUE(help.Get_Visible()) << row.Name;
        EXPECT_TRUE(Peek(help, Help_Peek::Menu)->isVisible()) << row.Name;
        EXPECT_FALSE(o->Get_Visible()) << row.Name;
        EXPECT_EQ(Text_Of(Peek(help, Help_Peek::Font_Title)), "Help") << row.Name;
        EXPECT_EQ(Text_Of(Peek(help, Help_Peek::Font_Close)), "Close") << row.Name;
        // No frame has run yet, so the page appears in the centre at once without sliding.
        EXPECT_EQ(Peek(help, Help_Peek::Panel)->getPosition(), G.Win_Center) << row.Name;
        EXPECT_TRUE(Peek(help, Help_Peek::Panel)->isVisible()) << row.Name;
        Frames(10);

        // Drops the sounds made while opening, so the counts below belong to the close.
        Audio_Recorder()->clear();
        if (row.By_Key)
            EXPECT_TRUE(help.CHK_Back_Key());
        else
            help.Callback_Close(nullptr);
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), row.By_Key ? 0 : 1) << row.Name;
        EXPECT_FALSE(help.Get_Visible()) << row.Name;
        EXPECT_FALSE(Peek(help, Help_Peek::Menu)->isVisible()) << row.Name;
        EXPECT_TRUE(o->Get_Visible()) << row.Name;
        EXPECT_GT(Effect_Plays("SOUND_SLIDE_POPUP.wav"), 0) << row.Name << ": the options slide in";
        // Read before a frame runs: the panel starts beyond the left edge, and 60 frames later it
        // rests at a height of 0.55 * 1280 = 704.
        EXPECT_LT(Peek(o, Option_Peek::Panel)->getPositionX(), 0.f) << row.Name << ": from the left";
        Frames(60);
        EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionY(), 0.55f * 1280.f, 0.01f) << row.Name;
        EXPECT_TRUE(Peek(o, Option_Peek::Menu)->isEnabled()) << row.Name;
        EXPECT_FALSE(help.CHK_Back_Key()) << row.Name;
        // The page is a local of the loop, so its panel leaves the scene before the page is
        // destroyed.
        Peek(help, Help_Peek::Panel)->removeFromParent();
    }
}

TEST_F(Lobby_Help, AShortTextStillScrollsToItsLimit)
{
    Scene_Main* lobby = Ready();
    ASSERT_NE(lobby, nullptr);
    Popup_Option* o = Open(lobby);
    Popup_Help help;
    help.Init_Popup_Help(o);
    // not built: touches and frames do nothing
    help.Touch_Down(eng::Vec2(360, 600));
    // With no panel built, neither the touch nor the frame may reach for one.
    help.Process(DT);
    help.Set_Visible(true);
    // The scroll range is the content height less the page height: 1535 - 860 = 675.
    EXPECT_NEAR(Peek(help, Help_Peek::Slider).Get_Limit(), 1535.f - 860.f, 0.01f);
    eng::Layer* content = Peek(help, Help_Peek::Slider).Get_Layer();
    ASSERT_NE(content, nullptr);
    // a long drag up stops at the limit
    help.Touch_Down(eng::Vec2(360, 300));
    // The finger travels 1200 in steps of 100, well past the limit of 675, with a frame after each
    // step.
    for (int y = 300; y <= 1500; y += 100) {
        help.Touch_Move(eng::Vec2(360, static_cast<float>(y)));
        Frame();
    }
    help.Touch_Up(eng::Vec2(360, 1500));
    Frames(120);
    // The page is a local of this test, so its Process is called by hand to let the slider settle
    // after the release.
    for (int i = 0; i < 120; ++i)
        help.Process(DT);
    EXPECT_NEAR(content->getPositionY(), 1535.f - 860.f, 0.01f);
    // hidden, the page takes no touch
    help.Set_Visible(false);
    help.Touch_Down(eng::Vec2(360, 1000));
    // On a visible page this drag of 900 downwards would move the content; here it must stay at
    // 675.
    help.Touch_Move(eng::Vec2(360, 100));
    EXPECT_NEAR(content->getPositionY(), 1535.f - 860.f, 0.01f);
    Peek(help, Help_Peek::Panel)->removeFromParent();
}

} // namespace
