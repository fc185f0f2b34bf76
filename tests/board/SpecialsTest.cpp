// Block specials: the end of becoming one, what each special fires, the
// combinations a swap makes, the colour bomb's bolt targets and the hit tests
// the flying effects call.
#include <cstdio>

#include "Board_Fx.h"
#include "Frame_Stepper.h"

using Specials = Board_Fx;

namespace {

std::string Pt(float x, float y)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%g %g", double(x), double(y));
    return buf;
}

} // namespace

TEST_F(Specials, EachSpecialFiresItsEffectAndIsFreedOrStays)
{
    struct Case
    {
        const char* token;
        uint8_t special;    // given to the block before it fires
        const char* effect; // the call the firing makes, followed by the block's point
        const char* rest;   // the rest of that call
        uint8_t state;      // the block's state afterwards
    } cases[] = {
        {"r|", 1, "Set_Effect_Arrow ", " 0.4 0 -1", BLOCK_FREE},
        {"r-", 2, "Set_Effect_Arrow ", " 0.4 0 -1", BLOCK_FREE},
        {"r*", 3, "Set_Effect_Explosion ", " 2", BLOCK_REST},
        {"r*", 4, "Set_Effect_Explosion ", " 2", BLOCK_FREE},
        {"r@", 5, "Set_Effect_Core ", "", BLOCK_COLOR_FIRE},
        {"r", 6, "Set_Effect_Small_Cross ", "", BLOCK_FREE},
        {"r", 7, "Set_Effect_Big_Cross ", "", BLOCK_FREE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.special));
        Area& a = Board(Grid("p", {{4, 4, c.token}}));
        CBlock* b = Block_At(a, 4, 4);
        b->Set_Bomb(c.special);
        b->Set_State(BLOCK_EXPLODE);
        Fire(b);
        std::string want = c.effect + Pt(b->Get_Pos_X(), b->Get_Pos_Y()) + c.rest;
        EXPECT_EQ(g_Scene_Stage.Calls(c.effect).size(), 1u);
        if (!g_Scene_Stage.Calls(c.effect).empty())
            EXPECT_EQ(g_Scene_Stage.Calls(c.effect)[0], want);
        EXPECT_EQ(b->Get_State(), c.state);
        if (c.state == BLOCK_FREE)
            EXPECT_EQ(a.Get_Slot(4, 4, false)->Get_Block(), nullptr);
    }
}

TEST_F(Specials, ABombBlastsTwiceAndStaysAfterTheFirst)
{
    Area& a = Board(Grid("p", {{4, 4, "r*"}}));
    St().Camera_Move(10, 20);
    CBlock* b = Block_At(a, 4, 4);
    float x = b->Get_Pos_X(), y = b->Get_Pos_Y();
    b->Set_State(BLOCK_EXPLODE);
    Fire(b);
    EXPECT_EQ(b->Get_Bomb(), SPECIAL_BOMB_SECOND);
    EXPECT_EQ(b->Get_State(), BLOCK_REST);
    EXPECT_FLOAT_EQ(Second_Blast(b), -1.0f);
    EXPECT_EQ(b->Get_Slot(), a.Get_Slot(4, 4, false));
    std::vector<std::string> spi = g_Scene_Stage.Calls("Set_Effect_SPI");
    ASSERT_EQ(spi.size(), 1u);
    EXPECT_EQ(spi[0], "Set_Effect_SPI 0 " + Pt(x - 10, y - 20) + " 1.5");
    // once the bomb has waited, the second blast frees it
    b->Set_State(BLOCK_EXPLODE);
    Fire(b);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Explosion").size(), 2u);
    EXPECT_EQ(b->Get_State(), BLOCK_FREE);
    // a bomb still moving after its first blast goes on falling
    Area& c = Board(Grid("p", {{4, 4, "r*"}}));
    CBlock* f = Block_At(c, 4, 4);
    f->Set_State(BLOCK_EXPLODE);
    f->Set_Move(1);
    Fire(f);
    EXPECT_EQ(f->Get_State(), BLOCK_FALL);
}

