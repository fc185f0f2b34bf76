// The lobby's button bar: where its buttons stand, which of them show at load
// and after a refresh, what each one opens, the counters, the labels and the
// slide-in. The buttons' pictures are test frames of known sizes.
#include <algorithm>
#include <climits>
#include <utility>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "support/Avatar_Figure.h"
#include "avatar/Scene_Dress_Room.h"
#include "core/ui/Sub_Menu.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/TrackEntry.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"

namespace {

// The handler test looks this file name up among the played effects. It expects one play for each
// press that opens something and none for the package button once the package is bought.
const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";

// Base of the tests below. It gives the lobby pictures of fixed sizes, fixed opening stages and
// numbered texts, so the expected positions and labels can be worked out by hand. A changed size
// or threshold here shifts the numbers in several tests.
class Lobby_Bar : public Lobby_Test
{
protected:
    // All of this has to be in place before a test calls Load, because the bar is measured from
    // the pictures while it loads. Tests that need another text, screen width or game state set it
    // themselves before their own Load.
    void SetUp() override
    {
        Lobby_Test::SetUp();
        // The dress-room button is 110 wide: L = 77, T = 1203 and a row pitch of 132.
        for (const char* f : {"btn_circle_blue.png"})
            Pictures.Add(f, eng::Size(110, 110));
        // The 96 shows up again in the slide-in, where the option button waits at -96 and the gold
        // button at 720 + 96 = 816. A quarter of it, 24, puts the share mark at 1203 - 24 = 1179.
        for (const char* f : {"btn_circle_yellow.png", "btn_share_app.png", "btn_calendar.png"})
            Pictures.Add(f, eng::Size(96, 96));
        // The pendant's width decides how far out it waits before the slide-in: 720 + 260 = 980.
        Pictures.Add("pendant_gold.png", eng::Size(260, 70));
        Pictures.Add("item_gold.png", eng::Size(120, 120));
        // The height of 80 gives two expected values: the button waits at y = -80 before it slides
        // in, and its bonus mark hangs at half that height, 40.
        Pictures.Add("btn_facebook.png", eng::Size(300, 80));
        // Its height of 110 is the distance below the screen, y = -110, from which the start
        // button comes in.
        Pictures.Add("btn_start.png", eng::Size(360, 110));
        // Both marks have the same size, so the share caption lands at 0.6 * 110 = 66 whichever of
        // the two pictures is used.
        for (const char* f : {"mark_500_bonus.png", "mark_300_bonus.png"})
            Pictures.Add(f, eng::Size(110, 60));
        for (const char* f : {"icon_new_01.png", "icon_new_02.png", "icon_new_03.png", "icon_new_04.png"})
            Pictures.Add(f, eng::Size(84, 34));
        for (const char* f :
             {"icon_setting.png", "icon_add.png", "icon_doublecoin.png", "icon_red_bg.png", "icon_mail.png",
              "icon_dressroom.png", "mark_alert.png", "icon_hiddenarea.png", "icon_rank.png", "icon_timetrip.png"})
            Pictures.Add(f, eng::Size(40, 40));
        // With these arguments label 1 reads "t1" and label 223 reads "t223", so a failed
        // comparison names the text id that was really used.
        Bar_Texts("t", "Stage %d");
        // The opening stages are all different, and the table of what shows has rows on both sides
        // of several of them, such as 10 and 11 for the ranking.
        G.Edit.Open_Dress_Room = 3;
        G.Edit.Open_Hidden_Area = 25;
        G.Edit.Open_Package = 8;
        G.Edit.Open_Ranking = 11;
        G.Edit.Open_Share = 12;
        // From this many hearts on the counter reads MAX instead of a number; the counter test
        // tries 4, 5 and 9.
        G.Edit.Heart_Max = 5;
        // The three sale names are the ones the pendant plays for a bonus of 20, 30 or 100
        // percent. No other percentage has an animation here, which the row with 50 relies on.
        Write_Skeleton("sale_hand_effect", {"hand_point", "20sale", "30sale", "100sale"});
    }

    // Undoes the setup in reverse: the test pictures go first, then the base fixture.
    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // The texts of the bar: word followed by the id, and text 3 as given.
    static void Bar_Texts(const std::string& word, const std::string& stage)
    {
        // Only these ids get a text. A label that takes up a new id needs it added here, or the
        // tests have no known text to compare with.
        std::vector<std::pair<int, std::string>> rows;
        for (int id : {1, 2, 3, 4, 40, 173, 223, 248, 293, 311, 356})
            rows.emplace_back(id, id == 3 ? stage : word + std::to_string(id));
        // Tests call this again in the middle of a run to swap the language, but labels already
        // made are compared only after Refresh_Language or a new Load.
        Load_Texts(rows);
    }

    // A lobby with its first steps loaded, as the loading runs them.
    Scene_Main* Load(int frames = 13)
    {
        // Start may give no lobby; then no frames are run and the null goes back to the caller,
        // which is why each test asserts on the result first. Three frames are enough to build the
        // bar at its homes, while the default 13 also run the later step that moves the columns
        // off the screen.
        Scene_Main* lobby = Start();
        if (lobby)
            for (int f = 0; f < frames; ++f)
                Load_Frame(lobby);
        return lobby;
    }

