// The time-machine selector and the lobby's info popup: entering an era, the
// selector's entrance, layout, texts and list; the info popup's three types,
// its review offer, its back key and the way on to the next hidden area.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/Game_Info.h"
#include "core/ui/Ex_Menu.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "story/Scene_HA.h"
#include "story/Scene_Restart.h"
#include "story/Story_Globals.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"

namespace {

// Sound tests match these file names exactly against what the recorder played, so a renamed sound
// must be changed here as well.
const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
const char* const SOUND_SLIDE = "SOUND_SLIDE_POPUP.wav";
// The key code cast once to the plain int that the tests hand to onKeyReleased.
const int BACK = static_cast<int>(eng::KeyCode::BACK);

// Fixture for both popups. It adds frames of known sizes, texts of known ids and backgrounds to
// the lobby fixture, so that positions, strings and saved bytes can be worked out by hand.
class Lobby_Popups : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        // The default panel is 860 high, taller than the 796.5 at which the list begins to scroll,
        // so the selector stands still unless a test asks for a lower panel.
        Add_Frames(eng::Size(640, 860));
        // The ids are not in a neat run: eras A to D use 492, 494, 495 and 496 while era E uses
        // 353. The %d in 243 is filled from Box_Open_Star, so 20 gives "Need 20 stars".
        Load_Texts({{3, "Stage %d"},
                    {27, "Close"},
                    {65, "OK"},
                    {93, "Goals"},
                    {242, "Enter"},
                    {243, "Need %d stars"},
                    {244, "Last stage"},
                    {245, "More soon"},
                    {246, "New area"},
                    {248, "Loading"},
                    {337, "Review us"},
                    {353, "Era E"},
                    {356, "Time trip"},
                    {492, "Era A"},
                    {494, "Era B"},
                    {495, "Era C"},
                    {496, "Era D"},
                    {590, "Garden"}});
        Write_Backgrounds();
        G.Info.Set_Stage(500);
        G.Info.Set_Stage_Select(500);
        // This level turns up again in the bytes of Level.txt and in the cloud pair "Level=537";
        // changing it here breaks both expectations.
        G.Info.Set_Level(537);
        // A global that outlives a test. The hidden-area OK sets it to 20, and other tests expect
        // to find 0.
        g_ReStart = 0;
        // Entering an era saves to the cloud through these two host methods. Both return void,
        // hence the empty host value; the signatures must match the call, strings and int alike.
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
    }

    void TearDown() override
    {
        // The frames go before the base fixture is torn down, the reverse of the order in SetUp.
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // The test frames of both popups; the selector's panel of the size given.
    void Add_Frames(eng::Size panel)
    {
        // Clearing first lets a test call this again after SetUp with another panel height without
        // two frames under one name.
        Pictures.Remove_All();
        Pictures.Add("popup_large.png", panel);
        Pictures.Add("popup_large_line.png", eng::Size(560, 8));
        Pictures.Add("btn_circle_yellow.png", eng::Size(96, 96));
        Pictures.Add("icon_enter.png", eng::Size(48, 48));
        Pictures.Add("icon_close.png", eng::Size(48, 48));
        Pictures.Add("btn_long_green.png", eng::Size(360, 110));
        Pictures.Add("btn_long_blue.png", eng::Size(360, 110));
        Pictures.Add("popup_common.png", eng::Size(600, 360));
        Pictures.Add("eff_star.png", eng::Size(120, 120));
        Pictures.Add("ha_area_02.png", eng::Size(240, 320));
        // File names count from 1 while eras count from 0, so era 0 shows icon_area_001 and era 4
        // shows icon_area_005.
        for (int i = 1; i <= 5; ++i) {
            Pictures.Add("icon_area_00" + std::to_string(i) + ".png", eng::Size(96, 96));
            Pictures.Add("img_target_00" + std::to_string(i) + ".png", eng::Size(160, 40));
        }
    }

    // Reads a saved file whole, in binary so that no byte is translated. A file that cannot be
    // opened gives an empty string, not an error.
    std::string Saved(const char* name)
    {
        std::ifstream in(Data() + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Builds the bytes a file of 32-bit integers should hold, lowest byte first whatever the
    // machine's own order: 537 is 0x219 and becomes 19 02 00 00.
    static std::string Little_Endian(std::initializer_list<int32_t> values)
    {
        std::string out;
        for (int32_t v : values) {
            // Shifting is done on the unsigned value so that negative numbers come out as two's
            // complement; -1 gives four ff bytes.
            const uint32_t u = static_cast<uint32_t>(v);
            for (int b = 0; b < 4; ++b)
                out += static_cast<char>((u >> (8 * b)) & 0xff);
        }
        return out;
    }

    // A settled lobby with the selector opened from its button and slid in.
    Scene_Main* With_Selector()
    {
        Scene_Main* lobby = Settled();
        // The null is passed on because a helper that returns a value cannot use ASSERT itself;
        // callers check it before they touch the lobby.
        if (!lobby)
            return nullptr;
        lobby->Callback_TimeMachine(nullptr);
        // Forty frames outlast the entrance: the close button shows by the fifth frame and the
        // panel is at rest by the thirty-fifth.
        Frames(40);
        // Forgets the sounds and host calls of the opening, so that a test counts only what its
        // own actions cause.
        Audio_Recorder()->clear();
        Host->clearRecords();
        return lobby;
    }

    // True only for a visible sprite whose frame is the very object the cache holds under that
    // name. A sprite without a frame is turned down first, so two null pointers cannot count as a
    // match.
    static bool Shows_Frame(const eng::Sprite* s, const char* frame)
    {
        return s->isVisible() && s->getSpriteFrame() &&
               s->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    // Layout positions are products of sizes and fractions, so they are compared with a small
    // tolerance instead of exactly.
    static void Expect_Near(const eng::Vec2& a, const eng::Vec2& b)
    {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }

    // Counts the recorded requests for the review page; the number is a running total, not the
    // count since the last check.
    size_t Review_Calls() const { return Host->callsTo("ReviewView").size(); }

    Goal_Frames Pictures;
};

// ---- the time-machine selector ----

TEST_F(Lobby_Popups, EnteringAnEraSelectsItSavesItAndPutsItsBackgroundUp)
{
    // The rows enter each of the five eras, coming from normal mode (-1), from a higher era, from
    // a lower one and from the era itself, which must still save and refresh everything.
    const struct
    {
        const char* Name;
        int From, Era;
    } rows[] = {
        {"era 0 from normal mode", -1, 0}, {"era 1 from era 3", 3, 1},        {"era 2 from era 4", 4, 2},
        {"era 3 from era 0", 0, 3},        {"era 4 from normal mode", -1, 4}, {"era 2, already selected", 2, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        G.Info.Set_TM_Select(row.From);
        Scene_Main* lobby = With_Selector();
        ASSERT_NE(lobby, nullptr);
        Popup_TM& tm = lobby->m_Popup_TM;
        ASSERT_TRUE(tm.Get_Visible());
        // While the selector is open the lobby is stopped and its own buttons are hidden; closing
        // must undo both.
        EXPECT_FALSE(lobby->Run);
        EXPECT_FALSE(lobby->UI_Layer->isVisible());
        // A leftover pick, set to something other than -1 so that the check for -1 below proves
        // entering cleared it.
        lobby->TM_Pick = 612;

        // The button is found by row number, which is also its tag and the era it enters.
        Peek(tm, TM_Peek::Row)[row.Era].Btn_Enter->activate();
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
        EXPECT_FALSE(tm.Get_Visible());
        EXPECT_EQ(G.Info.Get_TM_Select(), row.Era);
        // The file holds two integers, the level and then the era. For era 3 that is 19 02 00 00
        // 03 00 00 00.
        EXPECT_EQ(Saved("Level.txt"), Little_Endian({537, row.Era}));
        // The order counts here: the pairs are framed by Clear at the start and Send at the end,
        // with the values between them.
        EXPECT_EQ(Host->cloudPairs(),
                  (std::vector<std::string>{"Clear=NONE", "Level=537", "TMS=" + std::to_string(row.Era), "Send=NONE"}));
        // The lobby's background and the loading cover are separate nodes, and both must change to
        // the chosen era.
        EXPECT_EQ(Background_Of(lobby->BG), row.Era);
        EXPECT_EQ(Background_Of(lobby->Loading_Cover), row.Era);
        EXPECT_EQ(lobby->TM_Pick, -1);
        // The lobby is back, and its next start draws a stage of the era.
        EXPECT_TRUE(lobby->Run);
        EXPECT_TRUE(lobby->UI_Layer->isVisible());
        // The start draws a stage, so only its range can be checked: each era owns a hundred
        // stages from 500 on, which makes era 3 run from 800 to 899.
        lobby->Callback_Stage_Start(nullptr);
        EXPECT_GE(G.Info.Get_Stage_Select(), 500 + 100 * row.Era);
        EXPECT_LE(G.Info.Get_Stage_Select(), 599 + 100 * row.Era);
    }
}

TEST_F(Lobby_Popups, AnEraOutsideTheFiveEntersNothing)
{
    Scene_Main* lobby = With_Selector();
    ASSERT_NE(lobby, nullptr);
    Popup_TM& tm = lobby->m_Popup_TM;
    // Starting in era 1 makes a wrong write visible, whichever of the tags below it came from.
    G.Info.Set_TM_Select(1);
    // One past the last era, one below the first and one far off. -1 matters most, since as a
    // selection it means normal mode and storing it would leave the era.
    for (int tag : {5, -1, 100}) {
        SCOPED_TRACE(tag);
        eng::Node* button = eng::Node::create();
        // The call-back reads the era from its sender's tag, so a bare node is enough to offer it
        // a number that no real button carries.
        button->setTag(tag);
        tm.Callback_Enterance(button);
    }
    // A call without a sender has no tag to read and must be ignored like a wrong one.
    tm.Callback_Enterance(nullptr);
    // Refusing means no effect at all: the popup stays open, nothing is saved or sent, no sound
    // plays and the lobby stays stopped.
    EXPECT_TRUE(tm.Get_Visible());
    EXPECT_EQ(G.Info.Get_TM_Select(), 1);
    EXPECT_FALSE(std::filesystem::exists(Data() + "/Level.txt"));
    EXPECT_TRUE(Host->cloudPairs().empty());
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 0);
    EXPECT_FALSE(lobby->Run);
}

TEST_F(Lobby_Popups, TheSelectorSlidesInAndTakesTheBackKeyOnlyOnceItsCloseButtonShows)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_TM& tm = lobby->m_Popup_TM;
    // A closed popup must leave the key alone, or the lobby's other popups would never get it.
    EXPECT_FALSE(tm.CHK_Back_Key());
    lobby->Callback_TimeMachine(nullptr);
    ASSERT_TRUE(tm.Get_Visible());
    EXPECT_EQ(Peek(tm, TM_Peek::Panel)->getParent(), lobby);
    EXPECT_EQ(Peek(tm, TM_Peek::Panel)->getLocalZOrder(), 100);
    // The slide begins at x 1360, which is 720 plus the panel's width of 640, and ends at x 360
    // with y unchanged.
    EXPECT_EQ(Peek(tm, TM_Peek::Panel)->getPosition(), eng::Vec2(720 + 640, 640));
    EXPECT_EQ(Effect_Plays(SOUND_SLIDE), 1);
    // Menu, close button and title are held back during the first frames so that the panel cannot
    // be closed as it comes in.
    EXPECT_FALSE(Peek(tm, TM_Peek::Close_Menu)->isEnabled());
    EXPECT_FALSE(Peek(tm, TM_Peek::Btn_Close)->isVisible());
    EXPECT_FALSE(Peek(tm, TM_Peek::Font_Title).Get_Visible());
    // The texts are set already at the opening, while the title is still hidden.
    EXPECT_EQ(Text_Of(Peek(tm, TM_Peek::Font_Title)), "Time trip");
    EXPECT_EQ(Text_Of(Peek(tm, TM_Peek::Font_Close)), "Close");
    // In row order, which is also the order of the eras; the text ids behind them are not in
    // sequence.
    const char* names[] = {"Era A", "Era B", "Era C", "Era D", "Era E"};
    for (int i = 0; i < Popup_TM::ERAS; ++i) {
        EXPECT_EQ(Text_Of(Peek(tm, TM_Peek::Row)[i].Font_Name), names[i]);
        EXPECT_EQ(Peek(tm, TM_Peek::Row)[i].Info->getString(), "Goals");
    }

    // Three frames in, before the close button: the key goes on to the lobby's others.
    Frames(3);
    EXPECT_FALSE(tm.CHK_Back_Key());
    EXPECT_TRUE(tm.Get_Visible());
    EXPECT_FALSE(Peek(tm, TM_Peek::Btn_Close)->isVisible());
    // Five frames after the opening the button, the title and the menu come together, and from
    // here the back key works.
    Frames(2);
    EXPECT_TRUE(Peek(tm, TM_Peek::Btn_Close)->isVisible());
    EXPECT_TRUE(Peek(tm, TM_Peek::Font_Title).Get_Visible());
    EXPECT_TRUE(Peek(tm, TM_Peek::Close_Menu)->isEnabled());
    // By now the panel has arrived and the close button has finished its pop, so its scale is back
    // at 1.
    Frames(30);
    EXPECT_EQ(Peek(tm, TM_Peek::Panel)->getPosition(), eng::Vec2(360, 640));
    EXPECT_FLOAT_EQ(Peek(tm, TM_Peek::Btn_Close)->getScale(), 1.f);

    // Sent through the lobby's handler rather than to the popup, to show that the lobby passes the
    // key on.
    lobby->onKeyReleased(BACK, nullptr);
    EXPECT_FALSE(tm.Get_Visible());
    EXPECT_FALSE(Peek(tm, TM_Peek::Close_Menu)->isVisible());
    EXPECT_TRUE(lobby->Run);
    EXPECT_TRUE(lobby->UI_Layer->isVisible());
    // Closing is not entering: the selection remains normal mode.
    EXPECT_EQ(G.Info.Get_TM_Select(), -1);
    EXPECT_FALSE(tm.CHK_Back_Key());
    // One key press does one thing. The selector used it up, so the exit popup must not open as
    // well.
    EXPECT_FALSE(lobby->m_Popup_Exit.Get_Visible());

    // Its close button does the same, with the button sound.
    lobby->Callback_TimeMachine(nullptr);
    Frames(40);
    // Cleared after the entrance so that the count of one belongs to the close button.
    Audio_Recorder()->clear();
    Peek(tm, TM_Peek::Btn_Close)->activate();
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
    EXPECT_FALSE(tm.Get_Visible());
    EXPECT_TRUE(lobby->Run);
}

// Hand-worked from a 640 x 860 panel, bars 576 x 137.5 and 96 x 96 icons.
TEST_F(Lobby_Popups, TheSelectorsRowsStandInTheirWindow)
{
    Scene_Main* lobby = With_Selector();
    ASSERT_NE(lobby, nullptr);
    Popup_TM& tm = lobby->m_Popup_TM;
    EXPECT_EQ(Peek(tm, TM_Peek::List_Window)->getParent(), Peek(tm, TM_Peek::Panel));
    // The window is a child of the panel and the list layer a child of the window, so the rows
    // slide in with the panel and are clipped by the window.
    EXPECT_EQ(Peek(tm, TM_Peek::List_Window)->getPosition(), eng::Vec2(0, 70));
    // Not inverted means that the rows show inside the stencil's shape and are cut off outside it.
    EXPECT_FALSE(Peek(tm, TM_Peek::List_Window)->isInverted());
    EXPECT_EQ(Peek(tm, TM_Peek::List_Layer)->getParent(), Peek(tm, TM_Peek::List_Window));
    // Title and close button stand outside the panel: 911.6 is above its height of 860 and -86 is
    // below its lower edge.
    EXPECT_NEAR(Peek(tm, TM_Peek::Font_Title).Front_Label->getPositionY(), 911.6f, 0.01f);
    EXPECT_EQ(Peek(tm, TM_Peek::Btn_Close)->getPosition(), eng::Vec2(320, -86));
    EXPECT_EQ(Peek(tm, TM_Peek::Close_Menu)->getParent(), Peek(tm, TM_Peek::Panel));
    EXPECT_EQ(Peek(tm, TM_Peek::Close_Menu)->getLocalZOrder(), 1);
    for (int i = 0; i < Popup_TM::ERAS; ++i) {
        SCOPED_TRACE(i);
        const Popup_TM::Era_Row& row = Peek(tm, TM_Peek::Row)[i];
        EXPECT_NEAR(row.Bar->getPositionX(), 316.8f, 0.01f);
        // Rows go down in steps of 140, so the first stands at 661.2 and the last at 661.2 - 560 =
        // 101.2. With bars 137.5 high this leaves a gap of 2.5.
        EXPECT_NEAR(row.Bar->getPositionY(), 661.2f - 140.f * static_cast<float>(i), 0.01f);
        EXPECT_NEAR(row.Bar->getContentSize().width, 576.f, 0.01f);
        EXPECT_EQ(row.Bar->getContentSize().height, 137.5f);
        EXPECT_EQ(row.Bar->getOpacity(), 10);
        EXPECT_TRUE(Shows_Frame(row.Icon, ("icon_area_00" + std::to_string(i + 1) + ".png").c_str()));
        EXPECT_TRUE(Shows_Frame(row.Picture, ("img_target_00" + std::to_string(i + 1) + ".png").c_str()));
        // Positions from here on are relative to the bar. The icon's centre is 0.13 of the width
        // of 576 from the left and half the height up, 68.75.
        EXPECT_NEAR(row.Icon->getPositionX(), 74.88f, 0.01f);
        EXPECT_EQ(row.Icon->getPositionY(), 68.75f);
        EXPECT_NEAR(row.Picture->getPositionX(), 142.08f, 0.01f);
        EXPECT_NEAR(row.Picture->getPositionY(), 34.375f, 0.01f);
        // Anchored at its left edge, the picture begins exactly at x 142.08, in line with the
        // description above it, however wide it is.
        EXPECT_EQ(row.Picture->getAnchorPoint(), eng::Vec2(0, 0.5f));
        EXPECT_NEAR(row.Font_Name.Front_Label->getPositionY(), 109.75f, 0.01f);
        EXPECT_NEAR(row.Info->getPositionX(), 142.08f, 0.01f);
        EXPECT_NEAR(row.Info->getPositionY(), 81.91f, 0.01f);
        EXPECT_EQ(row.Info->getTextColor(), eng::Color4B(80, 0, 0, 255));
        // The tag ties the button to its era. If it drifted from the row number, a row would enter
        // another era than the one it names.
        EXPECT_EQ(row.Btn_Enter->getTag(), i);
        EXPECT_NEAR(row.Btn_Enter->getPositionX(), 518.4f, 0.01f);
        EXPECT_EQ(row.Btn_Enter->getPositionY(), 68.75f);
        EXPECT_TRUE(row.Menu->isEnabled());
    }
}

TEST_F(Lobby_Popups, AWideDescriptionIsSqueezedToItsRowAndANarrowOneIsNot)
{
    // Sixty wide letters are sure to exceed the row's 330 units; the assertions on the raw widths
    // below confirm it before the scale is checked.
    const std::string wide(60, 'W');
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_TM& tm = lobby->m_Popup_TM;
    // Wide, then narrow again, then wide: each show measures anew.
    for (bool is_wide : {true, false, true}) {
        SCOPED_TRACE(is_wide ? "wide" : "narrow");
        // Text 93 is the description shared by the rows and 492 is the name of the first row, so
        // row 0 shows both changes.
        Load_Texts({{93, is_wide ? wide : "Goals"}, {492, is_wide ? wide : "Era A"}});
        tm.Set_Visible(true);
        const eng::Label* info = Peek(tm, TM_Peek::Row)[0].Info;
        const eng::Label* name = Peek(tm, TM_Peek::Row)[0].Font_Name.Front_Label;
        if (is_wide) {
            ASSERT_GT(info->getContentSize().width, 330.f);
            ASSERT_GT(name->getContentSize().width, 330.f);
            // The content size does not include the scale, so width times scale is what is seen. A
            // label 660 wide would need a scale of 0.5 to fit 330.
            EXPECT_NEAR(info->getContentSize().width * info->getScaleX(), 330.f, 0.01f);
            EXPECT_NEAR(name->getContentSize().width * name->getScaleX(), 330.f, 0.01f);
        } else {
            EXPECT_EQ(info->getScaleX(), 1.f);
            EXPECT_EQ(name->getScaleX(), 1.f);
        }
        tm.Set_Visible(false);
    }
}

TEST_F(Lobby_Popups, TheListScrollsOnlyWhenItsRowsReachPastThePanel)
{
    // 860 leaves room to spare and 796.5 is the exact limit, so neither scrolls. At 600 there are
    // 196.5 to scroll: a drag of 100 is followed in full, one of 300 stops at 196.5.
    const struct
    {
        float Panel_Height;
        float Drag; // up, from the middle of the window
        float List_Y;
    } rows[] = {
        {860.f, 300.f, 0.f},
        {796.5f, 300.f, 0.f},
        {600.f, 100.f, 100.f},
        {600.f, 300.f, 196.5f},
    };
    Scene_Main* last = nullptr;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Panel_Height << " high, a drag of " << row.Drag);
        Next_Case();
        // The new panel must be in place before the lobby is opened, because the layout and the
        // scroll limit come from its size.
        Add_Frames(eng::Size(640, row.Panel_Height));
        Scene_Main* lobby = With_Selector();
        ASSERT_NE(lobby, nullptr);
        // The last row's lobby is kept for the checks after the loop. Its panel is 600 high, so
        // the list there has room to move.
        last = lobby;
        Popup_TM& tm = lobby->m_Popup_TM;
        const float limit = row.Panel_Height > 796.5f ? 0.f : 796.5f - row.Panel_Height;
        EXPECT_EQ(Peek(tm, TM_Peek::Slider)->Get_Limit(), limit);
        const eng::Vec2 at(360, 600);
        tm.Touch_Down(at);
        // The drag comes in two moves, as a finger would make it; the list must end at the total
        // and not add up the steps twice.
        tm.Touch_Move(at + eng::Vec2(0, 0.5f * row.Drag));
        tm.Touch_Move(at + eng::Vec2(0, row.Drag));
        EXPECT_NEAR(Peek(tm, TM_Peek::List_Layer)->getPositionY(), row.List_Y, 0.01f);
        // Let go, it may glide on, but never past its bounds.
        tm.Touch_Up(at + eng::Vec2(0, row.Drag));
        Frames(60);
        EXPECT_GE(Peek(tm, TM_Peek::List_Layer)->getPositionY(), 0.f);
        EXPECT_LE(Peek(tm, TM_Peek::List_Layer)->getPositionY(), limit);
    }

    // Stopped, the list takes no drag and the enter buttons no press; the
    // scroll position stays for the next opening.
    ASSERT_NE(last, nullptr);
    Popup_TM& tm = last->m_Popup_TM;
    // A position in the middle of the range of 196.5, so that an unwanted move up or down would
    // show.
    Peek(tm, TM_Peek::Slider)->Set_Pos_Y(100.f);
    tm.Set_Run(false);
    for (const Popup_TM::Era_Row& r : Peek(tm, TM_Peek::Row))
        EXPECT_FALSE(r.Menu->isEnabled());
    tm.Touch_Down(eng::Vec2(360, 600));
    tm.Touch_Move(eng::Vec2(360, 650));
    tm.Touch_Up(eng::Vec2(360, 650));
    // Waits after the release as well, since a drag that was wrongly taken might show only as a
    // glide.
    Frames(30);
    EXPECT_EQ(Peek(tm, TM_Peek::List_Layer)->getPositionY(), 100.f);
    tm.Set_Run(true);
    for (const Popup_TM::Era_Row& r : Peek(tm, TM_Peek::Row))
        EXPECT_TRUE(r.Menu->isEnabled());
    tm.Set_Visible(false);
    tm.Set_Visible(true);
    EXPECT_EQ(Peek(tm, TM_Peek::List_Layer)->getPositionY(), 100.f);
}