TEST_F(Specials, TheSwapCombinationsGoOff)
{
    struct Case
    {
        uint8_t special;
        const char* fires; // what the firing after the match scan calls
        uint8_t special_after_swap;
    } cases[] = {
        {SPECIAL_ROCKET_ROCKET, "Set_Effect_Small_Cross", SPECIAL_ROCKET_ROCKET},
        {SPECIAL_ROCKET_BOMB, "Set_Effect_Big_Cross", SPECIAL_ROCKET_BOMB},
        {SPECIAL_BOMB_BOMB, "Set_Effect_Explosion", SPECIAL_BOMB},
        {SPECIAL_COLOR_COLOR, "Set_Effect_ANI 4", SPECIAL_COLOR_COLOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.special));
        Area& a = Board(Grid("p", {{4, 4, "r"}}));
        CBlock* m = Block_At(a, 4, 4);
        m->Set_Bomb(c.special);
        St().Set_State(STAGE_SWAP);
        Swap_Follow_Up(m);
        EXPECT_EQ(m->Get_Match(), MARK_DESTROY);
        EXPECT_EQ(m->Get_Bomb(), c.special_after_swap);
        EXPECT_EQ(St().Get_State(), STAGE_RESOLVE);
        EXPECT_FLOAT_EQ(View(St()).End_Delay(), -0.05f);
        // the match scan sends it into state 5, whose end fires it
        m->Set_State(BLOCK_EXPLODE);
        Fire(m);
        EXPECT_EQ(g_Scene_Stage.Calls(c.fires).size(), 1u);
    }
    EXPECT_EQ(Block_At(*St().Get_Area(), 4, 4), nullptr);
}

TEST_F(Specials, TwoBombsMakeOneBombOfTwiceTheSizeThatStillBlastsTwice)
{
    Area& a = Board(Grid("p", {{4, 4, "r*"}}));
    CBlock* m = Block_At(a, 4, 4);
    m->Set_Bomb(SPECIAL_BOMB_BOMB);
    Swap_Follow_Up(m);
    m->Set_State(BLOCK_EXPLODE);
    Fire(m);
    std::string at = Pt(m->Get_Pos_X(), m->Get_Pos_Y());
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Explosion"),
              std::vector<std::string>{"Set_Effect_Explosion " + at + " 4"});
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_SPI"), std::vector<std::string>{"Set_Effect_SPI 0 " + at + " 2.75"});
    EXPECT_EQ(m->Get_Bomb(), SPECIAL_BOMB_SECOND);
    m->Set_State(BLOCK_EXPLODE);
    Fire(m);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Explosion").back(), "Set_Effect_Explosion " + at + " 4");
}

TEST_F(Specials, ColourBombsFireThroughTheCoreAndCountForTheirGoal)
{
    // swapped with a plain block: the colour bomb fires on arrival
    Area& a = Board(Grid("p", {{4, 4, "r@"}}), GOAL_ROCKET, 3, GOAL_COLOR_BOMB, 2);
    CBlock* b = Block_At(a, 4, 4);
    Swap_Follow_Up(b);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Core").size(), 1u);
    EXPECT_EQ(b->Get_State(), BLOCK_COLOR_FIRE);
    EXPECT_EQ(St().Get_State(), STAGE_RESOLVE);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Target_Count"), std::vector<std::string>{"Set_Target_Count 10 53"});
    // fired by the match scan
    Area& c = Board(Grid("p", {{4, 4, "r@"}}), GOAL_ROCKET, 3, GOAL_COLOR_BOMB, 2);
    CBlock* d = Block_At(c, 4, 4);
    d->Set_State(BLOCK_EXPLODE);
    Fire(d);
    EXPECT_EQ(d->Get_State(), BLOCK_COLOR_FIRE);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Target_Count 10 53").size(), 1u);
    // two colour bombs: two flights to the colour-bomb goal
    Area& e = Board(Grid("p", {{4, 4, "r"}}), GOAL_ROCKET, 3, GOAL_COLOR_BOMB, 2);
    CBlock* m = Block_At(e, 4, 4);
    m->Set_Bomb(SPECIAL_COLOR_COLOR);
    Swap_Follow_Up(m);
    std::vector<std::string> flights = g_Scene_Stage.Calls("Set_Effect_Tresure");
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].substr(flights[0].size() - 2), " 9");
}