    // Holds the picture sizes for one test; SetUp fills it and TearDown empties it.
    Goal_Frames Pictures;
};

// Compares a node's own position, so a child such as the Facebook mark is given relative to its
// parent. The assert leaves only this helper: a missing node is reported with its name and the
// calling test goes on to the next one.
void Expect_At(const eng::Node* node, eng::Vec2 at, const std::string& what)
{
    // Without this stop the two lines below would read through a null pointer and end the whole
    // run instead of failing one check.
    ASSERT_NE(node, nullptr) << what;
    EXPECT_NEAR(node->getPositionX(), at.x, 0.01f) << what;
    EXPECT_NEAR(node->getPositionY(), at.y, 0.01f) << what;
}

// The bar's items with their Btn_Home places.
const char* const HOME_NAMES[12] = {"option", "gold",        "pendant", "heart",        "message", "ranking",
                                    "dress",  "hidden area", "package", "time machine", "start",   "facebook"};

// The order is a contract: entry i has to match HOME_NAMES[i], Btn_Home[i] and column i of the
// layout table. The pendant is among them although it is no menu item, since it has a home and
// slides in like the buttons.
std::vector<eng::Node*> Home_Nodes(Scene_Main* l)
{
    return {l->Btn_Option, l->Btn_Gold, l->Pendant,       l->Btn_Heart, l->Btn_Message, l->Btn_Rank,
            l->Btn_Dress,  l->Btn_HA,   l->Btn_First_Buy, l->Btn_TM,    l->Btn_Start,   l->Btn_FaceBook};
}

// ---- layout ----

TEST_F(Lobby_Bar, TheButtonsStandAtTheirHomes)
{
    // Two widths tell apart what each place is measured from. Going from 720 to 960, the left
    // column stays at 77, the right column moves by the full 240 (643 to 883), and the start,
    // Facebook and streak buttons move by 120 with the middle. The left column steps down by 122:
    // 1203, 1081, 959, 837, and the gift at 715.
    const struct
    {
        float Width;
        // Given in the order of HOME_NAMES. The buttons in the fields after it have no Btn_Home
        // entry and are checked by position only.
        eng::Vec2 Home[12];
        eng::Vec2 Share, Attendance, Daily, Gift, Streak;
        float Right;
    } rows[] = {
        {720.f,
         {{77, 1203},
          {643, 1203},
          {509, 1203},
          {77, 1081},
          {77, 959},
          {77, 837},
          {643, 1081},
          {643, 959},
          {643, 787},
          {643, 837},
          {360, 111.5f},
          {360, 94}},
         {172.6f, 1203},
         {240.2f, 1203},
         {335.8f, 1203},
         {77, 715},
         {144, 139},
         643.f},
        {960.f,
         {{77, 1203},
          {883, 1203},
          {749, 1203},
          {77, 1081},
          {77, 959},
          {77, 837},
          {883, 1081},
          {883, 959},
          {883, 787},
          {883, 837},
          {480, 111.5f},
          {480, 94}},
         {172.6f, 1203},
         {240.2f, 1203},
         {575.8f, 1203},
         {77, 715},
         {264, 139},
         883.f},
    };
    for (const auto& row : rows) {
        Next_Case();
        // The width has to be set before Load, because the homes are worked out while the bar is
        // built.
        Set_Screen_Geometry(eng::Size(row.Width, 1280.f));
        const std::string at = " at width " + std::to_string(int(row.Width));
        // Three frames, not the full load: a later loading step moves the columns outside the
        // screen, and the nodes would no longer stand at their homes.
        Scene_Main* lobby = Load(3);
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->Btn_Menu, nullptr);
        // The left line does not depend on the width: 0.7 * 110 = 77. The right line is the width
        // less the same margin, 720 - 77 = 643, and the top line is 1280 - 77 = 1203.
        EXPECT_NEAR(lobby->Get_Btn_Pos_Left_X(), 77.f, 0.01f);
        EXPECT_NEAR(lobby->Get_Btn_Pos_Right_X(), row.Right, 0.01f);
        EXPECT_NEAR(lobby->Get_Btn_Pos_Top_Y(), 1203.f, 0.01f);
        const std::vector<eng::Node*> nodes = Home_Nodes(lobby);
        for (int i = 0; i < 12; ++i) {
            Expect_At(nodes[size_t(i)], row.Home[i], HOME_NAMES[i] + at);
            // The stored home is checked as well as the node, since the slide-in brings the
            // buttons back to Btn_Home and not to wherever they stood.
            EXPECT_NEAR(lobby->Btn_Home[i].x, row.Home[i].x, 0.01f) << HOME_NAMES[i] << at;
            EXPECT_NEAR(lobby->Btn_Home[i].y, row.Home[i].y, 0.01f) << HOME_NAMES[i] << at;
        }
        Expect_At(lobby->Btn_Share, row.Share, "share" + at);
        Expect_At(lobby->Btn_Attendance, row.Attendance, "attendance" + at);
        Expect_At(lobby->Btn_Daily, row.Daily, "daily bonus" + at);
        Expect_At(lobby->Btn_Gift, row.Gift, "gift" + at);
        Expect_At(lobby->Btn_VCB, row.Streak, "streak" + at);
    }
}

// Sixteen items: the eleven buttons with a home, without the pendant, and the share, daily bonus,
// attendance, streak and gift buttons.
TEST_F(Lobby_Bar, TheMenuHoldsTheItemsInOrderAndStartsOff)
{
    Scene_Main* lobby = Load(3);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->Btn_Menu, nullptr);
    const std::vector<eng::Node*> order = {
        lobby->Btn_Option,   lobby->Btn_Daily, lobby->Btn_Share,     lobby->Btn_Attendance,
        lobby->Btn_Gold,     lobby->Btn_Heart, lobby->Btn_Message,   lobby->Btn_Rank,
        lobby->Btn_Dress,    lobby->Btn_HA,    lobby->Btn_First_Buy, lobby->Btn_Start,
        lobby->Btn_FaceBook, lobby->Btn_TM,    lobby->Btn_VCB,       lobby->Btn_Gift};
    const auto& items = lobby->Btn_Menu->getChildren();
    // The sizes have to agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(items.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(items[i], order[i]) << "item " << i;
    // The bar takes no presses while the lobby loads: both the menu and the lobby's own Run flag
    // are off. Tests that check whether a handler switches input off therefore have to switch it
    // on first.
    EXPECT_FALSE(lobby->Btn_Menu->isEnabled());
    EXPECT_FALSE(lobby->Run);
    EXPECT_EQ(lobby->Btn_Menu->getParent(), lobby->UI_Layer);
    EXPECT_EQ(lobby->Btn_Menu->getLocalZOrder(), 10);
    EXPECT_EQ(lobby->Btn_Start->getTag(), Scene_Main::TAG_START);
}

