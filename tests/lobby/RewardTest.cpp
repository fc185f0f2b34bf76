// What the lobby shows of the rewards won away from it: the stars of a won
// stage flying into the star box, the stage results, the gold bag dropping
// in, the coins of pending gold, the bright copies of the reward fly-in, the
// first Facebook login's bonus and the star box itself. The pictures are test
// frames of known sizes; the skeletons are the fixture figure, one second a
// animation.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/Game_Info.h"
#include "core/ui/SPR_Number.h"
#include "core/ui/Sub_Menu.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/TransitionFade.h"
#include "platform/skeleton/TrackEntry.h"
#include "store/Scene_Box.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"

namespace {

// Writes saved state and hand-over values first, builds a lobby from them, then steps it by frames
// and reads sprites, labels, sounds, cloud pairs and saved files to learn what was shown and kept.
// SetUp registers pictures of fixed sizes, and the positions compared below depend on them. Table
// tests call Next_Case at the head of a row and set the row's values after it, because it brings
// back SetUp's values. Tests that watch a flight from its beginning take the lobby from Loaded,
// before the stars have risen.
const char* const SOUND_STAR_BOX = "SOUND_STAR_BOX.wav";
const char* const SOUND_LEVELUP = "SOUND_LEVELUP.wav";
const char* const SOUND_DROP = "SOUND_GOLDBAG_DROP.wav";
const char* const SOUND_GOLD_1 = "SOUND_GOLD_1.wav";

// The start button stands at (360, 111.5) and is 360 x 110; the star box
// therefore at (165.6, 243.5) and the gold bag at (570, 243.5).
const eng::Vec2 START(360.f, 111.5f);
const float START_W = 360.f, START_H = 110.f;
const eng::Vec2 BOX(165.6f, 243.5f);
// A point 20 left of and 50 above the bag's position. It is where the taps go, and also where the
// coins and their figure start.
const eng::Vec2 BAG_HIT(550.f, 293.5f);

class Lobby_Rewards : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("btn_circle_blue.png", eng::Size(110, 110));
        for (const char* f : {"btn_circle_yellow.png", "btn_share_app.png", "btn_calendar.png"})
            Pictures.Add(f, eng::Size(96, 96));
        Pictures.Add("pendant_gold.png", eng::Size(260, 70));
        Pictures.Add("item_gold.png", eng::Size(120, 120));
        Pictures.Add("btn_facebook.png", eng::Size(300, 80));
        Pictures.Add("btn_start.png", eng::Size(START_W, START_H));
        for (const char* f : {"mark_500_bonus.png", "mark_300_bonus.png"})
            Pictures.Add(f, eng::Size(110, 60));
        for (const char* f : {"icon_add.png", "icon_dressroom.png", "mark_alert.png"})
            Pictures.Add(f, eng::Size(40, 40));
        Pictures.Add("eff_star.png", eng::Size(120, 120));
        for (int i = 1; i <= 6; ++i)
            Pictures.Add("coin0" + std::to_string(i) + ".png", eng::Size(60, 60));
        // The ten digits and the plus sign make up the figure that rises with pending gold; its
        // sprites are compared with these frames one by one.
        for (int i = 0; i <= 9; ++i)
            Pictures.Add("no_w_0" + std::to_string(i) + ".png", eng::Size(24, 32));
        Pictures.Add("no_w_plus.png", eng::Size(24, 32));
        // Text 3 is the format of the stage label, so stage 5 reads "Stage 5"; 223 is what the
        // Facebook label reads after a login.
        Load_Texts({{2, "Dress"}, {3, "Stage %d"}, {4, "Log in"}, {223, "Logged in"}, {248, "Loading"}});
        // The tests tell states apart by these animation names: starbox_s01 below the price and
        // starbox_s02 at it, and mbag01, mbag011, mbag02 in that order while the bag drops in.
        Write_Skeleton("boxani", {"starbox_s01", "starbox_s02", "starbox_s03"});
        Write_Skeleton("moneybag01", {"mbag01", "mbag011", "mbag02"});
        Write_Skeleton("star_eff", {"star_eff", "btn_lvup"});
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        // The star box's price. It is also the most the box holds, which is why the rows below use
        // 19 and 20.
        G.Edit.Box_Open_Star = 20;
        // The bag rows are built around this number: a counter of 4 makes the bag due, a counter
        // of 3 does not.
        G.AD_Show_Play_Count = 4;
        std::snprintf(G.Country_Code, sizeof(G.Country_Code), "kr");
        G.Info.Set_Stage(5);
        G.Info.Set_Stage_Select(5);
        G.Info.Set_Jewel(1000);
        // 1 means the login bonus has been paid, so a lobby starts without its mark; the login
        // test sets 0 to earn it.
        G.Info.Set_Free_Gold_FB(1);
        // Together 2 + 3 = 5 stars won over the stages, a total that is separate from the stars
        // lying in the box.
        G.Info.Set_Stage_Star(3, 2);
        G.Info.Set_Stage_Star(4, 3);
        // A later lobby of the run, so the end of loading opens nothing.
        g_Stage = 1;
    }

    void TearDown() override
    {
        // The reverse order of SetUp: the frames go before the base takes its own part down.
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    std::string Saved(const char* name)
    {
        // Binary mode keeps the bytes as they lie on disk. A file that cannot be opened reads as
        // an empty string, so tests for a file's absence ask the file system instead.
        std::ifstream in(Data() + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static std::string Little_Endian(std::initializer_list<int32_t> values)
    {
        std::string out;
        for (int32_t v : values) {
            // Unsigned, so that the shifts bring in no sign bits. Lowest byte first: 538 is 0x21A
            // and becomes 1A 02 00 00.
            const uint32_t u = static_cast<uint32_t>(v);
            for (int b = 0; b < 4; ++b)
                out += static_cast<char>((u >> (8 * b)) & 0xff);
        }
        return out;
    }

    // A lobby after a won stage: the stage's end has put its stars in the
    // box, the hand-over record says from what.
    static void Won_Stage(int before, int earned)
    {
        Game_Info::Won_Reward won;
        // The record carries at most three stars, while Set_Star_Count below gets the number as
        // passed. Won_Stage(4, 2) records 2 stars from 4 and sets the count to 6.
        won.Stars = std::min(earned, 3);
        won.Star_Before = before;
        // From 19 with three stars this passes 22, and the lobby reads back 20, the box's price.
        G.Info.Set_Star(before + won.Stars);
        G.Info.Set_Star_Count(uint8_t(earned));
        G.Info.Set_Won_Reward(won);
        G.Info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_WON);
    }

    // The star count as Game.txt keeps it: the fifth int, masked.
    std::string Saved_Stars() { return Saved("Game.txt").substr(16, 4); }

    static bool Shows_Frame(const eng::Sprite* s, const char* frame)
    {
        // A sprite without a frame does not match, even when the name finds nothing in the cache
        // either.
        return s->getSpriteFrame() &&
               s->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    // The flying sprites on the lobby's interface, stars or coins, in the order they were made.
    static std::vector<eng::Sprite*> Flying(Scene_Main* lobby, bool stars)
    {
        // The z order 100000 marks a flying sprite, and one that does not show the star frame
        // counts as a coin. Visibility is not looked at, so a landed sprite still counts while it
        // is on the layer.
        std::vector<eng::Sprite*> out;
        for (eng::Node* n : lobby->UI_Layer->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(n))
                if (s->getLocalZOrder() == 100000 && Shows_Frame(s, "eff_star.png") == stars)
                    out.push_back(s);
        return out;
    }

    bool Sent(const std::string& pair) const
    {
        // Covers the pairs recorded since the last clearRecords, so a test clears them just before
        // the step it wants to watch.
        const std::vector<std::string> pairs = Host->cloudPairs();
        return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
    }

    static std::string Playing(eng::SkeletonAnimation* s)
    {
        // Reads track 0. A null skeleton or an idle track gives an empty string, which fails a
        // comparison by name instead of crashing.
        eng::TrackEntry* e = s ? s->getCurrent(0) : nullptr;
        return e ? e->getAnimationName() : std::string();
    }

    static bool Tap(Scene_Main* lobby, const eng::Vec2& p)
    {
        // Hands the lobby just the beginning of a touch, directly, so its effect can be read
        // before another frame runs.
        eng::Touch touch;
        touch.setTouchInfo(0, p);
        return lobby->onTouchBegan(&touch, nullptr);
    }

    // Both switches must be on for the buttons to work, the lobby's own Run and the menu's.
    static bool Menu_On(Scene_Main* lobby) { return lobby->Run && lobby->Btn_Menu->isEnabled(); }

    size_t Ad_Offers() const
    {
        size_t n = 0;
        // The comparison adds 0 or 1, so the sum is the number of recorded calls with exactly this
        // text.
        for (const std::string& c : g_Neighbours.Calls)
            n += c == "Popup_AD::Set_Visible(1, 1)";
        return n;
    }

    Goal_Frames Pictures;
};

void Expect_Near(const eng::Vec2& a, const eng::Vec2& b, const std::string& what)
{
    // A hundredth of tolerance, as the positions come from float products such as 0.3 times the
    // button's width.
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

// ---- the stars of a won stage ----

TEST_F(Lobby_Rewards, TheStarsOfAWonStageFlyIntoTheBoxOneByOne)
{
    // How far above the start button the stars wait: 1.2 x 243.5 = 292.2, which puts them at y
    // 403.7.
    const float Y = 1.2f * BOX.y;
    const struct
    {
        int Earned;
        int Before;
        std::vector<float> Start_X;
        // An index in the order the stars were made: of three the left one lands last, of two the
        // right one.
        int Lands_Last;
        // Where the gauge is heading after each landing. From 4 with two stars that is 5, then 6;
        // at the price it repeats 20.
        std::vector<float> Gauge;
        int After;
    } rows[] = {
        {1, 4, {START.x}, 0, {5}, 5},
        {2, 4, {START.x - 0.2f * START_W, START.x + 0.2f * START_W}, 1, {5, 6}, 6},
        {3, 4, {START.x - 0.3f * START_W, START.x, START.x + 0.3f * START_W}, 0, {5, 6, 7}, 7},
        // The box holds its price and no more; every earned star still flies.
        {3, 19, {START.x - 0.3f * START_W, START.x, START.x + 0.3f * START_W}, 0, {20, 20, 20}, 20},
    };
    for (const auto& row : rows) {
        const std::string what = std::to_string(row.Earned) + " stars from " + std::to_string(row.Before);
        Next_Case();
        Won_Stage(row.Before, row.Earned);
        Scene_Main* lobby = Loaded();
        ASSERT_NE(lobby, nullptr);
        // Loading uses the result up, so a later lobby does not find it again.
        EXPECT_EQ(G.Info.Get_Last_Stage_Result(), Game_Info::LAST_RESULT_NONE) << what;
        // the stage's end saved them: the lobby only shows them
        EXPECT_EQ(G.Info.Get_Star(), row.After) << what;
        EXPECT_FALSE(std::filesystem::exists(Data() + "/Game.txt")) << what;
        // The label still shows the old number here; it moves on once the stars are in, as the
        // next test checks.
        EXPECT_EQ(Text_Of(lobby->Font_Stage), "Stage 5") << what;

        // From here the records hold just what the flight itself causes, so Sent cannot find a
        // batch from loading.
        Host->clearRecords();
        const std::vector<eng::Sprite*> stars = Flying(lobby, true);
        ASSERT_EQ(stars.size(), size_t(row.Earned)) << what;
        for (size_t i = 0; i < stars.size(); ++i) {
            // Still waiting: none has risen yet.
            Expect_Near(stars[i]->getPosition(), eng::Vec2(row.Start_X[i], START.y + Y), what);
            // Zero scale keeps a waiting star out of sight although it is already visible to the
            // scene.
            EXPECT_EQ(stars[i]->getScale(), 0.f) << what;
        }

        // Frame by frame: each landing moves the gauge on by one, and the
        // last one starts the start button's bounce with the cloud batch.
        std::vector<float> gauge;
        std::vector<size_t> landed;
        // How many stars were down when the batch was first seen, or -1 if it was not seen.
        // Equality with Earned proves that it did not go out before the last landing.
        int finish_after = -1;
        bool on_before_levelup = false;
        for (int f = 0; f < 400; ++f) {
            Frame();
            // A star hides when it lands. The look-up in landed records it once, in landing order,
            // though it stays hidden in the frames that follow.
            for (size_t i = 0; i < stars.size(); ++i)
                if (!stars[i]->isVisible() && std::find(landed.begin(), landed.end(), i) == landed.end()) {
                    landed.push_back(i);
                    // Where the gauge is going (a target reached reads 0).
                    gauge.push_back(std::max(lobby->Star_Gauge.Get_Target(), lobby->Star_Gauge.Get_Value()));
                }
            // Asked after the landings of the same frame are counted, because the last landing and
            // the batch may fall in one frame.
            if (finish_after < 0 && Sent("Stage_Star=" + std::to_string(row.After)))
                finish_after = int(landed.size());
            // Catches buttons that come back before the sound of the start button's bounce has
            // played.
            if (Menu_On(lobby) && Effect_Plays(SOUND_LEVELUP) == 0)
                on_before_levelup = true;
        }
        EXPECT_EQ(gauge, row.Gauge) << what;
        ASSERT_EQ(landed.size(), stars.size()) << what;
        EXPECT_EQ(landed.back(), size_t(row.Lands_Last)) << what;
        EXPECT_EQ(finish_after, row.Earned) << what;
        EXPECT_EQ(Effect_Plays(SOUND_STAR_BOX), row.Earned) << what;
        // The animation follows the new count: 5, 6 and 7 stay below the price of 20, while the
        // capped row reaches it.
        EXPECT_EQ(Playing(lobby->Star_Box), row.After < 20 ? "starbox_s01" : "starbox_s02") << what;
        EXPECT_FALSE(on_before_levelup) << what;
        EXPECT_TRUE(Menu_On(lobby)) << what;
        EXPECT_EQ(Effect_Plays(SOUND_LEVELUP), 1) << what;
    }
}

TEST_F(Lobby_Rewards, TheStartButtonMovesOnAndTheBatchFollowsTheStars)
{
    const struct
    {
        const char* What;
        // -1 is the normal mode; 0 or more selects an era, and then the level moves on instead of
        // the stage.
        int Era;
        std::string Label;
        // The rank points are 5 x 10000 + 5 in the first row and 537 x 10000 + 5 in the second, so
        // they are taken before the level becomes 538.
        std::vector<std::string> Pairs;
    } rows[] = {
        {"normal mode",
         -1,
         "Stage 6",
         {"Clear=NONE", "Save_Count=0", "Stage_Star=6", "Stage=5", "Stage_Select=5", "rankPoint=50005", "country=kr",
          "Send=NONE"}},
        {"the time machine",
         2,
         "Stage 538",
         {"Clear=NONE", "Save_Count=0", "Stage_Star=6", "Stage=5", "Stage_Select=5", "rankPoint=5370005", "country=kr",
          "Send=NONE", "Clear=NONE", "Level=538", "TMS=2", "Send=NONE"}},
    };
    for (const auto& row : rows) {
        Next_Case();
        // Set for both rows, so the normal row also shows that the level is left alone outside the
        // time machine.
        G.Info.Set_Level(537);
        G.Info.Set_TM_Select(row.Era);
        Won_Stage(4, 2);
        Scene_Main* lobby = Loaded();
        ASSERT_NE(lobby, nullptr);
        Host->clearRecords();
        Frames(300);
        EXPECT_EQ(Text_Of(lobby->Font_Stage), row.Label) << row.What;
        const std::vector<std::string> pairs = Host->cloudPairs();
        // Looks for the expected pairs as one unbroken run, in order; other pairs may stand before
        // or after it.
        EXPECT_NE(std::search(pairs.begin(), pairs.end(), row.Pairs.begin(), row.Pairs.end()), pairs.end())
            << row.What << ": " << ::testing::PrintToString(pairs);
        // The level file holds two ints, the new level and the era. In normal mode it must not
        // even be created.
        if (row.Era >= 0)
            EXPECT_EQ(Saved("Level.txt"), Little_Endian({538, row.Era})) << row.What;
        else
            EXPECT_FALSE(std::filesystem::exists(Data() + "/Level.txt")) << row.What;
        // The bounce has to end at full size, not at a squeezed one.
        EXPECT_FLOAT_EQ(lobby->Btn_Start->getScaleY(), 1.f) << row.What;
    }
}

TEST_F(Lobby_Rewards, AfterTheStarsTheCalendarOrTheStreakButton)
{
    // The calendar waits for a lobby that came from the success popup.
    G.Info.Set_Attendance_Once(1);
    // One star into an empty box stays far from the price, so the box itself plays no part here.
    Won_Stage(0, 1);
    Scene_Main* lobby = Loaded();
    ASSERT_NE(lobby, nullptr);
    Frames(300);
    const std::vector<std::string> calls = New_Calls(Seen);
    // Checks that both popups were called, not in which order.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Popup_Event::Set_Visible(1, 0)"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Popup_Attendance_Bonus::Set_Visible(1)"), calls.end());
    // The wish for the calendar is used up once it has been shown.
    EXPECT_EQ(G.Info.Get_Attendance_Once(), 0);
    // The calendar's double shows: the buttons stay off until it closes.
    EXPECT_FALSE(lobby->Run);
}

TEST_F(Lobby_Rewards, ARefreshPutsTheStarCountOnTheGauge)
{
    // Four stars in the box, five won over the stages.
    G.Info.Set_Star(4);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->Star_Gauge.Get_Value(), 4.f);
    // A refresh that took the stage total would move the gauge to 5 within these frames.
    lobby->UI_Refresh();
    Frames(120);
    EXPECT_EQ(lobby->Star_Gauge.Get_Value(), 4.f);
}

// ---- the other stage results and the gold bag ----

TEST_F(Lobby_Rewards, TheStageResultDecidesWhatTheLobbyShows)
{
    // HIDDEN shows no bag, DROPS lets it fall in now, and IN_PLACE has it standing there touchable
    // from the start.
    enum Bag { HIDDEN, DROPS, IN_PLACE };
    const struct
    {
        const char* What;
        uint8_t Result;
        // The plays counted towards the bag, and a flag that is 1 once the bag has dropped before.
        int Counter, Flag;
        bool Online;
        Bag Shows;
        bool Ready;
    } rows[] = {
        {"a fail exit, the bag due", Game_Info::LAST_RESULT_FAIL_HOME, 4, 0, true, DROPS, false},
        {"a fail exit, the bag dropped before", Game_Info::LAST_RESULT_FAIL_HOME, 4, 1, true, IN_PLACE, false},
        {"a fail exit, offline", Game_Info::LAST_RESULT_FAIL_HOME, 4, 0, false, HIDDEN, false},
        {"a fail exit, the bag not due", Game_Info::LAST_RESULT_FAIL_HOME, 3, 0, true, HIDDEN, false},
        {"a retry", Game_Info::LAST_RESULT_RETRY, 3, 1, true, HIDDEN, true},
        // it used to show without ever being touchable
        {"a retry, the bag dropped before", Game_Info::LAST_RESULT_RETRY, 4, 1, true, IN_PLACE, true},
        {"a plain return", Game_Info::LAST_RESULT_NONE, 4, 1, true, IN_PLACE, false},
        {"an unknown result", 7, 4, 0, true, DROPS, false},
    };
    for (const auto& row : rows) {
        Next_Case();
        // Has to be set before the lobby is built, because a lobby built offline hides even a bag
        // that is due.
        Online(row.Online);
        G.Info.Set_GP_Appear(row.Counter);
        G.Info.Set_GP_CHK(row.Flag);
        G.Info.Set_Last_Stage_Result(row.Result);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(G.Info.Get_Last_Stage_Result(), Game_Info::LAST_RESULT_NONE) << row.What;
        EXPECT_EQ(lobby->m_Popup_Ready.Get_Visible(), row.Ready) << row.What;
        EXPECT_EQ(lobby->Gold_Bag->isVisible(), row.Shows != HIDDEN) << row.What;
        // Showing the bag does not use up the counter; with it the bag stays due in later lobbies.
        EXPECT_EQ(G.Info.Get_GP_Appear(), row.Counter) << row.What;
        if (row.Shows == IN_PLACE) {
            EXPECT_EQ(Playing(lobby->Gold_Bag), "mbag02") << row.What;
            // Bag_State 1 is what lets a tap on the bag offer the ad.
            EXPECT_EQ(lobby->Bag_State, 1) << row.What;
        }
        if (row.Shows != DROPS)
            continue;
        // Dropping in: the flag is kept, then the bounce with its sound, and
        // only then may the bag be touched.
        EXPECT_EQ(Saved("GP_Appear.txt"), Little_Endian({4, 1})) << row.What;
        EXPECT_EQ(Playing(lobby->Gold_Bag), "mbag01") << row.What;
        // A tap during the fall. Its effect is judged together with that of the next tap, where
        // the number of offers must still be 0.
        Tap(lobby, BAG_HIT);
        // Enough frames to be in the bounce but not past it; the 60 frames further down carry the
        // bag to rest.
        Frames(40);
        EXPECT_EQ(Playing(lobby->Gold_Bag), "mbag011") << row.What;
        EXPECT_EQ(Effect_Plays(SOUND_DROP), 1) << row.What;
        EXPECT_EQ(lobby->Bag_State, 0) << row.What;
        Tap(lobby, BAG_HIT);
        EXPECT_EQ(Ad_Offers(), 0u) << row.What;
        Frames(60);
        EXPECT_EQ(Playing(lobby->Gold_Bag), "mbag02") << row.What;
        EXPECT_EQ(lobby->Bag_State, 1) << row.What;
        // The first tap at rest makes exactly one offer, so the two earlier ones were dropped and
        // not kept for later.
        Tap(lobby, BAG_HIT);
        EXPECT_EQ(Ad_Offers(), 1u) << row.What;
    }
}

// ---- the coins of gold won away from the lobby ----

TEST_F(Lobby_Rewards, PendingGoldRainsIntoTheCounterAsCoins)
{
    const struct
    {
        // One coin for each full 10 gold and ten at most: 300 gives 10, 45 gives 4 and 5 gives
        // none.
        int Pending;
        size_t Coins;
        // Starts at the gold without the pending part and climbs by 10 per coin; the last coin
        // jumps to the true sum. For 45 that is 955, 965, 975, 985, then 1000.
        std::vector<std::string> Counter;
        std::vector<const char*> Figure;
    } rows[] = {
        {300,
         10,
         {"700", "710", "720", "730", "740", "750", "760", "770", "780", "790", "1000"},
         {"no_w_plus.png", "no_w_03.png", "no_w_00.png", "no_w_00.png"}},
        {45, 4, {"955", "965", "975", "985", "1000"}, {"no_w_plus.png", "no_w_04.png", "no_w_05.png"}},
        // No coin: nothing would land and give the buttons back.
        {5, 0, {"1000"}, {"no_w_plus.png", "no_w_05.png"}},
    };
    for (const auto& row : rows) {
        const std::string what = std::to_string(row.Pending) + " pending";
        Next_Case();
        G.Gold_Add_Pending = row.Pending;
        Scene_Main* lobby = Loaded();
        ASSERT_NE(lobby, nullptr);
        // Cleared as soon as the coins are made, so the same gold does not rain again.
        EXPECT_EQ(G.Gold_Add_Pending, 0) << what;
        // The gold was credited where it was won. The coins change just the counter's text, and
        // adding the amount here would pay it twice.
        EXPECT_EQ(G.Info.Get_Jewel(), 1000) << what;

        const std::vector<eng::Sprite*> coins = Flying(lobby, false);
        ASSERT_EQ(coins.size(), row.Coins) << what;
        for (eng::Sprite* c : coins) {
            // The coins start scattered, so they are held to a range of 30 around the point and
            // not to exact places.
            EXPECT_LT(std::abs(c->getPositionX() - BAG_HIT.x), 30.f) << what;
            EXPECT_LT(std::abs(c->getPositionY() - BAG_HIT.y), 30.f) << what;
        }
        SPR_Number* figure = nullptr;
        for (eng::Node* n : lobby->UI_Layer->getChildren())
            if (auto* s = dynamic_cast<SPR_Number*>(n))
                figure = s;
        ASSERT_NE(figure, nullptr) << what;
        Expect_Near(figure->Get_Position(), BAG_HIT, what);
        // The plus sign is the first child and the digits follow in reading order, which lets them
        // be compared by index.
        const std::vector<eng::Node*>& digits = figure->Get_SPR()->getChildren();
        ASSERT_EQ(digits.size(), row.Figure.size()) << what;
        for (size_t i = 0; i < digits.size(); ++i)
            EXPECT_TRUE(Shows_Frame(static_cast<eng::Sprite*>(digits[i]), row.Figure[i])) << what << " digit " << i;

        // The counter climbs once per landing and ends on the real gold; the
        // buttons come back with the last coin only.
        std::vector<std::string> counter = {Text_Of(lobby->Font_Gold)};
        bool early = false;
        for (int f = 0; f < 300; ++f) {
            // Looked at before the frame runs, so the buttons and the counter belong to the same
            // moment. With 5 pending the counter reads 1000 from the start and free buttons are
            // right at once.
            if (Menu_On(lobby) && counter.back() != "1000")
                early = true;
            Frame();
            // Records changes only, so the length of the list shows that no two landings were
            // merged into one step.
            if (Text_Of(lobby->Font_Gold) != counter.back())
                counter.push_back(Text_Of(lobby->Font_Gold));
        }
        EXPECT_EQ(counter, row.Counter) << what;
        EXPECT_FALSE(early) << what;
        EXPECT_TRUE(Menu_On(lobby)) << what;
        EXPECT_EQ(Effect_Plays(SOUND_GOLD_1), int(row.Coins)) << what;
        for (eng::Sprite* c : coins)
            EXPECT_FALSE(c->isVisible()) << what;
    }
}

TEST_F(Lobby_Rewards, TheReadyPopupFliesThePendingGoldOncePerLobby)
{
    G.Gold_Add_Pending = 300;
    G.Info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_RETRY);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    // A retry opens the ready popup, and the gold waits behind it until CHK_Gold_Add_Once is
    // called.
    EXPECT_TRUE(Flying(lobby, false).empty());
    EXPECT_EQ(G.Gold_Add_Pending, 300);
    lobby->CHK_Gold_Add_Once();
    EXPECT_EQ(Flying(lobby, false).size(), 10u);
    EXPECT_EQ(G.Gold_Add_Pending, 0);
    // New gold after the first flight stays pending: the second call makes no coins and leaves the
    // 100 untouched.
    G.Gold_Add_Pending = 100;
    lobby->CHK_Gold_Add_Once();
    EXPECT_EQ(Flying(lobby, false).size(), 10u);
    EXPECT_EQ(G.Gold_Add_Pending, 100);
}

// ---- the reward fly-in's backdrop ----

TEST_F(Lobby_Rewards, TheBrightCopiesShowForTheirKind)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Expect_Near(lobby->m_Copy_Gold_Btn->getPosition(), eng::Vec2(643.f, 1203.f), "gold button");
    Expect_Near(lobby->m_Copy_Pendant->getPosition(), eng::Vec2(509.f, 1203.f), "pendant");
    Expect_Near(lobby->m_Copy_Start->getPosition(), START, "start");
    Expect_Near(lobby->m_Copy_Dress->getPosition(), eng::Vec2(643.f, 1081.f), "dress room");
    // As a child of the pendant's copy the icon is hidden and shown with it and needs no switch of
    // its own.
    EXPECT_EQ(lobby->m_Copy_Gold_Icon->getParent(), lobby->m_Copy_Pendant);
    // The casts give the braces one common type, as the copies need not be of the same class.
    for (eng::Node* n : {(eng::Node*)lobby->m_Copy_Gold_Btn, (eng::Node*)lobby->m_Copy_Pendant,
                         (eng::Node*)lobby->m_Copy_Start, (eng::Node*)lobby->m_Copy_Dress})
        EXPECT_EQ(n->getParent(), lobby->Dim_Layer);

    const struct
    {
        // The kinds are not plain ranges: 4 and 7 lie between kinds of the start button and yet
        // light no copy.
        int Kind;
        bool Start, Dress, Pendant, Gold_Btn;
    } rows[] = {
        {0, true, false, false, false},  {5, true, false, false, false},  {9, true, false, false, false},
        {10, false, true, false, false}, {15, false, true, false, false}, {100, false, false, true, true},
        {4, false, false, false, false}, {7, false, false, false, false}, {16, false, false, false, false},
    };
    for (const auto& row : rows) {
        const std::string what = "kind " + std::to_string(row.Kind);
        // Starts the row with the copies dark, so whatever is lit afterwards was lit by this call.
        for (eng::Node* n : {(eng::Node*)lobby->m_Copy_Gold_Btn, (eng::Node*)lobby->m_Copy_Pendant,
                             (eng::Node*)lobby->m_Copy_Start, (eng::Node*)lobby->m_Copy_Dress})
            n->setVisible(false);
        lobby->Set_BG_Effect(true, row.Kind);
        EXPECT_TRUE(lobby->Dim_Layer->isVisible()) << what;
        EXPECT_EQ(lobby->m_Copy_Start->isVisible(), row.Start) << what;
        EXPECT_EQ(lobby->m_Copy_Dress->isVisible(), row.Dress) << what;
        EXPECT_EQ(lobby->m_Copy_Pendant->isVisible(), row.Pendant) << what;
        EXPECT_EQ(lobby->m_Copy_Gold_Btn->isVisible(), row.Gold_Btn) << what;
        // Lit by hand, so that switching off must hide them even when the row's kind did not show
        // them.
        lobby->m_Copy_Start->setVisible(true);
        lobby->m_Copy_Pendant->setVisible(true);
        lobby->Set_BG_Effect(false, row.Kind);
        EXPECT_FALSE(lobby->Dim_Layer->isVisible()) << what;
        EXPECT_FALSE(lobby->m_Copy_Start->isVisible()) << what;
        EXPECT_FALSE(lobby->m_Copy_Pendant->isVisible()) << what;
    }

    // The copies take the captions of the buttons they stand for.
    lobby->Set_Effect(3, 2);
    EXPECT_EQ(Text_Of(lobby->Font_Copy_Stage), "Stage 6");
    // A wording that differs from the text table's "Dress" proves that the copy reads the live
    // button's label.
    lobby->Font_Dress.Set_String("Wardrobe");
    lobby->Set_Effect(12, 1);
    EXPECT_EQ(Text_Of(lobby->Font_Copy_Dress), "Wardrobe");
    lobby->Set_Effect_Gold(1234);
    EXPECT_EQ(Text_Of(lobby->Font_Copy_Gold), "1234");
}