TEST_F(Specials, BecomingASpecialShowsItScoresItAndBreaksAChain)
{
    Area& a = Board(Grid("p", {{4, 4, "y&"}}), GOAL_SCORE, 100000);
    CBlock* b = Block_At(a, 4, 4);
    b->Set_Bomb(SPECIAL_BOMB);
    b->Set_State(BLOCK_MAKE_SPECIAL);
    Special_Done(b);
    std::string at = Pt(b->Get_Pos_X(), b->Get_Pos_Y());
    EXPECT_EQ(b->Get_State(), BLOCK_REST);
    EXPECT_EQ(b->Get_Overlap_Kind(), COVER_NONE);
    EXPECT_EQ(b->Get_Fix(), 0);
    EXPECT_EQ(G.Sound_Slate_Break, 1);
    for (const std::string& call :
         {"Set_Effect_Circle " + at + " 1 0.25", "Set_Effect_Twinkle " + at + " 5", "Set_Effect_ANI 0 " + at + " 1",
          "Set_Score " + std::to_string(G.Edit.Score_Make_Bomb),
          "Set_Effect_Number " + at + " " + std::to_string(G.Edit.Score_Make_Bomb),
          "Set_Target_Count " + std::to_string(G.Edit.Score_Make_Bomb) + " 3", "Set_Effect_Part 120 " + at + " 1"})
        EXPECT_EQ(g_Scene_Stage.Calls(call).size(), 1u) << call;
}