// ---- what shows ----

// The names of what shows, in alphabetical order; a badge counts with its
// pointing hand, and one without the other shows as "(half)".
std::string Shown(Scene_Main* l)
{
    // Collects the names first and sorts them at the end, so the expected strings do not depend on
    // the order of the two tables below. A part that was never made, such as the share mark at an
    // early stage, counts as not showing.
    std::vector<std::string> on;
    const struct
    {
        const char* Name;
        const eng::Node* Node;
    } parts[] = {{"daily", l->Btn_Daily},
                 {"dress", l->Btn_Dress},
                 {"fb", l->Btn_FaceBook},
                 {"fb_mark", l->FB_Bonus_Mark},
                 {"gift", l->Btn_Gift},
                 {"ha", l->Btn_HA},
                 {"pkg", l->Btn_First_Buy},
                 {"rank", l->Btn_Rank},
                 {"share_mark", l->Share_Bonus_Mark},
                 {"tm", l->Btn_TM},
                 {"vcb", l->Btn_VCB}};
    for (const auto& p : parts)
        if (p.Node && p.Node->isVisible())
            on.push_back(p.Name);
    // The position is the index into New_Badge and Hand_Point. The seen flags in the game info
    // count from 1, so the hidden area is index 0 and flag 1, and the ranking is index 2 and flag
    // 3.
    const char* badges[4] = {"ha_new", "pkg_new", "rank_new", "tm_new"};
    for (int k = 0; k < 4; ++k) {
        // Badge and hand are read separately because they are two nodes. If a change hides only
        // one of them, the string gets "rank_new(half)" and the comparison fails, where a plain
        // "or" would have hidden the slip.
        const bool badge = l->New_Badge[k] && l->New_Badge[k]->isVisible();
        const bool hand = l->Hand_Point[k] && l->Hand_Point[k]->isVisible();
        if (badge && hand)
            on.push_back(badges[k]);
        else if (badge || hand)
            on.push_back(std::string(badges[k]) + "(half)");
    }
    std::sort(on.begin(), on.end());
    std::string out;
    // Joins with single spaces and none at either end, which is the exact form of the expected
    // strings.
    for (const std::string& s : on)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

// Each row is checked twice because loading and refreshing can disagree: at stage 0 the dress room
// button still shows after loading, and the refresh takes it away as 0 is below 3. The other rows
// pin conditions together: being offline removes the daily bonus and the ranking, and the last row
// shows the time machine without the package, though it is not bought. Their homes are only 50
// apart.
TEST_F(Lobby_Bar, WhatShowsAtLoadAndAfterARefresh)
{
    // Dress room from the selected stage 3, package 8, ranking 11, share 12
    // (the selected stage + 1), hidden area 25.
    const struct
    {
        // Select is the stage chosen on the map and Furthest the one reached. Seen lists the badge
        // flags already set, 1 for the hidden area and 3 for the ranking. A PO of 1 stands for a
        // bought package, and a Gift_Type of 0 for no gift on offer.
        const char* Name;
        int Select, Furthest;
        bool Online, Daily_Due;
        std::vector<int> Seen;
        int PO, Gift_Type;
        bool Gift_Taken, Share_Taken, FB_Taken, Logged_In;
        const char* At_Load;
        const char* After_Refresh;
    } rows[] = {
        {"the first stage",
         0,
         0,
         true,
         true,
         {},
         0,
         0,
         false,
         false,
         false,
         false,
         "daily dress fb fb_mark pkg",
         "daily fb fb_mark pkg"},
        {"at the hidden area, nothing seen",
         25,
         25,
         true,
         true,
         {},
         0,
         1,
         false,
         false,
         false,
         false,
         "daily dress fb fb_mark gift ha ha_new pkg pkg_new rank rank_new share_mark",
         "daily dress fb fb_mark gift ha ha_new pkg pkg_new rank rank_new share_mark"},
        {"offline, all seen, all taken, logged in",
         25,
         25,
         false,
         true,
         {1, 2, 3, 4},
         0,
         1,
         true,
         true,
         true,
         true,
         "dress ha pkg",
         "dress ha pkg"},
        {"at the ranking and the share, ranking seen",
         11,
         11,
         true,
         false,
         {3},
         0,
         1,
         false,
         false,
         false,
         false,
         "dress fb fb_mark gift pkg pkg_new rank share_mark",
         "dress fb fb_mark gift pkg pkg_new rank share_mark"},
        {"one short of the ranking, package bought",
         10,
         10,
         true,
         true,
         {},
         1,
         1,
         false,
         false,
         false,
         false,
         "daily dress fb fb_mark gift",
         "daily dress fb fb_mark gift"},
        {"the gift waits for stage 6",
         5,
         5,
         false,
         true,
         {},
         0,
         1,
         false,
         false,
         false,
         false,
         "dress fb fb_mark pkg",
         "dress fb fb_mark pkg"},
        {"furthest 499, hidden area and ranking seen",
         30,
         499,
         true,
         false,
         {1, 3},
         0,
         0,
         false,
         false,
         false,
         false,
         "dress fb fb_mark ha pkg pkg_new rank share_mark",
         "dress fb fb_mark ha pkg pkg_new rank share_mark"},
        {"furthest 500: the time machine",
         500,
         500,
         true,
         false,
         {},
         0,
         0,
         false,
         false,
         false,
         false,
         "dress fb fb_mark ha ha_new rank rank_new share_mark tm tm_new",
         "dress fb fb_mark ha ha_new rank rank_new share_mark tm tm_new"},
    };
    for (const auto& row : rows) {
        Next_Case();
        // All the state of the row is written between Next_Case and Load, since the At_Load column
        // depends on what the loading finds.
        Online(row.Online);
        Game_Info& info = G.Info;
        info.Set_Stage_Select(row.Select);
        info.Set_Stage(row.Furthest);
        if (row.Daily_Due)
            info.Get_Daily_Jewel();
        // Checks that the preparation worked before anything is concluded from the daily button.
        ASSERT_EQ(info.Get_Daily(), row.Daily_Due) << row.Name;
        for (int s : row.Seen)
            info.Set_BTN_New(s, 1);
        info.Set_PO(row.PO);
        G.Gift_Item_Type = row.Gift_Type;
        // The gift on offer and the gift saved as taken are matched by this id, so both places
        // have to use the same text.
        std::snprintf(G.Gift_ID, sizeof(G.Gift_ID), "%s", "WEEK1");
        if (row.Gift_Taken)
            info.Save_Gift("WEEK1");
        info.Set_Free_Gold_Share(row.Share_Taken ? 1 : 0);
        info.Set_Free_Gold_FB(row.FB_Taken ? 1 : 0);
        G.FB_Login = row.Logged_In ? 1 : 0;
        Scene_Main* lobby = Load();
        ASSERT_NE(lobby, nullptr) << row.Name;
        EXPECT_EQ(Shown(lobby), row.At_Load) << row.Name;
        // Nothing has changed since the load, so any difference between the two columns comes from
        // the refresh itself.
        lobby->UI_Refresh();
        EXPECT_EQ(Shown(lobby), row.After_Refresh) << row.Name;
    }
}

// The button does not follow the connection by itself. Stage 20 is past the ranking's 11 and short
// of the hidden area's 25, so the ranking is the only part of the string that the connection
// changes.
TEST_F(Lobby_Bar, RankingGoesOfflineOnlyAtTheNextRefresh)
{
    G.Info.Set_Stage_Select(20);
    Scene_Main* lobby = Load();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Shown(lobby), "dress fb fb_mark pkg pkg_new rank rank_new share_mark");
    Online(false);
    // Half a minute of frames is not needed; 30 are enough to show that the lobby's own update
    // leaves the button alone.
    Frames(30);
    EXPECT_TRUE(lobby->Btn_Rank->isVisible());
    lobby->UI_Refresh();
    EXPECT_EQ(Shown(lobby), "dress fb fb_mark pkg pkg_new share_mark");
    Online(true);
    // Visible_Rank alone brings back the button together with its badge and hand, without a full
    // refresh.
    lobby->Visible_Rank();
    EXPECT_EQ(Shown(lobby), "dress fb fb_mark pkg pkg_new rank rank_new share_mark");
}

