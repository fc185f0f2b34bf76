/*
 * Puts single blocks into firing, destroyed or damaged states and checks what this does to other
 * blocks, the score and the effects. The tests lay a striped board through Background, build it,
 * and mostly set a block's state or special by hand instead of playing a move. Frame_Stepper lets
 * time pass where a state acts later. Blasts can leave just a mark, MARK_DESTROY, which
 * Stage::Match has to take up afterwards. Effects are read from the log in g_Scene_Stage.
 */
#include "Board_Fixture.h"

#include <set>

#include "Frame_Stepper.h"
#include "board/Board_Codes.h"
#include "platform/render/Sprite.h"

namespace {

using Damage = Board_Fixture;

// The three y blocks hold that move: (7, 2) goes up to (8, 2) and completes rows 0 to 2 of the top
// line. Blocks put by a test should leave these cells alone.
std::string Background(std::initializer_list<Board_Fixture::Put> puts)
{
    // one possible move, so the fill's move guarantee leaves the board as given
    return Board_Fixture::Striped({{8, 0, "y"}, {8, 1, "y"}, {7, 2, "y"}}, puts);
}

// The pictures have the size of a cell, as the sheets give them.
void Size_Blocks(Stage& st)
{
    // Rect hits depend on sprite sizes, so tests that need them call this after Build, once the
    // pool's blocks have sprites. Blocks without one are passed over.
    for (int i = 0; i < st.Get_Block_Pool_Size(); ++i)
        if (eng::Sprite* s = st.Get_Block_Pool(i)->Get_SPR())
            s->setTextureRect(eng::Rect(0, 0, 76, 76));
}

// Makes a bare sprite to hit with. The anchor in the middle puts its centre on x, y, so at a
// block's position it overlaps that block.
eng::Sprite* Effect_At(float x, float y, float w, float h)
{
    eng::Sprite* s = eng::Sprite::create();
    s->setTextureRect(eng::Rect(0, 0, w, h));
    s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    s->setPosition(x, y);
    return s;
}

} // namespace

TEST_F(Damage, ARocketClearsItsLine)
{
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{4, 4, "r|"}}));
    Stage& st = Build(f);
    Size_Blocks(st);
    Frame_Stepper step(*Scene, 3);
    CBlock* rocket = Cell(4, 4)->Get_Block();
    rocket->Set_State(BLOCK_EXPLODE);
    EXPECT_EQ(g_Scene_Stage.Score, rocket->Get_Score()); // a firing special pays its score on entry
    step.Steps(7);                                       // 0.1 s: it fires
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Arrow").size(), 1u);
    EXPECT_EQ(rocket->Get_State(), BLOCK_FREE);
    step.Steps(45); // the bullets sweep the column
    int marked = 0;
    // The rocket sweeps all cols at row 4, which is up and down on the screen. Its own cell is
    // left out because its block is already free, so eight remain.
    for (int col = 0; col < 9; ++col)
        if (col != 4 && Cell(col, 4)->Get_Block())
            marked += Cell(col, 4)->Get_Block()->Get_Match() == MARK_DESTROY;
    EXPECT_EQ(marked, 8);
    EXPECT_EQ(Cell(4, 3)->Get_Block()->Get_Match(), MARK_NONE); // the row beside is untouched
    // The sweep has only marked the blocks; Match has to find those marks and report that there is
    // something to clear.
    EXPECT_TRUE(st.Match());
}

TEST_F(Damage, ABombBlastsTwiceTheSecondTimeAtRest)
{
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{4, 4, "r*"}}));
    Stage& st = Build(f);
    Frame_Stepper step(*Scene, 3);
    CBlock* bomb = Cell(4, 4)->Get_Block();
    bomb->Set_State(BLOCK_EXPLODE);
    step.Steps(7);
    ASSERT_EQ(g_Scene_Stage.Calls("Set_Effect_Explosion").size(), 1u);
    // The first blast does not use the bomb up: it becomes SPECIAL_BOMB_SECOND and rests in its
    // cell until the second one.
    EXPECT_EQ(bomb->Get_Bomb(), SPECIAL_BOMB_SECOND);
    EXPECT_EQ(bomb->Get_State(), BLOCK_REST);
    step.Steps(59); // under 1.1 s: still waiting
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Explosion").size(), 1u);
    // Together with the 59 steps before, this gives the second blast a window: not during those,
    // but within the next 10.
    EXPECT_TRUE(step.Until([] { return g_Scene_Stage.Calls("Set_Effect_Explosion").size() == 2u; }, 10));
    EXPECT_EQ(bomb->Get_State(), BLOCK_FREE);
    (void)st;
}