TEST_F(Specials, TheHitTestsSkipTheSourceAndBlocksThatCannotBeHit)
{
    Area& a = Board(Grid("p", {{4, 3, "r"}, {4, 4, "r|"}, {4, 5, "r"}}));
    CBlock* source = Block_At(a, 4, 4);
    CBlock* left = Block_At(a, 4, 3);
    CBlock* right = Block_At(a, 4, 5);
    T(right).State(BLOCK_SWAP);
    eng::Sprite* wide = Effect(source->Get_Pos_X(), source->Get_Pos_Y(), 200, 71);
    St().Bomb_Collision_Rect(wide, source, 0, 3);
    EXPECT_EQ(source->Get_Match(), 0); // never itself
    EXPECT_EQ(left->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(right->Get_Match(), 0); // swapping
    // the growing circle has no source: it hits the rocket too
    St().Bomb_Collision_Point(Effect(source->Get_Pos_X(), source->Get_Pos_Y(), 200, 71), nullptr, 0);
    EXPECT_EQ(source->Get_Match(), MARK_DESTROY);
    // a bomb waiting for its second blast, a combination and a grail are not hit
    for (const char* t : {"r!4", "r!6", "h", "z", "c"}) {
        SCOPED_TRACE(t);
        Area& b = Board(Grid("p", {{4, 4, t}}));
        CBlock* k = Block_At(b, 4, 4);
        int32_t life = k->Get_Life();
        St().Bomb_Collision_Point(Effect(k->Get_Pos_X(), k->Get_Pos_Y()), nullptr, 0);
        EXPECT_EQ(k->Get_Match(), 0);
        EXPECT_EQ(k->Get_Life(), life);
    }
}

TEST_F(Specials, ColourBombBoltsStrikeItsColourIncludingTimebombs)
{
    Area& a = Board(Grid("p", {{0, 0, "y@"},
                               {1, 1, "y"},
                               {2, 2, "t31"},
                               {3, 3, "y|"},
                               {4, 4, "y#3"},
                               {5, 5, "y#6"},
                               {6, 6, "t21"},
                               {7, 7, "o"}}));
    CBlock* bomb = Block_At(a, 0, 0);
    ASSERT_EQ(bomb->Get_Kind(), 3);
    T(Block_At(a, 3, 3)).State(BLOCK_FALL);
    uint8_t gold = St().Bomb_Collision_Spark(5, 1.2f, 10, 20, bomb);
    EXPECT_EQ(gold, 0);
    std::vector<std::string> bolts = g_Scene_Stage.Calls("Set_Effect_Lightning");
    // (1,1) plain, (2,2) timebomb of yellow, (3,3) falling rocket, (5,5) box 115 and above;
    // not the box 112, not the orange timebomb, not the bomb itself
    ASSERT_EQ(bolts.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bolts[i], "Set_Effect_Lightning 5 0.24 " + std::to_string(i) + " 10 20 0");
    EXPECT_EQ(Block_At(a, 2, 2)->Get_Effect_Lightning(), 1);
    EXPECT_EQ(Block_At(a, 4, 4)->Get_Effect_Lightning(), 0);
    // a bomb that took a timebomb's kind fires on that timebomb's colour
    Area& b = Board(Grid("p", {{0, 0, "y@"}, {1, 1, "o"}, {2, 2, "t21"}, {3, 3, "y"}}));
    CBlock* tb = Block_At(b, 0, 0);
    tb->Set_Kind(163);
    St().Bomb_Collision_Spark(5, 1.2f, 0, 0, tb);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Lightning").size(), 2u);
    // no target: no bolt
    Area& c = Board(Grid("p", {{0, 0, "y@"}}));
    Block_At(c, 0, 0)->Set_Kind(3);
    EXPECT_EQ(St().Bomb_Collision_Spark(5, 1.2f, 0, 0, Block_At(c, 0, 0)), 0);
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Lightning").empty());
}

TEST_F(Specials, OnAGoldRoadABoltTargetOnGoldGivesTheGoldMark)
{
    const std::string text = Grid("p", {{0, 0, "y@"}, {3, 3, "y"}, {5, 5, "y$"}, {6, 6, "o$"}});
    Fixture_Stage f;
    f.Goal(0, GOAL_GOLD, 81).Area(0, text);
    g_Scene_Stage.Reset();
    Stage& s = Build(f);
    Area& a = *s.Get_Area();
    Place_Area(s, a, text);
    CBlock* bomb = Block_At(a, 0, 0);
    bomb->Set_Kind(3);
    EXPECT_EQ(s.Bomb_Collision_Spark(5, 1.2f, 0, 0, bomb), BOOM_GOLD);
    std::vector<std::string> bolts = g_Scene_Stage.Calls("Set_Effect_Lightning");
    ASSERT_EQ(bolts.size(), 2u); // both yellows carry the mark, the one off gold too
    EXPECT_EQ(bolts[0].substr(bolts[0].size() - 4), " 130");
    EXPECT_EQ(bolts[1].substr(bolts[1].size() - 4), " 130");
    // only an orange stands on gold now: no mark for a yellow bomb
    Place_Area(s, a, Grid("p", {{0, 0, "y@"}, {3, 3, "y"}, {6, 6, "o"}}));
    Block_At(a, 0, 0)->Set_Kind(3);
    EXPECT_EQ(s.Bomb_Collision_Spark(5, 1.2f, 0, 0, Block_At(a, 0, 0)), 0);
}

// ---- played through the stage double's effect probes, frame by frame ----

namespace {

// Which cells of the area carry the destroy mark, as a 9 x 9 picture ('x' marked).
std::string Marks(Area& a)
{
    std::string out;
    for (int col = 8; col >= 0; --col) {
        for (int row = 0; row < 9; ++row) {
            CBlock* b = Block_At(a, col, row);
            out += !b ? '.' : b->Get_Match() == MARK_DESTROY ? 'x' : 'o';
        }
        out += '\n';
    }
    return out;
}

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string out;
    for (const char* l : lines)
        out += std::string(l) + "\n";
    return out;
}

} // namespace