// These calls hide a button directly, and a later Visible call decides anew from the game state.
TEST_F(Lobby_Bar, TheAdOffersPutTheirButtonsAway)
{
    G.Info.Set_Stage_Select(20);
    G.Info.Get_Daily_Jewel();
    G.Gift_Item_Type = 1;
    std::snprintf(G.Gift_ID, sizeof(G.Gift_ID), "%s", "WEEK2");
    Scene_Main* lobby = Load();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Shown(lobby), "daily dress fb fb_mark gift pkg pkg_new rank rank_new share_mark");
    // Only the daily bonus and the gift leave the string; the gold back call changes nothing that
    // Shown reports.
    lobby->Btn_Off_Daily_Bonus();
    lobby->Btn_Off_Gift();
    lobby->Btn_Off_Gold_Back();
    EXPECT_EQ(Shown(lobby), "dress fb fb_mark pkg pkg_new rank rank_new share_mark");
    // The bonus is still due in the game info, so asking again brings the button back.
    lobby->Visible_Daily_Bonus();
    EXPECT_TRUE(lobby->Btn_Daily->isVisible());
    // After a purchase the package goes.
    G.Info.Set_PO(1);
    G.Info.Set_Jewel(4321);
    // This refresh also rewrites the gold counter, so a purchase needs no separate call to show
    // the new amount.
    lobby->Refresh_First_Buy();
    EXPECT_FALSE(lobby->Btn_First_Buy->isVisible());
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "4321");
}

// ---- marks ----

TEST_F(Lobby_Bar, AGoldBonusPlaysItsSaleOnThePendant)
{
    // An empty name means that no skeleton hangs on the pendant. Only the exact values 20, 30 and
    // 100 have a sale; 50 is not rounded to a neighbour.
    const struct
    {
        int Percent;
        const char* Animation;
    } rows[] = {{20, "20sale"}, {30, "30sale"}, {100, "100sale"}, {50, ""}, {0, ""}};
    for (const auto& row : rows) {
        Next_Case();
        G.Gold_Bonus_Percent = row.Percent;
        Scene_Main* lobby = Load(3);
        ASSERT_NE(lobby, nullptr);
        // Stays empty when the loop below finds no skeleton among the children, which is what the
        // rows 50 and 0 expect.
        std::string playing;
        for (eng::Node* child : lobby->Pendant->getChildren())
            if (auto* s = dynamic_cast<eng::SkeletonAnimation*>(child)) {
                // A skeleton without a running track would have no name to read, so it fails here
                // instead of passing for "no sale".
                ASSERT_NE(s->getCurrent(0), nullptr);
                playing = s->getCurrent(0)->getAnimationName();
                EXPECT_TRUE(s->getCurrent(0)->getLoop());
            }
        EXPECT_EQ(playing, row.Animation) << row.Percent << " %";
    }
}

