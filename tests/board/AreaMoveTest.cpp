/*
 * Tests how a stage of several areas moves between them. The path runs from Prev_Area through the
 * flight steps to STAGE_INTRO, then to STAGE_PLAY, where Area_Move_Step asks whether the area is
 * done, to STAGE_AREA_CLEAN, where Area_Clean_Step clears leftover obstacles, and into a flight to
 * the next area. Many cases set the state and area index by hand and call a single step; later
 * ones let a frame stepper and a scripted player run whole frames. Visibility is read from borders
 * and blocks, while debris effects are counted from the calls g_Scene_Stage records.
 */
#include "Board_Fixture.h"
#include "autoplay/Autoplay.h"
#include "support/board/Board_Place.h"
#include "Frame_Stepper.h"
#include "Monster_Fixture.h"

#include <filesystem>
#include <set>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "support/ScriptedHost.h"

namespace {

constexpr float DT = Frame_Stepper::DT;

class Area_Move : public Board_Fixture
{
protected:
    // The sprite frame cache is a singleton that outlives the test, so the frames the tile test
    // adds are taken out here, before the base fixture is torn down; it runs for each test,
    // whether or not the frames were added.
    void TearDown() override
    {
        eng::SpriteFrameCache::getInstance().removeSpriteFrameByName("tile_grass");
        eng::SpriteFrameCache::getInstance().removeSpriteFrameByName("tile_big");
        Board_Fixture::TearDown();
    }

    // Areas at the given layout positions, every cell in play.
    Stage& Areas(std::initializer_list<int> positions, uint8_t goal = GOAL_SCORE)
    {
        // Layout positions and area indexes differ: the index is the place in the list. For {0, 1,
        // 4} index 2 stands at position 4, so Shown reports 2 where Camera_Of wants 4.
        Fixture_Stage f;
        f.Goal(0, goal, 10).Header(5, 20, 3000);
        for (int p : positions)
            f.Area(p, Grid("_"));
        return Build(f);
    }

    // Areas on show, by their border.
    std::set<int> Shown(Stage& s)
    {
        std::set<int> on;
        for (int i = 0; i < s.Get_Area_Count(); ++i)
            if (s.Get_Area(i)->Get_Boarder() && s.Get_Area(i)->Get_Boarder()->isVisible())
                on.insert(i);
        return on;
    }

    // Blocks on show in an area; -1 when the stage has no such area.
    static int Shown_Blocks(Stage& s, int area)
    {
        Area* a = s.Get_Area(area);
        if (a == nullptr)
            return -1;
        int n = 0;
        for (int i = 0; i < AREA_CELLS; ++i) {
            // A missing slot or an empty cell adds nothing, so a full, visible area of 9 x 9 cells
            // gives 81.
            Slot* c = a->Get_Slot_Index(i, false);
            CBlock* b = c ? c->Get_Block() : nullptr;
            n += b && b->Get_Visible();
        }
        return n;
    }

    // The block on a cell of an area, or null.
    CBlock* Block_At(int col, int row, int area)
    {
        Slot* c = Cell(col, row, area);
        return c ? c->Get_Block() : nullptr;
    }

    static eng::Vec2 Camera_Of(int position) { return eng::Vec2(G.Camera_X(position), G.Camera_Y(position)); }
    static eng::Vec2 Camera(Stage& s) { return eng::Vec2(s.Get_Camera_X(), s.Get_Camera_Y()); }
};

} // namespace