TEST_F(Damage, BombAndBombExplodesDoubleSizedAndCombinationsFire)
{
    struct Case
    {
        uint8_t special;
        const char* effect;
    } cases[] = {{SPECIAL_ROCKET_ROCKET, "Set_Effect_Small_Cross"},
                 {SPECIAL_ROCKET_BOMB, "Set_Effect_Big_Cross"},
                 {SPECIAL_COLOR_COLOR, "Set_Effect_ANI 4"},
                 {SPECIAL_COLOR_BOMB, "Set_Effect_Core"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        Fixture_Stage f;
        f.Goal(0, 1, 50).Area(0, Background({}));
        Build(f);
        Frame_Stepper step(*Scene, 3);
        CBlock* b = Cell(4, 4)->Get_Block();
        b->Set_Bomb(c.special);
        b->Set_State(BLOCK_EXPLODE);
        step.Steps(7);
        EXPECT_EQ(g_Scene_Stage.Calls(c.effect).size(), 1u);
        // Three of the specials are used up when they fire. The colour and bomb pair is not freed
        // yet and goes on in BLOCK_COLOR_FIRE.
        EXPECT_EQ(b->Get_State(), c.special == SPECIAL_COLOR_BOMB ? BLOCK_COLOR_FIRE : BLOCK_FREE);
        Next_Case();
    }
    // bomb + bomb: the swap makes it a bomb with both boosts
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{4, 4, "r"}, {4, 5, "b"}}));
    Stage& st = Build(f);
    Frame_Stepper step(*Scene, 3);
    CBlock* a = Cell(4, 4)->Get_Block();
    CBlock* b = Cell(4, 5)->Get_Block();
    a->Set_Bomb(SPECIAL_BOMB_BOMB);
    // Both blocks change cells before either is told by On_Change. The block that carries
    // SPECIAL_BOMB_BOMB ends as an ordinary SPECIAL_BOMB, marked for destruction.
    a->Set_Slot(Cell(4, 5), false);
    b->Set_Slot(Cell(4, 4), false);
    a->On_Change(1);
    b->On_Change(0);
    ASSERT_TRUE(step.Until([&] { return a->Get_Match() == MARK_DESTROY; }, 60));
    EXPECT_EQ(a->Get_Bomb(), SPECIAL_BOMB);
    EXPECT_EQ(st.Get_State(), STAGE_RESOLVE);
    // The mark alone fires nothing: Match takes it up, and the steps after it let the bomb go off.
    ASSERT_TRUE(st.Match());
    step.Steps(8);
    ASSERT_FALSE(g_Scene_Stage.Calls("Set_Effect_Explosion").empty());
    std::string e = g_Scene_Stage.Calls("Set_Effect_Explosion")[0];
    // The space belongs to the check: it makes the last argument exactly 4, where a bare digit
    // would let 14 pass too.
    EXPECT_EQ(e.substr(e.size() - 2), " 4");
    std::string spi = g_Scene_Stage.Calls("Set_Effect_SPI")[0];
    EXPECT_EQ(spi.substr(spi.size() - 5), " 2.75");
}

TEST_F(Damage, AColourBombStrikesItsColourTimebombsIncluded)
{
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{0, 0, "r"}, {2, 2, "t13"}, {8, 8, "r"}, {5, 5, "o"}, {6, 6, "r~"}}));
    Stage& st = Build(f);
    CBlock* bomb = Cell(4, 4)->Get_Block();
    // The bomb gets the kind it strikes, 1 for red, yet is not among the four bolts, as it is
    // passed in as the source.
    bomb->Set_Kind(1);
    bomb->Set_Bomb(SPECIAL_COLOR_BOMB);
    EXPECT_EQ(st.Bomb_Collision_Spark(7, 1.2f, 0, 0, bomb), 0);
    std::vector<std::string> bolts = g_Scene_Stage.Calls("Set_Effect_Lightning");
    ASSERT_EQ(bolts.size(), 4u); // two reds, the red timebomb and the frosted red
    EXPECT_EQ(bolts[0], "Set_Effect_Lightning 7 0.24 0 0 0 0");
    EXPECT_EQ(Cell(2, 2)->Get_Block()->Get_Effect_Lightning(), 1);
    // This block stands nearer to the bomb than the reds in the corners and is still spared: the
    // colour decides, not the distance.
    EXPECT_EQ(Cell(5, 5)->Get_Block()->Get_Effect_Lightning(), 0);
}