// The two marks hang differently: the share mark belongs to the interface layer and has a screen
// position, while the Facebook mark is a child of its button and moves with it.
TEST_F(Lobby_Bar, TheMarksHangWhereTheyBelong)
{
    G.Info.Set_Stage_Select(20);
    Scene_Main* lobby = Load(3);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->Share_Bonus_Mark, nullptr);
    EXPECT_EQ(lobby->Share_Bonus_Mark->getParent(), lobby->UI_Layer);
    // Under the share button, a quarter of the option button below the top line.
    Expect_At(lobby->Share_Bonus_Mark, {172.6f, 1179}, "share mark");
    EXPECT_EQ(Text_Of(lobby->Font_Share_Bonus), "t293");
    ASSERT_NE(lobby->FB_Bonus_Mark, nullptr);
    // The tag is checked too, since the mark can be found through its button as well as through
    // the member.
    EXPECT_EQ(lobby->Btn_FaceBook->getChildByTag(Scene_Main::TAG_FB_MARK), lobby->FB_Bonus_Mark);
    // Relative to the button, this is the left edge at half of the 80 height.
    Expect_At(lobby->FB_Bonus_Mark, {0, 40}, "facebook mark");
    // The pointing hand stands at its button.
    ASSERT_NE(lobby->Hand_Point[2], nullptr);
    // Index 2 is the ranking, and (77, 837) is the ranking button's home.
    Expect_At(lobby->Hand_Point[2], {77, 837}, "ranking hand");
    // Taking the bonuses takes the marks away at the next refresh.
    G.Info.Set_Free_Gold_Share(1);
    G.Info.Set_Free_Gold_FB(1);
    lobby->UI_Refresh();
    EXPECT_FALSE(lobby->Share_Bonus_Mark->isVisible());
    EXPECT_FALSE(lobby->FB_Bonus_Mark->isVisible());
}

// At stage 5 the mark is never made, and the pointer stays null. With 11 selected the next stage
// is 12, which reaches Open_Share, so the refresh has to build the mark and not just show it.
TEST_F(Lobby_Bar, ARefreshMakesTheShareMarkWhenItWasNotThere)
{
    G.Info.Set_Stage_Select(5);
    Scene_Main* lobby = Load(3);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->Share_Bonus_Mark, nullptr);
    G.Info.Set_Stage_Select(11);
    lobby->UI_Refresh();
    ASSERT_NE(lobby->Share_Bonus_Mark, nullptr);
    EXPECT_TRUE(lobby->Share_Bonus_Mark->isVisible());
    Expect_At(lobby->Share_Bonus_Mark, {172.6f, 1179}, "share mark");
    // Its caption at 0.6 of the mark's width this time.
    ASSERT_NE(lobby->Font_Share_Bonus.Front_Label, nullptr);
    // The mark is 110 wide, so 0.6 of it is 66.
    EXPECT_NEAR(lobby->Font_Share_Bonus.Position.x, 66.f, 0.01f);
}

// ---- the handlers ----

TEST_F(Lobby_Bar, EachButtonOpensItsPopup)
{
    using Handler = void (Scene_Main::*)(eng::Ref*);
    const struct
    {
        const char* Name;
        Handler Press;
        int Logged_In, PO;
        // The exact calls expected from the press, arguments included. The daily bonus and the
        // gift open the same popup and differ only in the second argument, 0 and 2.
        std::vector<std::string> Calls;
        int Sounds;
        // Applies to both Run and the menu, which have to change together. The hidden area is the
        // one row that loses input but leaves the avatar showing.
        bool Keeps_Input;
        bool Hides_Avatar;
    } rows[] = {
        // the options cover the lobby: its interface (the avatar too) hides and its input goes off
        {"option", &Scene_Main::Callback_Option, 0, 0, {}, 1, false, true},
        // the share and login popups are real: they cover the lobby (the avatar too) and take its input
        {"share", &Scene_Main::Callback_Share, 0, 0, {}, 1, false, true},
        {"attendance",
         &Scene_Main::Callback_Attendance_Bonus,
         0,
         0,
         {"Popup_Attendance_Bonus::Set_Visible(1)"},
         1,
         true,
         false},
        {"daily bonus", &Scene_Main::Callback_Daily_Bonus, 0, 0, {"Popup_AD::Set_Visible(1, 0)"}, 1, true, false},
        // the real gold shop: the lobby's input goes off and its interface (the avatar too) hides under it
        {"gold", &Scene_Main::Callback_Gold, 0, 0, {}, 1, false, true},
        {"heart", &Scene_Main::Callback_Heart, 0, 0, {"Popup_Coin::Set_Visible(1)"}, 1, true, false},
        // the inbox is real: it covers the lobby (the avatar too) and takes its input
        {"message", &Scene_Main::Callback_Message, 0, 0, {}, 1, false, true},
        {"hidden area", &Scene_Main::Callback_HA, 0, 0, {"Popup_HA::Set_Visible(1)"}, 1, false, false},
        {"package", &Scene_Main::Callback_First_Buy, 0, 0, {"Popup_First_Buy::Set_Visible(1)"}, 1, true, false},
        {"package bought", &Scene_Main::Callback_First_Buy, 0, 1, {}, 0, true, false},
        {"ranking", &Scene_Main::Callback_Rank, 0, 0, {"Popup_Friend_Rank::Set_Visible(1)"}, 1, true, false},
        // The era selector is the lobby's own too, over the whole lobby.
        {"time machine", &Scene_Main::Callback_TimeMachine, 0, 0, {}, 1, false, true},
        {"facebook", &Scene_Main::Callback_FaceBook, 0, 0, {}, 1, false, true},
        {"facebook logged in", &Scene_Main::Callback_FaceBook, 1, 0, {}, 1, false, true},
        // The streak popup is the lobby's own: it covers the lobby and takes its input.
        {"streak", &Scene_Main::Callback_Victory_Combo, 0, 0, {}, 1, false, true},
        {"gift", &Scene_Main::Callback_Gift, 0, 0, {"Popup_AD::Set_Visible(1, 2)"}, 1, true, false},
    };
    for (const auto& row : rows) {
        Next_Case();
        // The figure has to exist before the load, because the avatar is checked through Get_CHAR,
        // which must not be null.
        Write_Avatar_Figure(Images());
        G.FB_Login = row.Logged_In;
        G.Info.Set_PO(row.PO);
        Scene_Main* lobby = Load();
        ASSERT_NE(lobby, nullptr) << row.Name;
        // The bar comes out of loading switched off. Without these two lines a handler that turns
        // the input off could not be told from one that does nothing.
        lobby->Btn_Menu->setEnabled(true);
        lobby->Run = true;
        // Marks the end of the calls made while loading, so that only those caused by the press
        // are compared. The recorded sounds are cleared for the same reason.
        size_t seen = g_Neighbours.Calls.size();
        Audio_Recorder()->clear();
        // Prepares an empty reply to the platform's logout call, which takes no arguments and
        // returns nothing. Only the row that starts logged in makes this call.
        Host->answer("FacebookLogOut", "()V", eng::HostValue());
        (lobby->*row.Press)(nullptr);
        EXPECT_EQ(New_Calls(seen), row.Calls) << row.Name;
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), row.Sounds) << row.Name;
        EXPECT_EQ(lobby->Run, row.Keeps_Input) << row.Name;
        EXPECT_EQ(lobby->Btn_Menu->isEnabled(), row.Keeps_Input) << row.Name;
        ASSERT_NE(lobby->Avatar.Get_CHAR(), nullptr);
        EXPECT_EQ(lobby->Avatar.Get_CHAR()->isVisible(), !row.Hides_Avatar) << row.Name;
        const std::string name = row.Name;
        EXPECT_EQ(lobby->m_Popup_Share.Get_Visible(), name == "share") << row.Name;
        EXPECT_EQ(lobby->m_Popup_Shop_Gold.Get_Visible(), name == "gold") << row.Name;
        EXPECT_EQ(lobby->m_Popup_Message.Get_Visible(), name == "message") << row.Name;
        // Compares the first eight letters, so both Facebook rows match: the popup opens whether
        // or not the player is logged in.
        EXPECT_EQ(lobby->m_Popup_FaceBook.Get_Visible(), name.compare(0, 8, "facebook") == 0) << row.Name;
        EXPECT_EQ(Host->callsTo("FacebookLogOut").size(), name == "facebook logged in" ? 1u : 0u) << row.Name;
    }
}