TEST_F(Area_Move, OpeningFlightWaitsASecondThenFliesLegByLegShowingTwoAreas)
{
    Stage& s = Areas({0, 1, 4});
    EXPECT_EQ(s.Get_State(), STAGE_BUILT);
    EXPECT_EQ(Shown(s), (std::set<int>{2}));
    ASSERT_TRUE(s.Prev_Area());
    EXPECT_EQ(s.Get_State(), STAGE_FLIGHT);
    EXPECT_EQ(Shown(s), (std::set<int>{1, 2}));
    EXPECT_EQ(s.Get_Flight_Area_Counter(), 2);
    // 59 steps stay one short of the 60 frames of the wait, so the camera must still be exactly on
    // the last area.
    for (int i = 0; i < 59; ++i)
        s.Flight_Step(DT);
    EXPECT_EQ(Camera(s), Camera_Of(4)); // the one-second wait
    std::vector<std::set<int>> legs;
    int frames = 59, leg = s.Get_Flight_Leg();
    // The cap turns a flight that never lands into failed checks instead of a hang; the other
    // loops on the state have one for the same reason.
    while (s.Get_State() == STAGE_FLIGHT && frames < 1000) {
        s.Flight_Step(DT);
        ++frames;
        // A change of leg is seen after the step that made it, so Shown already holds the next
        // leg's pair and the camera rests on the target just reached.
        if (s.Get_Flight_Leg() != leg) {
            leg = s.Get_Flight_Leg();
            legs.push_back(Shown(s));
            EXPECT_EQ(Camera(s), Camera_Of(1)); // each leg ends on its target
        }
        // 4 to 1 is straight down: x stays put
        if (leg == 1)
            EXPECT_EQ(s.Get_Camera_X(), Camera_Of(4).x);
    }
    // Three areas take two legs, 4 to 1 and 1 to 0, but just one change: the landing leaves the
    // leg number as it is and shows up in the state instead.
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_EQ(legs[0], (std::set<int>{0, 1}));
    EXPECT_EQ(s.Get_State(), STAGE_INTRO);
    EXPECT_EQ(s.Get_Area_Index(), 0);
    EXPECT_EQ(s.Get_Opening_Done(), 1);
    EXPECT_EQ(Shown(s), (std::set<int>{0}));
    EXPECT_EQ(Camera(s), Camera_Of(0));
    // 1 s, then two legs of 684 px at 500 px/s
    EXPECT_NEAR(frames * DT, 1.0 + 2 * 684.0 / 500.0, 0.05);

    // the flight on to the next area does not wait again
    ASSERT_TRUE(s.Next_Area());
    EXPECT_EQ(s.Get_State(), STAGE_FLIGHT);
    EXPECT_EQ(Shown(s), (std::set<int>{0, 1}));
    s.Flight_Step(DT);
    EXPECT_NEAR(s.Get_Camera_X(), Camera_Of(0).x + 500 * DT, 0.01);
    int on = 1;
    while (s.Get_State() == STAGE_FLIGHT && on < 1000) {
        s.Flight_Step(DT);
        ++on;
    }
    // 684 px at 500 px/s is 1.368 s, one leg's time with no second added.
    EXPECT_NEAR(on * DT, 684.0 / 500.0, 0.05);
    // A flight between areas lands in STAGE_PLAY, where the opening one landed in STAGE_INTRO.
    EXPECT_EQ(s.Get_State(), STAGE_PLAY);
    EXPECT_EQ(s.Get_Area_Index(), 1);
    EXPECT_EQ(Shown(s), (std::set<int>{1}));
}

TEST_F(Area_Move, BlocksOfHiddenAreasStayHidden)
{
    Stage& s = Areas({0, 1, 4});
    s.Prev_Area();
    EXPECT_EQ(Shown_Blocks(s, 0), 0);
    EXPECT_EQ(Shown_Blocks(s, 1), 81);
    EXPECT_EQ(Shown_Blocks(s, 2), 81);
    s.Skip_Area_Move();
    EXPECT_EQ(Shown_Blocks(s, 0), 81);
    EXPECT_EQ(Shown_Blocks(s, 1), 0);
    EXPECT_EQ(Shown_Blocks(s, 2), 0);
}