// ---- the first Facebook login ----

TEST_F(Lobby_Rewards, TheFirstFacebookLoginPaysOnce)
{
    // Replaces SetUp's 1 before the lobby is built, as the bonus mark depends on it.
    G.Info.Set_Free_Gold_FB(0);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->FB_Bonus_Mark, nullptr);
    EXPECT_TRUE(lobby->FB_Bonus_Mark->isVisible());
    Host->clearRecords();

    lobby->FB_Auth(true);
    // 1000 from SetUp and the bonus of 300.
    EXPECT_EQ(G.Info.Get_Jewel(), 1300);
    EXPECT_EQ(G.Info.Get_Free_Gold_FB(), 1);
    EXPECT_EQ(Saved("Free_Gold.txt"), Little_Endian({1, 0, 0}));
    // The second int of the file is the gold, masked with 0x5A: 1300 is 0x514 and is kept as
    // 0x54E.
    EXPECT_EQ(Saved("Game.txt").substr(4, 4), Little_Endian({1300 ^ 0x5A}));
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "1300");
    EXPECT_EQ(Text_Of(lobby->Font_FaceBook), "Logged in");
    EXPECT_EQ(G.FB_Login, 1);
    EXPECT_FALSE(lobby->Btn_FaceBook->isVisible());
    EXPECT_FALSE(lobby->FB_Bonus_Mark->isVisible());
    // Compares the whole list, so one batch with the gold and its flag goes out and nothing
    // besides.
    EXPECT_EQ(Host->cloudPairs(),
              (std::vector<std::string>{"Clear=NONE", "Save_Count=0", "Gold=1300", "Free_Gold_FB=1", "Send=NONE"}));

    Host->clearRecords();
    // The flag is 1 by now, so the same login reported again pays nothing and sends nothing.
    lobby->FB_Auth(true);
    EXPECT_EQ(G.Info.Get_Jewel(), 1300);
    EXPECT_TRUE(Host->cloudPairs().empty());

    // A later lobby: no mark, and a login pays nothing.
    Next_Case();
    // Taken back by hand, so that this lobby meets a fresh login while the bonus counts as paid.
    G.FB_Login = 0;
    lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Host->clearRecords();
    lobby->FB_Auth(true);
    EXPECT_EQ(G.Info.Get_Jewel(), 1000);
    // A lobby may leave the mark out or merely hide it; both count as no mark.
    EXPECT_TRUE(lobby->FB_Bonus_Mark == nullptr || !lobby->FB_Bonus_Mark->isVisible());
    EXPECT_TRUE(Host->cloudPairs().empty());
}