// FB_Auth(false) has to do three things at once: clear the login state, bring the button back and
// change its label from text 223 to text 4.
TEST_F(Lobby_Bar, ALogoutShowsTheFacebookButtonAgain)
{
    G.FB_Login = 1;
    Scene_Main* lobby = Load();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->Btn_FaceBook->isVisible());
    EXPECT_EQ(Text_Of(lobby->Font_FaceBook), "t223");
    lobby->FB_Auth(false);
    EXPECT_TRUE(lobby->Btn_FaceBook->isVisible());
    EXPECT_EQ(Text_Of(lobby->Font_FaceBook), "t4");
    EXPECT_EQ(G.FB_Login, 0);
}

// The press hides badge and hand, stops the badge's animation and saves the flag, so the badge
// does not return after a restart.
TEST_F(Lobby_Bar, TheHiddenAreaBadgeGoesForGoodOnTheFirstPress)
{
    G.Info.Set_Stage_Select(30);
    Scene_Main* lobby = Load();
    ASSERT_NE(lobby, nullptr);
    eng::Sprite* badge = lobby->New_Badge[0];
    eng::Node* hand = lobby->Hand_Point[0];
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_GT(badge->getNumberOfRunningActions(), 0);
    lobby->Callback_HA(nullptr);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(badge->getNumberOfRunningActions(), 0);
    // The seen flag is on disk.
    G.Info.Set_BTN_New(1, 0);
    G.Info.Load_BTN_New();
    EXPECT_EQ(G.Info.Get_BTN_New(1), 1);
    // A second press saves nothing: the flag cleared in memory stays so on disk.
    g_Neighbours.State(&lobby->m_Popup_HA).Visible = false;
    G.Info.Set_BTN_New(1, 0);
    lobby->Callback_HA(nullptr);
    // The 5 is a marker. If loading did nothing it would remain, and if the second press had
    // written the cleared flag the result would be 0; only the untouched file gives 1.
    G.Info.Set_BTN_New(1, 5);
    G.Info.Load_BTN_New();
    EXPECT_EQ(G.Info.Get_BTN_New(1), 1);
    EXPECT_EQ(g_Neighbours.Of("Popup_HA::Set_Visible").size(), 2u);
}

// Covers both outcomes of building the room. The input may go off only when the switch succeeds,
// as otherwise the player would be left in a lobby that no longer reacts.
TEST_F(Lobby_Bar, TheDressRoomButtonSwitchesToTheDressRoom)
{
    const struct
    {
        bool Fails;
        bool In_Room;
    } rows[] = {{false, true}, {true, false}};
    for (const auto& row : rows) {
        Next_Case();
        g_Neighbours.Dress_Room_Fails = row.Fails;
        Scene_Main* lobby = Load();
        ASSERT_NE(lobby, nullptr);
        lobby->Btn_Menu->setEnabled(true);
        lobby->Run = true;
        lobby->Callback_Dressroom(nullptr);
        EXPECT_EQ(g_Neighbours.Of("Scene_Dress_Room::init").size(), 1u);
        // A room that cannot be built leaves the lobby with its input.
        if (!row.In_Room) {
            EXPECT_TRUE(lobby->Run);
            EXPECT_TRUE(lobby->Btn_Menu->isEnabled());
        } else {
            EXPECT_FALSE(lobby->Run);
            EXPECT_FALSE(lobby->Btn_Menu->isEnabled());
        }
        // The running scene is looked at one frame after the press, when a requested switch has
        // taken place.
        Frame();
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        // Guards the access to the first child below, which holds the scene's own layer and tells
        // by its type which room is running.
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_EQ(dynamic_cast<Scene_Dress_Room*>(running->getChildren()[0]) != nullptr, row.In_Room)
            << (row.Fails ? "failing room" : "room");
        EXPECT_EQ(dynamic_cast<Scene_Main*>(running->getChildren()[0]) != nullptr, !row.In_Room);
    }
}