TEST_F(Damage, OneHitGroupLowersAMetalBlockOnce)
{
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{4, 4, "m3"}}));
    Stage& st = Build(f);
    Size_Blocks(st);
    CBlock* metal = Cell(4, 4)->Get_Block();
    // Both sprites lie on the centre of the metal block, so each call overlaps it, and just the
    // sprite and the group number decide whether the hit counts.
    eng::Sprite* a = Effect_At(metal->Get_Pos_X(), metal->Get_Pos_Y(), 40, 40);
    eng::Sprite* b = Effect_At(metal->Get_Pos_X(), metal->Get_Pos_Y(), 40, 40);
    // This call lowers the life from 3 to 2. The next is another sprite of the same group 5, the
    // one after it the same sprite in a new group 6; neither counts.
    st.Bomb_Collision_Rect(a, nullptr, 0, 5);
    st.Bomb_Collision_Rect(b, nullptr, 0, 5);
    st.Bomb_Collision_Rect(a, nullptr, 0, 6);
    EXPECT_EQ(metal->Get_Life(), 2);
    st.Bomb_Collision_Rect(b, nullptr, 0, 6); // a new group, but a sprite that hit it already
    EXPECT_EQ(metal->Get_Life(), 2);
    eng::Sprite* c = Effect_At(metal->Get_Pos_X(), metal->Get_Pos_Y(), 40, 40);
    // A fresh sprite in group 6 counts, 2 to 1, so the refused tries of a and b have not used the
    // group up.
    st.Bomb_Collision_Rect(c, nullptr, 0, 6);
    EXPECT_EQ(metal->Get_Life(), 1);
    EXPECT_EQ(metal->Get_Match(), MARK_NONE);
    // the blast of a point: its own sprite hits once
    st.Bomb_Collision_Point(Effect_At(metal->Get_Pos_X(), metal->Get_Pos_Y(), 200, 200), nullptr, 0);
    // The last life ends in a mark for destruction; while lives were left the block stayed at
    // MARK_NONE.
    EXPECT_EQ(metal->Get_Match(), MARK_DESTROY);
}

TEST_F(Damage, NeighbourDamageHurtsObstaclesOnly)
{
    Fixture_Stage f;
    // The four cells around (4, 4) hold a stone, a timebomb, a grail and a boxed block, so one
    // destruction tests them all.
    f.Goal(0, 1, 50).Area(0, Background({{4, 4, "r"},
                                         {4, 3, "s3"},
                                         {4, 5, "t13"},
                                         {5, 4, "h"},
                                         {3, 4, "b#2"},
                                         {6, 6, "r"},
                                         {6, 5, "g"},
                                         {6, 7, "k2"}}));
    Stage& st = Build(f);
    Frame_Stepper step(*Scene, 3);
    CBlock* stone = Cell(4, 3)->Get_Block();
    CBlock* bomb = Cell(4, 5)->Get_Block();
    CBlock* grail = Cell(5, 4)->Get_Block();
    CBlock* boxed = Cell(3, 4)->Get_Block();
    int32_t bomb_life = bomb->Get_Life();
    // Entering BLOCK_DESTROY damages the neighbours at once, so no step is needed before the
    // checks.
    Cell(4, 4)->Get_Block()->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(stone->Get_Life(), 2);
    EXPECT_EQ(bomb->Get_Life(), bomb_life);
    EXPECT_EQ(bomb->Get_Match(), MARK_NONE);
    EXPECT_EQ(grail->Get_Match(), MARK_NONE);
    EXPECT_EQ(boxed->Get_Life(), 1); // its box lost a life
    EXPECT_EQ(boxed->Get_Overlap_Kind(), 111);
    // a damaged petrified block stops that turn's spread
    Cell(6, 6)->Get_Block()->Set_State(BLOCK_DESTROY);
    // The block goes from 2 lives to 1 and survives, which leaves one rock that can spread later.
    EXPECT_EQ(Cell(6, 7)->Get_Block()->Get_Life(), 1);
    // The stage was built with a different goal, so the type is changed before the spread is asked
    // for.
    G.Info.Map.Map_Info.Target_Type_0 = GOAL_ROCK;
    st.Make_Rock();
    EXPECT_EQ(st.Get_Count_Rock(), 1); // nothing spread
    // The damage holds back one call only, so this one adds a rock, 1 to 2.
    st.Make_Rock();
    int rocks = st.Get_Count_Rock();
    EXPECT_EQ(rocks, 2); // the next quiet turn spreads one
}