TEST_F(Area_Move, ASkipLandsOnTheFirstAreaAtOnceAndOnlyDuringTheOpening)
{
    Stage& s = Areas({3, 4, 5});
    s.Prev_Area();
    for (int i = 0; i < 100; ++i)
        s.Flight_Step(DT);
    s.Skip_Area_Move();
    EXPECT_EQ(s.Get_State(), STAGE_INTRO);
    EXPECT_EQ(s.Get_Area_Index(), 0);
    EXPECT_EQ(s.Get_Flight_Area_Counter(), 0);
    EXPECT_EQ(Camera(s), Camera_Of(3));
    EXPECT_EQ(Shown(s), (std::set<int>{0}));
    EXPECT_EQ(s.Get_Opening_Done(), 1);
    s.Set_State(STAGE_PLAY);
    ASSERT_TRUE(s.Next_Area());
    s.Skip_Area_Move(); // a tap during a flight between areas changes nothing
    EXPECT_EQ(s.Get_State(), STAGE_FLIGHT);
    EXPECT_EQ(s.Get_Flight_Area_Counter(), 1);
}

TEST_F(Area_Move, OneAreaHasNoFlight)
{
    Stage& s = Areas({0});
    // False means there is nothing to fly to, but the call still advances the stage to
    // STAGE_INTRO, so the caller needs no landing step; the skip afterwards leaves that as it is.
    EXPECT_FALSE(s.Prev_Area());
    EXPECT_EQ(s.Get_State(), STAGE_INTRO);
    s.Skip_Area_Move();
    EXPECT_EQ(s.Get_State(), STAGE_INTRO);
}

TEST_F(Area_Move, TilesInsideTheAreaGoWithItLargerOnesKeepTheirs)
{
    std::filesystem::copy_file(std::string(KZQ_FIXTURES_DIR) + "/tables/Tile.txt", Images() + "/Tile.txt");
    // The copied table must be in place before this call loads it, since the tiles below rely on
    // it.
    G.Info.Init_Game_Info();
    auto* sheet = new eng::Texture2D();
    sheet->initEmpty(512, 512);
    for (const char* name : {"tile_grass", "tile_big"})
        eng::SpriteFrameCache::getInstance().addSpriteFrame(
            eng::SpriteFrame::create(sheet, eng::Rect(0, 0, 380, 380), false, eng::Vec2(), eng::Size(380, 380)), name);
    sheet->release();
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 10).Header(5, 20, 3000).Area(0, Grid("_")).Area(1, Grid("_"));
    f.Tile(1, 2, 0, 0); // 3 x 3 at 0.6: 228 px from the corner, inside
    f.Tile(1, 2, 7, 7); // the same at the far corner reaches out of the square
    Stage& s = Build(f);
    eng::Node* inside = s.Get_Layer()->getChildByTag(1126);
    eng::Node* outside = s.Get_Layer()->getChildByTag(1127);
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(outside, nullptr);
    // Both tiles belong to area 1. With 0 and 0 just area 0 is on show, so the tile within area
    // 1's square is hidden with it, while the one that sticks out stays visible; with 0 and 1 area
    // 1 is shown too and its tile comes back.
    s.Set_Area_Index(0, 0);
    EXPECT_FALSE(inside->isVisible());
    EXPECT_TRUE(outside->isVisible());
    s.Set_Area_Index(0, 1);
    EXPECT_TRUE(inside->isVisible());
}

TEST_F(Area_Move, AnAreaStaysWhileItsGoalItemsAreLeft)
{
    struct Case
    {
        uint8_t goal;
        std::initializer_list<Cell_Put> with, without;
    };
    // cells not listed are plain blocks
    const Case cases[] = {
        {GOAL_HOLYGRAIL, {{4, 4, "h"}}, {}}, {GOAL_ROCK, {{4, 4, "k2"}}, {}}, {GOAL_ROCK_2, {{4, 4, "k1"}}, {}},
        {GOAL_CROWN, {{4, 4, "c"}}, {}},     {GOAL_SEED, {{4, 4, "z"}}, {}},
    };
    for (const Case& c : cases) {
        Fixture_Stage f;
        f.Goal(0, c.goal, 3).Header(5, 20, 3000).Area(0, Grid("r")).Area(1, Grid("r"));
        Stage& s = Build(f);
        s.Set_Area_Index(0);
        Place_Blocks(s, Still_Board(c.with), 0);
        // True means the area is kept, whatever the name suggests: goal items are still on it.
        // False lets the stage move on.
        EXPECT_TRUE(s.CHK_Area_Move(c.goal)) << int(c.goal);
        Place_Blocks(s, Still_Board(c.without), 0);
        EXPECT_FALSE(s.CHK_Area_Move(c.goal)) << int(c.goal);
        s.Set_Area_Index(1); // the last area is always played
        Place_Blocks(s, Still_Board(c.without), 1);
        EXPECT_TRUE(s.CHK_Area_Move(c.goal)) << int(c.goal);
    }
}