// ---- counters and labels ----

TEST_F(Lobby_Bar, TheCountersShowTheirValues)
{
    // Gold still waiting to be added is held back: 1000 less 300 shows 700, and Gold_Shown
    // remembers the 700. With nothing waiting the label shows the full amount and Gold_Shown stays
    // 0.
    const struct
    {
        int Gold, Pending;
        const char* Shown;
        int Gold_Shown;
    } gold[] = {{1000, 300, "700", 700}, {1000, 0, "1000", 0}, {-50, 0, "-50", 0}};
    for (const auto& row : gold) {
        Next_Case();
        G.Info.Set_Jewel(row.Gold);
        G.Gold_Add_Pending = row.Pending;
        Scene_Main* lobby = Load(3);
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(Text_Of(lobby->Font_Gold), row.Shown) << row.Gold << " less " << row.Pending;
        EXPECT_EQ(lobby->Gold_Shown, row.Gold_Shown);
    }

    Scene_Main* lobby = Load(3);
    ASSERT_NE(lobby, nullptr);
    const struct
    {
        // The limit is Heart_Max, 5: at or above it the label reads MAX, below it the plain
        // number, negative ones included.
        int Hearts;
        const char* Shown;
    } hearts[] = {{4, "4"}, {0, "0"}, {-3, "-3"}, {5, "MAX"}, {9, "MAX"}};
    for (const auto& row : hearts) {
        G.Info.Set_Heart(row.Hearts);
        lobby->Set_Heart(row.Hearts);
        EXPECT_EQ(Text_Of(lobby->Font_Heart), row.Shown) << row.Hearts << " hearts";
    }
    EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), "0");
    // The two ends of the int range give the longest texts, up to the eleven characters of
    // -2147483648, so neither label may cut its number short.
    for (int n : {12, -7, INT_MIN, INT_MAX}) {
        lobby->Set_Msg_Count(n);
        EXPECT_EQ(Text_Of(lobby->Font_Msg_Count), std::to_string(n));
        lobby->Set_Gold(n);
        EXPECT_EQ(Text_Of(lobby->Font_Gold), std::to_string(n));
    }
}

// The three moments count differently. In the first row loading shows the selected stage + 1 (26),
// the refresh the furthest + 1 (31), and the language change the selected + 1 again. Right after a
// win loading shows 25 without the + 1. In the time machine the label is the level, 7, at all
// three.
TEST_F(Lobby_Bar, TheStartButtonLabel)
{
    const struct
    {
        const char* Name;
        // In the last row only %d and %% are replaced: "%s%n %d%% %x" with 9 becomes "%s%n 9% %x".
        // The text comes from a table, so it must not be handed to a printf function, where %s and
        // %n would read arguments that are not there.
        const char* Text;
        int Era, Select, Furthest, Level, Last_Result;
        const char* At_Load;
        const char* After_Refresh;
        const char* After_Language;
    } rows[] = {
        {"normal", "Stage %d", -1, 25, 30, 0, Game_Info::LAST_RESULT_NONE, "Stage 26", "Stage 31", "Stage 26"},
        {"just won", "Stage %d", -1, 25, 25, 0, Game_Info::LAST_RESULT_WON, "Stage 25", "Stage 26", "Stage 26"},
        {"time machine", "Stage %d", 2, 700, 600, 7, Game_Info::LAST_RESULT_NONE, "Stage 7", "Stage 7", "Stage 7"},
        {"a text with other conversions", "%s%n %d%% %x", -1, 8, 8, 0, Game_Info::LAST_RESULT_NONE, "%s%n 9% %x",
         "%s%n 9% %x", "%s%n 9% %x"},
    };
    for (const auto& row : rows) {
        Next_Case();
        Bar_Texts("t", row.Text);
        // An era of -1 means normal play; with an era chosen, the label comes from the level and
        // not from the stages.
        G.Info.Set_TM_Select(row.Era);
        G.Info.Set_Stage_Select(row.Select);
        G.Info.Set_Stage(row.Furthest);
        G.Info.Set_Level(row.Level);
        G.Info.Set_Last_Stage_Result(uint8_t(row.Last_Result));
        Scene_Main* lobby = Load(3);
        ASSERT_NE(lobby, nullptr) << row.Name;
        EXPECT_EQ(Text_Of(lobby->Font_Stage), row.At_Load) << row.Name;
        lobby->UI_Refresh();
        EXPECT_EQ(Text_Of(lobby->Font_Stage), row.After_Refresh) << row.Name;
        lobby->Refresh_Language();
        EXPECT_EQ(Text_Of(lobby->Font_Stage), row.After_Language) << row.Name;
    }
}