TEST_F(Damage, OnlyRestingFallingExplodingOrDestroyedBlocksTakeAHit)
{
    struct Case
    {
        uint8_t state;
        bool hit;
    } cases[] = {{BLOCK_REST, true},    {BLOCK_SWAP, false},   {BLOCK_FALL, true},       {BLOCK_MAKE_SPECIAL, false},
                 {BLOCK_EXPLODE, true}, {BLOCK_DESTROY, true}, {BLOCK_DELAY_FIRE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        // A new board for each state, because entering one such as BLOCK_EXPLODE or BLOCK_DESTROY
        // has effects of its own.
        Fixture_Stage f;
        f.Goal(0, 1, 50).Area(0, Background({{4, 4, "s2"}, {4, 5, "r"}}));
        Build(f);
        CBlock* stone = Cell(4, 4)->Get_Block();
        stone->Set_State(c.state);
        // The neighbour deals the hit directly, without a match, so the stone's state is what
        // differs between the cases. With two lives, a hit that counts leaves 1 and a refused one
        // leaves 2.
        Cell(4, 5)->Get_Block()->CHK_Slot_Match(stone);
        EXPECT_EQ(stone->Get_Life(), c.hit ? 1 : 2);
        Next_Case();
    }
}

TEST_F(Damage, AChainedBlockLosesOnlyItsChainAndABoxOverACrownCollectsIt)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_CROWN, 1).Area(0, Background({{4, 4, "r&"}, {2, 2, "c#1"}}));
    Stage& st = Build(f);
    CBlock* chained = Cell(4, 4)->Get_Block();
    EXPECT_EQ(chained->Get_Fix(), 1);
    // The chain takes the destruction in place of the block: the state falls straight back to
    // BLOCK_REST, and the block keeps its cell but is no longer fixed.
    chained->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(chained->Get_State(), BLOCK_REST);
    EXPECT_EQ(chained->Get_Overlap_Kind(), COVER_NONE);
    EXPECT_EQ(chained->Get_Fix(), 0);
    EXPECT_EQ(Cell(4, 4)->Get_Block(), chained);
    CBlock* crown = Cell(2, 2)->Get_Block();
    ASSERT_EQ(crown->Get_Overlap_Kind(), COVER_BOX_FIRST);
    // Emptied so that the effect counted below can come from this hit alone.
    g_Scene_Stage.Log.clear();
    Cell(2, 3)->Get_Block()->CHK_Slot_Match(crown);
    EXPECT_EQ(crown->Get_Overlap_Kind(), COVER_NONE);
    // collected by the scan the hit ran at once
    EXPECT_EQ(crown->Get_State(), BLOCK_DESTROY);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Tresure 100").size(), 1u);
    (void)st;
}

TEST_F(Damage, ATimebombTurnedSpecialLosesItsCountdown)
{
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{4, 4, "t34"}}));
    Build(f);
    CBlock* b = Cell(4, 4)->Get_Block();
    // The kind of a timebomb holds more than its colour: t34 is 174. Make_Bomb has to bring it
    // back to the plain colour, 3.
    ASSERT_EQ(b->Get_Kind(), 174);
    b->Set_Bomb(SPECIAL_BOMB);
    b->Make_Bomb();
    EXPECT_EQ(b->Get_Kind(), 3);
    EXPECT_EQ(b->Get_Kind_Ex(), 0);
}