TEST_F(Area_Move, CellLayerGoalsAndThePanelDecideTheirAreas)
{
    // The mark after the r adds a cell layer, and the slate and gold goals look at layers, not
    // blocks: r: holds the area for GOAL_GOLD and r$ does not. Score, colour and rocket goals have
    // nothing on the cells to wait for, so they give false at once.
    struct Case
    {
        uint8_t goal;
        const char* first; // area 0's grid token
        bool stay;
    } cases[] = {
        {GOAL_SLATE, "r=1", true},     {GOAL_SLATE, "r", false},       {GOAL_LIVE_SLATE, "r^", true},
        {GOAL_LIVE_SLATE, "r", false}, {GOAL_GOLD, "r:", true},        {GOAL_GOLD, "r$", false},
        {GOAL_SCORE, "r", false},      {GOAL_COLOR_FIRST, "r", false}, {GOAL_ROCKET, "r", false},
    };
    for (const Case& c : cases) {
        Fixture_Stage f;
        f.Goal(0, c.goal, 200).Header(5, 20, 3000).Area(0, Grid(c.first)).Area(1, Grid("r"));
        Stage& s = Build(f);
        s.Set_Area_Index(0);
        EXPECT_EQ(s.CHK_Area_Move(c.goal), c.stay) << int(c.goal) << " " << c.first;
    }
    // stones: until the panel has counted this area's target
    Fixture_Stage f;
    f.Goal(0, GOAL_STONE, 2).Goal(1, GOAL_STONE, 1).Area(0, Grid("r")).Area(1, Grid("r"));
    Stage& s = Build(f);
    s.Set_Area_Index(0);
    EXPECT_TRUE(s.CHK_Area_Move(GOAL_STONE));
    // The panel counts up: at 2, the first goal's amount, the area is released, although no block
    // has changed.
    g_Scene_Stage.Target[0].Set_Count(2);
    EXPECT_FALSE(s.CHK_Area_Move(GOAL_STONE));
}

TEST_F(Area_Move, PlayLeavesAnAreaForTheCleanUpByGoal)
{
    // The two goals are judged together. CHK_Area_Move gives false for a colour goal as well, so
    // what keeps the area in the second row is a rule of Area_Move_Step itself; adding an object
    // goal with no object on the board lifts it.
    struct Case
    {
        uint8_t goal0, goal1;
        bool leaves;
    } cases[] = {
        {GOAL_HOLYGRAIL, 0, true},                   // no grail left
        {GOAL_COLOR_FIRST, 0, false},                // a colour goal alone never ends an area early
        {GOAL_COLOR_FIRST, GOAL_OBJECT_FIRST, true}, // with an object goal beside it: at once
        {GOAL_SCORE, GOAL_GOLD, true},
    };
    for (const Case& c : cases) {
        Fixture_Stage f;
        f.Goal(0, c.goal0, 5).Goal(1, c.goal1, 5).Header(5, 20, 3000).Area(0, Grid("r")).Area(1, Grid("r"));
        Stage& s = Build(f);
        s.Set_Area_Index(0);
        Place_Blocks(s, Still_Board({}), 0);
        s.Set_State(STAGE_PLAY);
        s.Area_Move_Step();
        EXPECT_EQ(s.Get_State(), c.leaves ? STAGE_AREA_CLEAN : STAGE_PLAY) << int(c.goal0) << " " << int(c.goal1);
        // The clean-up starts with a tenth of a second to run before the first obstacle is taken.
        if (c.leaves)
            EXPECT_EQ(s.Get_Step_Timer(), -0.1f);
    }
}