// Loads the second language under the prefix "u", so any label that still begins with "t" was
// missed by Refresh_Language.
TEST_F(Lobby_Bar, ALanguageChangeRelabelsTheBar)
{
    G.Info.Set_Stage_Select(20);
    Scene_Main* lobby = Load(3);
    ASSERT_NE(lobby, nullptr);
    Bar_Texts("u", "Etape %d");
    lobby->Refresh_Language();
    const struct
    {
        // A reference to the lobby's own label, so the table reads the live text and has to be
        // used while this lobby exists.
        const QN_Font& Label;
        const char* Text;
    } rows[] = {{lobby->Font_Heart_Full, "u311"}, {lobby->Font_Msg, "u1"},      {lobby->Font_Dress, "u2"},
                {lobby->Font_HA, "u173"},         {lobby->Font_Rank, "u40"},    {lobby->Font_TM, "u356"},
                {lobby->Font_Stage, "Etape 21"},  {lobby->Font_FaceBook, "u4"}, {lobby->Font_FB_Bonus, "u293"},
                {lobby->Font_Share_Bonus, "u293"}};
    for (const auto& row : rows)
        EXPECT_EQ(Text_Of(row.Label), row.Text);
    // The Facebook label depends on the login as well as the language: text 4 when logged out, 223
    // when logged in.
    G.FB_Login = 1;
    lobby->Refresh_Language();
    EXPECT_EQ(Text_Of(lobby->Font_FaceBook), "u223");
}

// ---- the slide-in ----

TEST_F(Lobby_Bar, TheBarSlidesInFromTheEdges)
{
    Scene_Main* lobby = Load();
    ASSERT_NE(lobby, nullptr);
    // Step 9 left the columns outside the screen, at their own heights.
    const struct
    {
        eng::Node* Node;
        eng::Vec2 At;
        const char* Name;
    } off[] = {{lobby->Btn_Option, {-96, 1203}, "option"},   {lobby->Btn_Heart, {-110, 1081}, "heart"},
               {lobby->Btn_Message, {-110, 959}, "message"}, {lobby->Btn_Rank, {-110, 837}, "ranking"},
               {lobby->Btn_Gold, {816, 1203}, "gold"},       {lobby->Pendant, {980, 1203}, "pendant"},
               {lobby->Btn_Dress, {830, 1081}, "dress"},     {lobby->Btn_HA, {830, 959}, "hidden area"},
               {lobby->Btn_First_Buy, {830, 787}, "package"}};
    for (const auto& o : off)
        Expect_At(o.Node, o.At, std::string("after loading: ") + o.Name);

    // Starts the slide and turns the back key off. The three nodes below get their starting places
    // only here, while the columns were already moved out during loading.
    lobby->Appear(true);
    EXPECT_FALSE(lobby->Back_Key_On);
    Expect_At(lobby->Btn_TM, {830, 837}, "time machine at the start");
    Expect_At(lobby->Btn_Start, {360, -110}, "start at the start");
    Expect_At(lobby->Btn_FaceBook, {360, -80}, "facebook at the start");
    EXPECT_FLOAT_EQ(lobby->Btn_Daily->getScale(), 0.f);
    // At 0.1 s the columns stand 10 past their homes, the bottom pair 10 above.
    Frames(6);
    Expect_At(lobby->Btn_Option, {87, 1203}, "option overshot");
    Expect_At(lobby->Btn_Gold, {633, 1203}, "gold overshot");
    Expect_At(lobby->Btn_FaceBook, {360, 104}, "facebook overshot");
    // By now 36 frames have run, 0.6 s in all, and every node with a home must be back exactly on
    // it.
    Frames(30);
    const std::vector<eng::Node*> nodes = Home_Nodes(lobby);
    for (int i = 0; i < 12; ++i)
        Expect_At(nodes[size_t(i)], lobby->Btn_Home[i], std::string("home: ") + HOME_NAMES[i]);
    EXPECT_FLOAT_EQ(lobby->Btn_Daily->getScale(), 1.f);
}

// The streak button stays hidden through loading and the first part of the slide. VCB_Pop_Skip
// suppresses its appearance for one slide only and is back at 0 afterwards in either case.
TEST_F(Lobby_Bar, TheStreakButtonPopsAtTheEndUnlessSkipped)
{
    const struct
    {
        int Skip;
        bool Shows;
    } rows[] = {{0, true}, {1, false}};
    for (const auto& row : rows) {
        Next_Case();
        Scene_Main* lobby = Load();
        ASSERT_NE(lobby, nullptr);
        EXPECT_FALSE(lobby->Btn_VCB->isVisible());
        lobby->VCB_Pop_Skip = row.Skip;
        lobby->Appear(true);
        // The start button shows it just before its last move, at 0.2 s.
        Frames(9);
        EXPECT_FALSE(lobby->Btn_VCB->isVisible()) << "skip " << row.Skip;
        Frames(30);
        EXPECT_EQ(lobby->Btn_VCB->isVisible(), row.Shows) << "skip " << row.Skip;
        if (row.Shows)
            EXPECT_FLOAT_EQ(lobby->Btn_VCB->getScale(), 1.f);
        // If the flag stayed set, the next slide would leave the button out as well.
        EXPECT_EQ(lobby->VCB_Pop_Skip, 0);
    }
}

// Appear(false) arrives three frames into a slide, when nodes are still under way, and must both
// place them and end their movement.
TEST_F(Lobby_Bar, AppearWithFalsePutsEverythingHomeAtOnce)
{
    Scene_Main* lobby = Load();
    ASSERT_NE(lobby, nullptr);
    lobby->Appear(true);
    Frames(3);
    lobby->Appear(false);
    const std::vector<eng::Node*> nodes = Home_Nodes(lobby);
    // The first round checks the places at once, the second 30 frames later. A move still running
    // would carry a node away from its home in between.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 12; ++i)
            Expect_At(nodes[size_t(i)], lobby->Btn_Home[i], std::string("home: ") + HOME_NAMES[i]);
        EXPECT_FLOAT_EQ(lobby->Btn_Daily->getScale(), 1.f);
        // The slide was stopped, not merely overtaken.
        Frames(30);
    }
}

} // namespace