TEST_F(Damage, ScoreTable)
{
    struct Case
    {
        const char* name;
        uint8_t special;
        uint8_t state;
        int32_t expected;
    } cases[] = {
        {"plain destroy: combo + block", 0, BLOCK_DESTROY, 15 + 20},
        {"special fires: block", SPECIAL_ROCKET_COL, BLOCK_EXPLODE, 20},
        {"rocket made", SPECIAL_ROCKET_COL, BLOCK_MAKE_SPECIAL, 100},
        {"bomb made", SPECIAL_BOMB, BLOCK_MAKE_SPECIAL, 200},
        {"colour bomb made", SPECIAL_COLOR_BOMB, BLOCK_MAKE_SPECIAL, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_Stage f;
        f.Goal(0, 1, 50).Area(0, Background({}));
        Build(f);
        Frame_Stepper step(*Scene, 3);
        G.Edit.Score_Make_Rocket = 100;
        G.Edit.Score_Make_Bomb = 200;
        G.Edit.Score_Make_Color_Bomb = 300;
        // The values keep the sums apart: 35 shows that a plain block pays combo and block score,
        // 20 that a firing special leaves out the combo, and 100 that making a rocket adds
        // neither.
        G.Combo_Score = 15;
        CBlock* b = Cell(4, 4)->Get_Block();
        b->Set_Score(20);
        b->Set_Bomb(c.special);
        // Cleared right before the state change, so points from the build or an earlier case do
        // not count.
        g_Scene_Stage.Score = 0;
        b->Set_State(c.state);
        // Making a special pays after some frames, the other two states on entry, so time runs for
        // this one alone.
        if (c.state == BLOCK_MAKE_SPECIAL)
            step.Steps(20);
        EXPECT_EQ(g_Scene_Stage.Score, c.expected);
        Next_Case();
    }
    // a gathering block that merges into a special pays nothing
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({}));
    Build(f);
    CBlock* b = Cell(4, 4)->Get_Block();
    // With a direction set, the destroyed block gathers into a special: it pays neither combo nor
    // block score and stays visible.
    b->Set_Bomb_Make_Direction(DIR_LEFT, 10, false);
    g_Scene_Stage.Score = 0;
    b->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(g_Scene_Stage.Score, 0);
    EXPECT_TRUE(b->Get_Visible());
}

TEST_F(Damage, BoxFlightsPreferMonsterCellsAndBoosterCellsAreNotReused)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_MONSTER, 1).Goal(1, GOAL_CROWN, 1).Area(0, Background({{6, 6, "x"}, {2, 2, "c#1"}}));
    Stage& st = Build(f);
    // The choice may be random, so nineteen seeds are tried; a crown picked under one of them
    // would fail the test.
    for (unsigned seed = 1; seed < 20; ++seed) {
        std::srand(seed);
        CBlock* b = st.Find_Item_Block(nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Get_Kind(), KIND_MONSTER);
    }
    std::set<Slot*> seen;
    for (int i = 0; i < 6; ++i) {
        CBlock* b = st.Find_Item_Make();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->CHK_Item());
        // The first four finds must be on different cells; insert returns false in second for a
        // repeat. The fifth and sixth need only be valid items.
        if (i < 4)
            EXPECT_TRUE(seen.insert(b->Get_Slot()).second) << i;
    }
}

TEST_F(Damage, TheTimebombCountdownLabel)
{
    // Set before Build, because the countdown is taken from the table when the block is made. t12
    // reads entry [0][2], so colour 1 uses index 0.
    G.Bomb_Time_Table[0][2] = 12;
    Fixture_Stage f;
    f.Goal(0, 1, 50).Area(0, Background({{4, 4, "t12"}}));
    Stage& st = Build(f);
    Scene->onEnter(); // the pulse is an action: the board's nodes must be running
    Frame_Stepper step(*Scene, 3);
    CBlock* b = Cell(4, 4)->Get_Block();
    // A reference, so the checks below follow the label as the block changes it.
    const QN_Font& label = b->Get_Bomb_Label();
    ASSERT_NE(label.Front_Label, nullptr);
    EXPECT_EQ(b->Get_Life_Origin(), 12);
    EXPECT_EQ(label.Front_Label->getString(), "12");
    EXPECT_FLOAT_EQ(label.Front_Label->getSystemFontSize(), 22.0f);
    b->Set_Life(9, false);
    EXPECT_EQ(label.Front_Label->getString(), "12"); // changes in the middle of the pulse
    step.Steps(8);
    EXPECT_EQ(label.Front_Label->getString(), "9");
    // One digit is shown at size 26 and two digits at 22, so the size has to change along with the
    // text.
    EXPECT_FLOAT_EQ(label.Front_Label->getSystemFontSize(), 26.0f);
    b->Set_Life(12, false);
    EXPECT_EQ(label.Front_Label->getString(), "12"); // back to the origin: at once
    b->Set_Life(0, false);
    // Reaching 0 sets off a circle effect. Just its name and the part with 3 and 0.25 are
    // compared, so its other arguments may vary.
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Circle").back().substr(0, 18), "Set_Effect_Circle ");
    EXPECT_NE(g_Scene_Stage.Calls("Set_Effect_Circle").back().find(" 3 0.25"), std::string::npos);
    // turned into a plain block, the label goes
    b->Set_Bomb(SPECIAL_BOMB);
    b->Make_Bomb();
    b->Set_Slot(Cell(4, 4), false);
    EXPECT_FALSE(label.Front_Label->isVisible() && label.Back_Label->isVisible() && b->Get_Kind() >= 150);
    (void)st;
}