TEST_F(Area_Move, TheCleanUpTakesOneObstacleEveryTenthOfASecondTopLineFirst)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_HOLYGRAIL, 1).Header(5, 20, 3000).Area(0, Grid("r")).Area(1, Grid("r"));
    Stage& s = Build(f);
    s.Set_Area_Index(0);
    Place_Blocks(s, Still_Board({{8, 3, "o#2"}, {6, 0, "m3"}, {6, 5, "y&"}, {1, 1, "r~"}, {0, 8, "s2"}}), 0);
    s.Set_State(STAGE_PLAY);
    s.Area_Move_Step();
    ASSERT_EQ(s.Get_State(), STAGE_AREA_CLEAN);
    std::vector<int> at; // frame of each debris
    size_t parts = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        s.Area_Clean_Step(DT);
        size_t now = g_Scene_Stage.Calls("Set_Effect_Part").size();
        if (now != parts)
            at.push_back(frame);
        parts = now;
    }
    std::vector<std::string> debris = g_Scene_Stage.Calls("Set_Effect_Part");
    ASSERT_EQ(debris.size(), 5u);
    EXPECT_EQ(debris[0].substr(0, 20), "Set_Effect_Part 110 ");
    EXPECT_EQ(debris[1].substr(0, 19), "Set_Effect_Part 10 "); // metal of life 3: two pieces
    EXPECT_EQ(debris[1].back(), '3');
    EXPECT_EQ(debris[2].substr(0, 19), "Set_Effect_Part 10 ");
    EXPECT_EQ(debris[2].back(), '1');
    EXPECT_EQ(debris[3].substr(0, 20), "Set_Effect_Part 120 ");
    EXPECT_EQ(debris[4].substr(0, 19), "Set_Effect_Part 95 ");
    // Five pieces fall on four frames, because the metal block drops its two pieces, ending in 3
    // and 1, in the same step.
    ASSERT_EQ(at.size(), 4u);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 6, 1);
    const std::pair<int, int> cleaned[] = {{8, 3}, {6, 0}, {6, 5}, {1, 1}, {0, 8}};
    for (auto [col, row] : cleaned)
        ASSERT_NE(Block_At(col, row, 0), nullptr) << col << "," << row;
    EXPECT_EQ(Block_At(8, 3, 0)->Get_Overlap_Kind(), COVER_NONE);
    EXPECT_EQ(Block_At(8, 3, 0)->Get_Fix(), 0);
    EXPECT_EQ(Block_At(6, 0, 0)->Get_State(), BLOCK_DESTROY); // matched by the next scan
    EXPECT_EQ(Block_At(6, 5, 0)->Get_Fix(), 0);
    EXPECT_EQ(Block_At(1, 1, 0)->Get_Overlap_Kind(), COVER_NONE);
    EXPECT_EQ(Block_At(0, 8, 0)->Get_Kind(), KIND_STONE); // stones stay
    EXPECT_EQ(G.Sound_Box, 1);
    EXPECT_EQ(G.Sound_Metal_Break, 1);
    EXPECT_EQ(G.Sound_Chain, 1);
    EXPECT_EQ(G.Sound_Live_Ice, 1);
}

TEST_F(Area_Move, AfterTheCleanUpTheCameraFliesOnToTheNextArea)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_HOLYGRAIL, 1).Header(5, 20, 3000).Area(0, Grid("r")).Area(1, Grid("r"));
    Stage& s = Build(f);
    s.Set_Area_Index(0);
    Place_Blocks(s, Still_Board({{8, 3, "o#1"}, {6, 5, "y&"}}), 0);
    s.Set_State(STAGE_PLAY);
    s.Area_Move_Step();
    ASSERT_EQ(s.Get_State(), STAGE_AREA_CLEAN);
    int frames = 0;
    while (s.Get_State() == STAGE_AREA_CLEAN && frames < 120) {
        s.Area_Clean_Step(DT);
        ++frames;
    }
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Part").size(), 2u);
    EXPECT_NEAR(frames * DT, 0.3, 0.07); // two obstacles, then a step that finds none
    // The clean step that finds nothing starts the flight itself; the test never calls Next_Area,
    // yet both areas are on show.
    EXPECT_EQ(s.Get_State(), STAGE_FLIGHT);
    EXPECT_EQ(s.Get_Flight_Area_Counter(), 1);
    EXPECT_EQ(Shown(s), (std::set<int>{0, 1}));
}