TEST_F(Specials, RocketsClearTheLineTheirPictureFacesAndCrossesBoth)
{
    struct Case
    {
        uint8_t special;
        float rotation;
        std::string marks;
    } cases[] = {
        {SPECIAL_ROCKET_COL, 0,
         Lines({"oooxooooo", "oooxooooo", "oooxooooo", "oooxooooo", "ooo.ooooo", "oooxooooo", "oooxooooo", "oooxooooo",
                "oooxooooo"})},
        // a column rocket turned 90 degrees fires along its row
        {SPECIAL_ROCKET_COL, 90,
         Lines({"ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "xxx.xxxxx", "ooooooooo", "ooooooooo", "ooooooooo",
                "ooooooooo"})},
        {SPECIAL_ROCKET_ROCKET, 0,
         Lines({"oooxooooo", "oooxooooo", "oooxooooo", "oooxooooo", "xxx.xxxxx", "oooxooooo", "oooxooooo", "oooxooooo",
                "oooxooooo"})},
        {SPECIAL_ROCKET_BOMB, 0,
         Lines({"ooxxxoooo", "ooxxxoooo", "ooxxxoooo", "xxxxxxxxx", "xxx.xxxxx", "xxxxxxxxx", "ooxxxoooo", "ooxxxoooo",
                "ooxxxoooo"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.special));
        Area& a = Board(Grid("p", {{4, 3, "r"}}));
        CBlock* b = Block_At(a, 4, 3);
        b->Set_Bomb(c.special);
        b->Set_Rotation(c.rotation);
        b->Set_State(BLOCK_EXPLODE);
        g_Scene_Stage.Explosion = true; // the scene holds the falls while its effects fly
        Frame_Stepper step(*Scene);
        step.Steps(60);
        EXPECT_EQ(b->Get_State(), BLOCK_FREE);
        EXPECT_EQ(Marks(a), c.marks);
    }
}

TEST_F(Specials, ABombBlastsAgainAtLeastASecondAndATenthAfterItComesToRest)
{
    // metal walls beside its column keep the neighbours from sliding in
    Area& a = Board(Grid("p", {{4, 4, "r*"},
                               {0, 3, "m3"},
                               {1, 3, "m3"},
                               {2, 3, "m3"},
                               {3, 3, "m3"},
                               {4, 3, "m3"},
                               {0, 5, "m3"},
                               {1, 5, "m3"},
                               {2, 5, "m3"},
                               {3, 5, "m3"},
                               {4, 5, "m3"}}));
    CBlock* b = Block_At(a, 4, 4);
    b->Set_State(BLOCK_EXPLODE);
    Frame_Stepper step(*Scene);
    ASSERT_TRUE(step.Until([] { return !g_Scene_Stage.Calls("Set_Effect_Explosion").empty(); }));
    int first = step.Frames();
    EXPECT_EQ(b->Get_Bomb(), SPECIAL_BOMB_SECOND);
    CBlock* above = Block_At(a, 5, 4);
    step.Steps(15); // the blast grows
    // the cells under it empty: it falls to the bottom line before it waits
    for (int col = 0; col < 4; ++col)
        Block_At(a, col, 4)->Set_State(BLOCK_FREE);
    int landed = -1;
    ASSERT_TRUE(step.Until([&] {
        if (landed < 0 && b->Get_Slot() == a.Get_Slot(0, 4, false) && b->Get_State() == BLOCK_REST)
            landed = step.Frames();
        return g_Scene_Stage.Calls("Set_Effect_Explosion").size() == 2;
    }));
    // the wait counts only the frames at rest: 15 before the fall, the rest after landing
    ASSERT_GE(landed, 0);
    float rested = (15 + step.Frames() - landed) * Frame_Stepper::DT;
    EXPECT_GE(rested, 1.1f - 1e-4f);
    EXPECT_LE(rested, 1.1f + 2.5f * Frame_Stepper::DT);
    EXPECT_GT((step.Frames() - first) * Frame_Stepper::DT, 1.1f + 0.1f);
    std::vector<std::string> blasts = g_Scene_Stage.Calls("Set_Effect_Explosion");
    EXPECT_EQ(blasts[1], "Set_Effect_Explosion " +
                             Pt(a.Get_Slot(0, 4, false)->Get_Pos_X(), a.Get_Slot(0, 4, false)->Get_Pos_Y()) + " 2");
    step.Steps(2);
    EXPECT_EQ(b->Get_State(), BLOCK_FREE);
    // the first blast covered the cells around its first cell; the metal beside it
    // was hurt by the firing and by the blast
    EXPECT_EQ(above->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(Block_At(a, 4, 5)->Get_Life(), 1);
    EXPECT_EQ(Block_At(a, 8, 8)->Get_Match(), 0);
}

TEST_F(Specials, TwoColourBombsClearTheWholeBoardThroughTheGrowingCircle)
{
    Area& a = Board(Grid("p", {{4, 4, "r"}, {0, 0, "m1"}, {8, 8, "s2"}, {0, 8, "r~"}}));
    CBlock* m = Block_At(a, 4, 4);
    m->Set_Bomb(SPECIAL_COLOR_COLOR);
    Swap_Follow_Up(m);
    // no turn runs here: the test reads the marks the circle leaves
    Scene->Get_Stage()->Set_State(STAGE_INTRO);
    m->Set_State(BLOCK_EXPLODE); // the match scan's hand-over
    g_Scene_Stage.Explosion = true;
    Frame_Stepper step(*Scene);
    step.Steps(80);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_ANI 4").size(), 1u);
    EXPECT_EQ(m->Get_State(), BLOCK_FREE);
    std::string want = Lines({"xxxxxxxxo", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxx.xxxx", "xxxxxxxxx", "xxxxxxxxx",
                              "xxxxxxxxx", "xxxxxxxxo"});
    EXPECT_EQ(Marks(a), want);
    // obstacles and covers take one hit each
    EXPECT_EQ(Block_At(a, 8, 8)->Get_Life(), 1);
    EXPECT_EQ(Block_At(a, 0, 8)->Get_Overlap_Kind(), COVER_NONE);
}

TEST_F(Specials, AFiringColourBombStrikesItsColourIncludingTimebombs)
{
    Area& a = Board(Grid("p", {{0, 0, "y@"}, {2, 2, "y"}, {5, 7, "t34"}, {8, 1, "y&"}, {6, 6, "t24"}, {3, 3, "o"}}));
    CBlock* bomb = Block_At(a, 0, 0);
    bomb->Set_State(BLOCK_EXPLODE);
    Frame_Stepper step(*Scene);
    step.Steps(6 + 160);
    // the ball bursts after its last bolt and takes the bomb with it
    EXPECT_EQ(bomb->Get_State(), BLOCK_FREE);
    EXPECT_EQ(g_Scene_Stage.Calls("Core_End").size(), 1u);
    EXPECT_EQ(g_Scene_Stage.Calls("Bolt_Land").size(), 3u);
    EXPECT_EQ(Block_At(a, 2, 2)->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(Block_At(a, 5, 7)->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(Block_At(a, 8, 1)->Get_Match(), MARK_DESTROY);
    EXPECT_EQ(Block_At(a, 6, 6)->Get_Match(), 0);
    EXPECT_EQ(Block_At(a, 3, 3)->Get_Match(), 0);
}

TEST_F(Specials, AFiringSpecialCountsForItsSpecialGoal)
{
    Area& a = Board(Mixed({{1, 1, "r|"}, {3, 3, "o*"}, {5, 5, "y-"}}), GOAL_ROCKET, 1, GOAL_BOMB, 3);
    Block_At(a, 1, 1)->Set_State(BLOCK_EXPLODE);
    Block_At(a, 3, 3)->Set_State(BLOCK_EXPLODE);
    std::vector<std::string> flights = g_Scene_Stage.Calls("Set_Effect_Tresure");
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].substr(flights[0].size() - 2), " 1");
    EXPECT_EQ(flights[1].substr(flights[1].size() - 2), " 3");
    // a full goal only refreshes the panel
    Scene->Get_TARGET_TEXT(0)->Set_Count(1);
    Block_At(a, 5, 5)->Set_State(BLOCK_EXPLODE);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Tresure").size(), 2u);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Target_Count 0 3").size(), 1u);
}