// ---- the star box ----

TEST_F(Lobby_Rewards, TheStarBoxOpensAtItsPrice)
{
    // An empty box, one star short of the price, and exactly the price.
    const struct
    {
        int Stars;
        bool Opens;
    } rows[] = {{0, false}, {19, false}, {20, true}};
    for (const auto& row : rows) {
        const std::string what = std::to_string(row.Stars) + " stars";
        Next_Case();
        G.Info.Set_Star(row.Stars);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(Playing(lobby->Star_Box), row.Opens ? "starbox_s02" : "starbox_s01") << what;
        Host->clearRecords();
        // Taken before the tap, because the prize is credited during the tap and not when its
        // scene shows.
        int items_before[7];
        for (int i = 0; i < 7; ++i)
            items_before[i] = G.Info.Get_Item_Count(i);
        // Read once and used for both taps, so the second hits the same spot whatever the first
        // has changed.
        const eng::Rect box = lobby->Star_Box->getBoundingBox();
        Tap(lobby, eng::Vec2(box.getMidX(), box.getMidY()));
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1) << what;
        // A box that is not full opens the main popup instead and costs no stars.
        EXPECT_EQ(lobby->m_Popup_Main.Get_Visible(), !row.Opens) << what;
        if (!row.Opens) {
            EXPECT_EQ(G.Info.Get_Star(), row.Stars) << what;
            EXPECT_TRUE(Host->cloudPairs().empty()) << what;
            continue;
        }
        EXPECT_EQ(G.Info.Get_Star(), 0) << what;
        // The mask is 0x3C, so an empty box is kept as 3C 00 00 00 and not as four zero bytes.
        EXPECT_EQ(Saved_Stars(), Little_Endian({0 ^ 0x3C})) << what;
        // the box's credit of its prize (the gold and the seven items), then the stars
        const std::vector<std::string> pairs = Host->cloudPairs();
        // The first batch has 11 pairs: Clear, Save_Count's place, the gold, seven items and Send.
        // The second has 4.
        ASSERT_EQ(pairs.size(), 11u + 4u) << what;
        EXPECT_EQ(pairs[0], "Clear=NONE") << what;
        EXPECT_EQ(pairs[2], "Gold=" + std::to_string(G.Info.Get_Jewel())) << what;
        EXPECT_EQ(pairs[10], "Send=NONE") << what;
        EXPECT_EQ(std::vector<std::string>(pairs.begin() + 11, pairs.end()),
                  (std::vector<std::string>{"Clear=NONE", "Save_Count=0", "Stage_Star=0", "Send=NONE"}))
            << what;
        EXPECT_FALSE(Menu_On(lobby)) << what;
        // A second tap in the same frame buys nothing more.
        Tap(lobby, eng::Vec2(box.getMidX(), box.getMidY()));
        // One frame lets the director make the fade the running scene; until then the lobby is
        // still there and could take the second tap.
        Frame();
        auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr) << what;
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.7f) << what;
        // Must hold before the first child is read in the next check.
        ASSERT_EQ(fade->getInScene()->getChildrenCount(), 1u) << what;
        EXPECT_NE(dynamic_cast<Scene_Box*>(fade->getInScene()->getChildren()[0]), nullptr) << what;
        // one box built: one item more, the kind it handed over
        int more = 0;
        // Which kind the box gives is not fixed, so the gains of the seven kinds are summed; a
        // second box would make the sum 2.
        for (int i = 0; i < 7; ++i)
            more += G.Info.Get_Item_Count(i) - items_before[i];
        EXPECT_EQ(more, 1) << what;
        EXPECT_NE(g_Box_Open_Item, -1) << what;
    }
}

} // namespace