TEST_F(Area_Move, BlocksSpawnedInAHiddenAreaFallThereUnseen)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_SCORE, 10).Header(5, 20, 3000).Area(0, Grid("_")).Area(1, Grid("_"));
    f.Spawn(1, 8, 4);
    Stage& s = Build(f);
    // The opening is begun and skipped to reach the normal playing state, with area 0 on show and
    // area 1 hidden, without stepping the flight.
    s.Prev_Area();
    s.Skip_Area_Move();
    s.Set_State(STAGE_PLAY);
    ASSERT_EQ(s.Get_Area_Index(), 0);
    ASSERT_NE(Block_At(2, 4, 1), nullptr);
    ASSERT_NE(Cell(8, 4, 1), nullptr);
    Block_At(2, 4, 1)->Set_State(BLOCK_FREE, 0);
    Frame_Stepper step(*Scene);
    step.Until([&] { return Block_At(2, 4, 1) && Block_At(8, 4, 1) && s.CHK_Match_Ready(); }, 300);
    CBlock* fresh = Block_At(8, 4, 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->Get_Visible());
    EXPECT_EQ(Shown_Blocks(s, 1), 0);
    s.Set_Area_Index(0, 1); // the next flight shows it
    EXPECT_TRUE(fresh->Get_Visible());
}

namespace {
using Area_Move_Monsters = Monster_Fixture;
}

TEST_F(Area_Move_Monsters, MonstersAndObjectsHoldTheirArea)
{
    struct Case
    {
        uint8_t goal;
        bool monster; // else an object
    } cases[] = {{GOAL_MONSTER, true}, {GOAL_OBJECT_FIRST, false}, {GOAL_SEED, false}};
    for (const Case& c : cases) {
        Fixture_Stage f;
        f.Goal(0, c.goal, 1).Header(5, 20, 3000).Area(0, Grid("_")).Area(1, Grid("_"));
        if (c.monster)
            f.Monster(0, 0, 4, 4);
        else
            f.Object(0, 0, 4, 4);
        Stage& s = Build(f);
        s.Set_Area_Index(0);
        EXPECT_TRUE(s.CHK_Area_Move(c.goal)) << int(c.goal);
        Area* first = s.Get_Area(0);
        ASSERT_NE(first, nullptr);
        if (c.monster) {
            ASSERT_NE(first->Get_Monster(0), nullptr) << int(c.goal);
            // No health left is enough to release the area at once; no step has to run and nothing
            // has to be removed first.
            first->Get_Monster(0)->Set_HP(0);
        } else {
            ASSERT_NE(first->Get_Object(0), nullptr) << int(c.goal);
            first->Get_Object(0)->Set_HP(0);
        }
        EXPECT_FALSE(s.CHK_Area_Move(c.goal)) << int(c.goal);
    }
}

TEST_F(Area_Move, ATwoAreaStagePlaysToItsEndWithTheScriptedPlayer)
{
    ScriptedHost host;
    host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
    // petrified-block goal with none left in the first area: it ends at the first rest
    Fixture_Stage f;
    f.Goal(0, GOAL_ROCK, 1).Header(4, 20, 3000);
    f.Area(0, Grid("_", {{8, 2, "_&"}, {5, 5, "_#1"}})).Area(1, Grid("_"));
    for (int area = 0; area < 2; ++area)
        for (int row = 0; row < 9; ++row)
            f.Spawn(area, 8, row);
    Stage& s = Build(f);
    Scene->onEnter();
    Frame_Stepper step(*Scene, 9);
    ASSERT_TRUE(s.Prev_Area());
    ASSERT_TRUE(step.Until([&] { return s.Get_State() == STAGE_INTRO; }, 600));
    s.Set_State(STAGE_PLAY); // what the booster chain does at its end
    step.Step();             // play sees the first area done before any touch
    EXPECT_EQ(s.Get_State(), STAGE_AREA_CLEAN);
    Autoplay player(*Scene, [&step] { step.Step(); });
    Autoplay_Result r = player.Play(40);
    EXPECT_EQ(r.Result, STAGE_WON);
    EXPECT_EQ(s.Get_Area_Index(), 1);
    EXPECT_EQ(s.Get_Flight_Area_Counter(), 1);
    EXPECT_GE(r.Moves_Played, 1);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Part 110").size(), 1u); // the box cleaned up
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Part 120").size(), 1u); // and the chain
    EXPECT_EQ(Camera(s), Camera_Of(1));
    EXPECT_EQ(Shown(s), (std::set<int>{1}));
    EXPECT_EQ(g_Scene_Stage.Calls("Set_UI 1").size(), 1u);
}