// ---- the info popup ----

TEST_F(Lobby_Popups, TheInfoPopupByType)
{
    // The picture a row expects to see. None means that neither of the two known pictures is
    // visible; it does not ask whether the sprite itself is hidden.
    enum class Pic { None, Star, Area };
    const struct
    {
        const char* Name;
        // An earlier show and hide on the same box, to catch titles, pictures and buttons that the
        // next type fails to reset.
        int Before_Type, Before_Value; // an earlier show, 0 for none
        int Type, Value;
        // Store_Stage is the released count and -1 means that there is none. With 40 released,
        // stage 38 still has a successor and gets a plain Close, while stage 39 is the last and
        // gets the review offer, as it does without a count.
        int32_t Store_Stage, Stage;
        bool Close;
        const char* Ok;
        bool Review;
        // Type 2 does not choose a picture. After the star box the star is still there, and on a
        // fresh box there is none. Type 3 does choose: without a record for its value, the picture
        // and title of the earlier area must go.
        Pic Picture;
        eng::Vec2 Picture_At;
        const char* Title; // null: hidden
        float Title_Size;
        eng::Vec2 Title_At;
        const char* Body;
        eng::Vec2 Body_At;
    } rows[] = {
        {"the star box with 20 stars",
         0,
         0,
         1,
         0,
         -1,
         500,
         false,
         "Close",
         false,
         Pic::Star,
         {300, 241.2f},
         nullptr,
         0,
         {},
         "Need 20 stars",
         {300, 115.2f}},
        {"the last stage, no released count",
         1,
         0,
         2,
         0,
         -1,
         500,
         false,
         "Review us",
         true,
         Pic::Star,
         {300, 241.2f},
         "Last stage",
         36,
         {300, 252},
         "More soon",
         {300, 144}},
        {"the last stage, more released",
         1,
         0,
         2,
         0,
         40,
         38,
         false,
         "Close",
         false,
         Pic::Star,
         {300, 241.2f},
         "Last stage",
         36,
         {300, 252},
         "More soon",
         {300, 144}},
        {"the last stage, at the released count",
         0,
         0,
         2,
         0,
         40,
         39,
         false,
         "Review us",
         true,
         Pic::None,
         {},
         "Last stage",
         36,
         {300, 252},
         "More soon",
         {300, 144}},
        {"the next hidden area",
         1,
         0,
         3,
         1,
         -1,
         500,
         true,
         "Enter",
         false,
         Pic::Area,
         {300, 162},
         "Garden",
         30,
         {300, 82.8f},
         "New area",
         {300, 262.8f}},
        {"a hidden area without a record",
         3,
         1,
         3,
         7,
         -1,
         500,
         true,
         "Enter",
         false,
         Pic::None,
         {},
         nullptr,
         0,
         {},
         "New area",
         {300, 262.8f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        G.Edit.Box_Open_Star = 20;
        // The stage data is set before the lobby is built and the box shown, as the box picks its
        // texts and button on showing.
        G.Store_Stage = row.Store_Stage;
        G.Info.Set_Stage(row.Stage);
        // Only area 1 gets a picture and a name here, which is what the row with value 1 shows;
        // the row with value 7 relies on having no record.
        HA_Info& area = G.Info.Tables.HA[1];
        std::snprintf(area.SPR_Name, sizeof(area.SPR_Name), "ha_area_02.png");
        area.Name_Text = 590;
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        Popup_Main& box = lobby->m_Popup_Main;
        if (row.Before_Type) {
            box.Set_Visible(true, row.Before_Type, row.Before_Value);
            box.Set_Visible(false, -1, 0);
            // The earlier show played its own slide sound; without this the count below would be
            // two.
            Audio_Recorder()->clear();
        }
        box.Set_Visible(true, row.Type, row.Value);

        ASSERT_TRUE(box.Get_Visible());
        EXPECT_EQ(Peek(box, Main_Peek::Popup_Layer)->getParent(), lobby);
        // Far above the selector's panel, which sits at 100 under the same lobby.
        EXPECT_EQ(Peek(box, Main_Peek::Popup_Layer)->getLocalZOrder(), 100009);
        EXPECT_EQ(Peek(box, Main_Peek::Type), row.Type);
        EXPECT_EQ(Peek(box, Main_Peek::Value), row.Value);
        EXPECT_EQ(Peek(box, Main_Peek::Btn_Close)->isVisible(), row.Close);
        EXPECT_EQ(Text_Of(Peek(box, Main_Peek::Font_Ok)), row.Ok);
        EXPECT_EQ(Peek(box, Main_Peek::Review), row.Review);
        switch (row.Picture) {
        case Pic::None:
            EXPECT_FALSE(Shows_Frame(Peek(box, Main_Peek::Picture), "eff_star.png") ||
                         Shows_Frame(Peek(box, Main_Peek::Picture), "ha_area_02.png"));
            break;
        case Pic::Star: EXPECT_TRUE(Shows_Frame(Peek(box, Main_Peek::Picture), "eff_star.png")); break;
        case Pic::Area: EXPECT_TRUE(Shows_Frame(Peek(box, Main_Peek::Picture), "ha_area_02.png")); break;
        }
        // Without an expected picture the sprite's place has no meaning, so it is not compared.
        if (row.Picture != Pic::None)
            Expect_Near(Peek(box, Main_Peek::Picture)->getPosition(), row.Picture_At);
        EXPECT_EQ(Peek(box, Main_Peek::Font_Title).Get_Visible(), row.Title != nullptr);
        if (row.Title) {
            EXPECT_EQ(Text_Of(Peek(box, Main_Peek::Font_Title)), row.Title);
            // The size differs by type, 36 for the last stage and 30 for an area's name, so a
            // shared title label must be resized on each show.
            EXPECT_EQ(Peek(box, Main_Peek::Font_Title).Front_Label->getSystemFontSize(), row.Title_Size);
            Expect_Near(Peek(box, Main_Peek::Font_Title).Front_Label->getPosition(), row.Title_At);
        }
        EXPECT_EQ(Peek(box, Main_Peek::Body)->getString(), row.Body);
        Expect_Near(Peek(box, Main_Peek::Body)->getPosition(), row.Body_At);

        // Every type comes in from the left with the OK button popping in last.
        EXPECT_EQ(Effect_Plays(SOUND_SLIDE), 1);
        // The start is one panel width of 600 to the left, opposite to the selector. The panel
        // then moves to x 360 and also rises from y 640 to 704.
        EXPECT_EQ(Peek(box, Main_Peek::Panel)->getPosition(), eng::Vec2(-600, 640));
        EXPECT_FALSE(Peek(box, Main_Peek::Btn_Ok)->isVisible());
        EXPECT_FALSE(Peek(box, Main_Peek::Menu)->isEnabled());
        EXPECT_FALSE(lobby->Run);
        EXPECT_FALSE(lobby->UI_Layer->isVisible());
        // As with the selector, the button and its menu come alive together within five frames.
        Frames(5);
        EXPECT_TRUE(Peek(box, Main_Peek::Btn_Ok)->isVisible());
        EXPECT_TRUE(Peek(box, Main_Peek::Menu)->isEnabled());
        Frames(30);
        EXPECT_EQ(Peek(box, Main_Peek::Panel)->getPosition(), eng::Vec2(360, 704));
        EXPECT_FLOAT_EQ(Peek(box, Main_Peek::Btn_Ok)->getScale(), 1.f);
        // Showing the offer must not open the review page; only OK may do that.
        EXPECT_EQ(Review_Calls(), 0u);
    }

    // A type the box does not know opens nothing.
    Next_Case();
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    // The known types are 1 to 3, so 0 and 4 are the nearest wrong ones. The lobby must keep
    // running too, as there would be no popup to start it again.
    for (int type : {0, 4, -1}) {
        lobby->m_Popup_Main.Set_Visible(true, type, 0);
        EXPECT_FALSE(lobby->m_Popup_Main.Get_Visible()) << type;
        EXPECT_TRUE(lobby->Run) << type;
    }
}

TEST_F(Lobby_Popups, TheReviewPageOpensOnTheFirstOkAfterAShowOnly)
{
    Host->answer("ReviewView", "()V", eng::HostValue());
    // Stage 10 is far below the released count of 40 used in one step, so that step must offer no
    // review.
    G.Info.Set_Stage(10);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_Main& box = lobby->m_Popup_Main;
    // The steps share one lobby and one box on purpose, so an offer left over from one step could
    // leak into the next. Reviews is the running total: 1, 2, then unchanged for three steps, then
    // 3.
    const struct
    {
        const char* Name;
        int32_t Store_Stage;
        int Type;
        bool Back_Key;
        size_t Reviews; // so far
    } steps[] = {
        {"no released count", -1, 2, false, 1},
        {"shown again", -1, 2, false, 2},
        {"closed by the back key", -1, 2, true, 2},
        {"the star box after an unused offer", -1, 1, false, 2},
        {"more released after an unused offer", 40, 2, false, 2},
        {"no released count once more", -1, 2, false, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Name);
        G.Store_Stage = s.Store_Stage;
        box.Set_Visible(true, s.Type, 0);
        Frames(40);
        Audio_Recorder()->clear();
        if (s.Back_Key) {
            // Called on the box directly, so no sound is heard; the lobby's handler is what plays
            // one.
            EXPECT_TRUE(box.CHK_Back_Key());
            EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 0);
        } else {
            Peek(box, Main_Peek::Btn_Ok)->activate();
            EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
            // A second OK without a show opens nothing more.
            box.Callback_Ok(nullptr);
        }
        EXPECT_FALSE(box.Get_Visible());
        EXPECT_TRUE(lobby->Run);
        EXPECT_EQ(Review_Calls(), s.Reviews);
        // A show of type 2 stores the released count it was decided on, including -1.
        EXPECT_EQ(Peek(box, Main_Peek::Store_Count), s.Type == 2 ? s.Store_Stage : Peek(box, Main_Peek::Store_Count));
    }
}

TEST_F(Lobby_Popups, TheBackKeyHidesAnyTypeWithoutItsOk)
{
    Host->answer("ReviewView", "()V", eng::HostValue());
    // Index 0 differs from the value 2 shown below, so a back key that acted like OK for type 3
    // would be noticed.
    G.Info.Set_HA_Index(0);
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        Next_Case();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        Popup_Main& box = lobby->m_Popup_Main;
        box.Set_Visible(true, type, 2);
        Frames(40);
        Audio_Recorder()->clear();
        // Goes through the lobby, which must find the open box and stop there without opening the
        // exit popup.
        lobby->onKeyReleased(BACK, nullptr);
        EXPECT_FALSE(box.Get_Visible());
        EXPECT_FALSE(Peek(box, Main_Peek::Popup_Layer)->isVisible());
        EXPECT_TRUE(lobby->Run);
        EXPECT_TRUE(lobby->UI_Layer->isVisible());
        // The lobby's own key sound, none of the popup's buttons.
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
        EXPECT_EQ(Review_Calls(), 0u);
        EXPECT_EQ(G.Info.Get_HA_Index(), 0);
        EXPECT_FALSE(lobby->m_Popup_Exit.Get_Visible());
        // Once hidden, the box lets the next key press go by.
        EXPECT_FALSE(box.CHK_Back_Key());
    }
}

TEST_F(Lobby_Popups, TheNextHiddenAreaFromTheMap)
{
    enum class Press { Ok, Close, Back_Key };
    const struct
    {
        const char* Name;
        Press How;
        bool Restart;
        // On the map OK makes no button sound, unlike OK in the lobby; of the three ways out only
        // the close button is heard.
        int Sounds;
    } rows[] = {
        {"OK", Press::Ok, true, 0},
        {"the close button", Press::Close, false, 1},
        {"the back key", Press::Back_Key, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        G.Info.Set_HA_Index(1);
        Scene_HA* map = new Scene_HA();
        ASSERT_TRUE(map->init());
        // Handed to the autorelease pool only after init succeeded; from then on the scene that
        // takes it as a child keeps it alive.
        map->autorelease();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(map);
        eng::Director::getInstance()->runWithScene(scene);
        // One frame lets the director make the new scene the running one before the popup is
        // attached.
        Frame();
        Popup_Main box;
        // Here the box belongs to the map and not to a lobby, which is what makes the OK of type 3
        // lead on to the next area.
        box.Init_Popup_Main(nullptr, map, map);
        EXPECT_EQ(Peek(box, Main_Peek::Popup_Layer)->getParent(), map);
        box.Set_Visible(true, Popup_Main::HIDDEN_AREA, 2);
        // The map is hidden while the box is open, just as the lobby hides its own layer.
        EXPECT_FALSE(g_Neighbours.State(map).Visible);
        Frames(40);
        Audio_Recorder()->clear();
        // Marks how many calls were recorded so far, so that only those caused by the press are
        // looked at.
        Seen = g_Neighbours.Calls.size();

        switch (row.How) {
        case Press::Ok: Peek(box, Main_Peek::Btn_Ok)->activate(); break;
        case Press::Close: Peek(box, Main_Peek::Btn_Close)->activate(); break;
        case Press::Back_Key: EXPECT_TRUE(box.CHK_Back_Key()); break;
        }
        EXPECT_FALSE(box.Get_Visible());
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), row.Sounds);
        std::vector<std::string> calls = New_Calls(Seen);
        const std::vector<std::string> back = {"Scene_HA::Set_Visible(1)", "Scene_HA::Set_Run(1)"};
        // Checked before the range of two is taken, which would otherwise run past the end of a
        // shorter list.
        ASSERT_GE(calls.size(), back.size());
        // All three ways out first show the map and then set it running, in that order. Only the
        // first two calls are compared, so more may follow.
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 2), back);
        // A change of scene takes effect with the next frame, so the running scene is read only
        // after it.
        Frame();
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        ASSERT_FALSE(running->getChildren().empty());
        const bool restarted = dynamic_cast<Scene_Restart*>(running->getChildren().front()) != nullptr;
        EXPECT_EQ(restarted, row.Restart);
        // OK moves the index on to the value the box was shown with, 2; the other two ways leave
        // it at 1.
        EXPECT_EQ(G.Info.Get_HA_Index(), row.Restart ? 2 : 1);
        EXPECT_EQ(g_ReStart, row.Restart ? 20 : 0);
    }
}

// From the lobby, type 3's OK only closes it.
TEST_F(Lobby_Popups, TheHiddenAreaOkFromTheLobbyOnlyCloses)
{
    G.Info.Set_HA_Index(1);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    // The same type and value as on the map, so the difference in the outcome comes only from the
    // owner of the box.
    lobby->m_Popup_Main.Set_Visible(true, Popup_Main::HIDDEN_AREA, 2);
    Frames(40);
    Audio_Recorder()->clear();
    Peek(lobby->m_Popup_Main, Main_Peek::Btn_Ok)->activate();
    EXPECT_EQ(Effect_Plays(SOUND_BUTTON), 1);
    EXPECT_FALSE(lobby->m_Popup_Main.Get_Visible());
    EXPECT_TRUE(lobby->Run);
    EXPECT_EQ(G.Info.Get_HA_Index(), 1);
    EXPECT_EQ(g_ReStart, 0);
    // Gives a change of scene the frame it would need, so that finding the lobby still there means
    // none was asked for.
    Frame();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getChildren().front(), lobby);
}

} // namespace