// Two areas of two slates each. The scripted player swaps on the very frame
// the board comes to rest, before play's step has run; that swap must not keep
// the board in the first area once its slates are gone (the panel at 2/4).
TEST_F(Area_Move, ASlateStageMovesOnOnceTheFirstAreasSlatesAreGone)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Autoplay_Result r = Play_Fixture("second_area_never_reached.txt", seed, 60);
        Stage& s = *Scene->Get_Stage();
        EXPECT_EQ(r.Result, STAGE_WON);
        EXPECT_EQ(s.Get_Area_Index(), 1);
        // The panel counts over both areas: two slates each give 4, where a stage stuck in the
        // first would stop at 2.
        EXPECT_EQ(g_Scene_Stage.Target[0].Get_Count(), 4);
        for (int area = 0; area < 2; ++area)
            EXPECT_EQ(s.Get_Slot_Mgr(area)->Get_Count_SLATE(static_cast<uint8_t>(area)), 0) << area;
        Next_Case();
    }
}

// A swap pressed on the frame the board rests: taken while the area has goal
// items left, refused once they are gone, and play's step leaves the area.
TEST_F(Area_Move, ASwapOnTheFrameTheBoardRestsWaitsForTheAreasTest)
{
    for (bool slates_left : {true, false}) {
        SCOPED_TRACE(slates_left);
        Stage& s = Build_Fixture("second_area_never_reached.txt");
        g_Scene_Stage.Moves = g_Scene_Stage.Moves_Shown = G.Info.Get_Map_Target_Moves();
        Frame_Stepper step(*Scene, 1);
        s.Skip_Area_Move();
        s.Set_State(STAGE_PLAY);
        // Stops on the first frame at rest, and no further step may run before the swipe: it is
        // this gap, before play has tested the area, that the case is about.
        ASSERT_TRUE(step.Until([&] { return s.Get_State() == STAGE_PLAY && s.CHK_Match_Ready(); }, 600));
        // Matches the two slates of area 0 directly, at (0, 3) and (0, 5), so they are gone
        // without a swap or a frame passing.
        if (!slates_left)
            for (int row : {3, 5})
                Cell(0, row, 0)->Get_SLATE()->Match();
        ASSERT_EQ(s.Get_Slot_Mgr(0)->Get_Count_SLATE(0), slates_left ? 2 : 0);
        Autoplay player(*Scene, [&step] { step.Step(); });
        Slot* from = nullptr;
        Slot* to = nullptr;
        ASSERT_TRUE(player.Find_Swap(from, to));
        CBlock* moved = from->Get_Block();
        player.Swipe(from, to);
        EXPECT_EQ(s.Get_State(), slates_left ? STAGE_SWAP : STAGE_PLAY);
        EXPECT_EQ(from->Get_Block() == moved, !slates_left); // no swap, the block stays
        // With the slates gone this single step takes the stage to its clean-up; the area index is
        // still 0, because no flight to area 1 has landed yet.
        step.Step();
        if (!slates_left)
            EXPECT_EQ(s.Get_State(), STAGE_AREA_CLEAN);
        EXPECT_EQ(s.Get_Area_Index(), 0);
        Next_Case();
    }
}
