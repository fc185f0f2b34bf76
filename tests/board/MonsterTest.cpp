/*
 * Checks how a monster takes its cells, counts down, attacks, is hit, dies and frees its cells.
 * The plain tests build a Monster from a hand-made record with no stage behind it. The fixture
 * tests build a stage with Play, call Turn for the end of a turn, then run frames until a state or
 * animation is reached. Results are read from the monster, from the blocks under it and from the
 * call log of g_Scene_Stage, which Play empties after building. Hit points, delays and bullet
 * counts come from the fixture's record table, so editing a row there changes the numbers expected
 * here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "Frame_Stepper.h"
#include "Monster_Fixture.h"
#include "board/Slot.h"
#include "core/data/Content_Info.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/ScriptedHost.h"

namespace {

using Monsters = Monster_Fixture;

// The braces zero the remaining fields, so a placement test depends on nothing but the size. Width
// and height must fit in a uint8_t.
Monster_Info Record(int w, int h)
{
    Monster_Info r{};
    r.ID = 1;
    r.Width = static_cast<uint8_t>(w);
    r.Height = static_cast<uint8_t>(h);
    r.HP = 5;
    return r;
}

// Declared before the monster, so the pool drains after the monster let its nodes go.
struct Drained_Pool
{
    ~Drained_Pool() { eng::AutoreleasePool::instance().drain(); }
};

// Skips the six characters of " cell " and takes three more, so "... cell 4,2 ..." gives "4,2".
// This relies on one-digit coordinates and on the marker being in the text.
std::string Cell_Of(const std::string& bullet)
{
    return bullet.substr(bullet.find(" cell ") + 6, 3);
}

} // namespace

// An odd size is anchored at its middle cell, a 2 x 2 at its lower-left one. So a 5 x 5 at 4,4
// starts at 2,2 and a 2 x 2 at 7,7 starts at 7,7, with its centre 38 further on both axes, half a
// cell. A placement is refused when one cell would leave the 0 to 8 range: a 5 x 5 at row 7 would
// need row 9.
TEST(MonsterPlacement, AnchorRulesAndRefusal)
{
    struct Case
    {
        int w, h, row, col;
        bool ok;
        int row0, col0;
        float dx, dy; // centre from the anchor cell's centre
    } cases[] = {
        {3, 3, 1, 1, true, 0, 0, 0, 0},  {3, 3, 0, 4, false, 0, 0, 0, 0}, {2, 2, 7, 7, true, 7, 7, 38, 38},
        {2, 2, 8, 0, false, 0, 0, 0, 0}, {2, 2, 0, 8, false, 0, 0, 0, 0}, {5, 5, 4, 4, true, 2, 2, 0, 0},
        {5, 5, 7, 4, false, 0, 0, 0, 0}, {5, 5, 2, 6, true, 0, 4, 0, 0},  {2, 2, 0, 0, true, 0, 0, 38, 38},
        {3, 3, 8, 8, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Drained_Pool pool;
        ScriptedHost host;
        // A refusal raises its toast through the host, so the call is given an answer here and can
        // be counted after Set_Block.
        host.answer("MessageShow", "(Ljava/lang/String;)V", eng::HostValue());
        Monster_Info rec = Record(c.w, c.h);
        Monster m;
        m.Init_Monster(nullptr, nullptr, &rec);
        // A loose slot with its row, column and centre set by hand is enough for placement; no
        // board is built.
        Slot cell;
        cell.Set_Row(static_cast<uint8_t>(c.row));
        cell.Set_Col(static_cast<uint8_t>(c.col));
        cell.Set_Position(500, 300);
        m.Set_Block(&cell);
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.row) + "," +
                           std::to_string(c.col);
        auto toasts = host.callsTo("MessageShow");
        if (!c.ok) {
            // The count is asserted, not just expected, because the next line indexes the first
            // toast.
            ASSERT_EQ(toasts.size(), 1u) << what;
            EXPECT_EQ(toasts[0].args.at(0).s, Monster::PLACE_REFUSED) << what;
            EXPECT_EQ(m.Get_MONSTER_BLOCK_INFO_Count_Max(), 0) << what;
            // The slot stands at x 500, so -1000 shows that a refused monster did not move to it.
            EXPECT_EQ(m.Get_Pos_X(), -1000) << what;
            continue;
        }
        EXPECT_TRUE(toasts.empty()) << what;
        ASSERT_EQ(m.Get_MONSTER_BLOCK_INFO_Count_Max(), c.w * c.h) << what;
        // row-major from the lower-left cell
        EXPECT_EQ(m.Get_MONSTER_BLOCK_INFO(0)->Row, c.row0) << what;
        EXPECT_EQ(m.Get_MONSTER_BLOCK_INFO(0)->Col, c.col0) << what;
        EXPECT_EQ(m.Get_MONSTER_BLOCK_INFO(1)->Col, c.col0 + 1) << what;
        // The second line of cells starts at index h, because the list runs through the columns of
        // one row first. Width therefore spans rows and height spans columns. The sizes in this
        // table are square, so a case with unequal sides would be the first to depend on that
        // order.
        EXPECT_EQ(m.Get_MONSTER_BLOCK_INFO(c.h)->Row, c.row0 + 1) << what;
        // The far corner is still inside and one row further is outside, which pins the extent as
        // well as the start.
        EXPECT_TRUE(m.Mon_CHK(c.row0 + c.w - 1, c.col0 + c.h - 1)) << what;
        EXPECT_FALSE(m.Mon_CHK(c.row0 + c.w, c.col0)) << what;
        EXPECT_EQ(m.Get_Block_Row(), c.row) << what;
        EXPECT_EQ(m.Get_Pos_X(), 500 + c.dx) << what;
        EXPECT_EQ(m.Get_Pos_Y(), 300 + c.dy) << what;
    }
}

TEST(MonsterPlacement, RefusedMoveKeepsTheCellsItHad)
{
    Drained_Pool pool;
    ScriptedHost host;
    host.answer("MessageShow", "(Ljava/lang/String;)V", eng::HostValue());
    Monster_Info rec = Record(3, 3);
    Monster m;
    m.Init_Monster(nullptr, nullptr, &rec);
    ASSERT_TRUE(m.Set_Block(4, 4));
    // A 3 x 3 anchored at 0,0 would need row -1. The refusal has to come before the old cells are
    // dropped: the monster keeps its nine, from 3,3 to 5,5.
    EXPECT_FALSE(m.Set_Block(0, 0));
    EXPECT_EQ(m.Get_MONSTER_BLOCK_INFO_Count_Max(), 9);
    EXPECT_TRUE(m.Mon_CHK(3, 3));
    EXPECT_EQ(m.Get_Block_Row(), 4);
}

// The three square sizes have styles of their own and another size, here 2 x 3, gets the plain one
// without a placed number. The sound numbers 1, 2 and 3 return in the later tests as the values
// expected in G.Sound_Mon_Attack, Sound_Mon_Hit and Sound_Mon_Die.
TEST(MonsterPlacement, SizeTable)
{
    struct Case
    {
        int w, h;
        float gauge, text, number, nx, ny, gy;
        int sound;
    } cases[] = {
        {2, 2, 0.4f, 20, 0.6f, 0.86f, 0.85f, 0, 1},
        {3, 3, 0.6f, 25, 0.8f, 0.88f, 0.865f, 0, 2},
        {5, 5, 1.0f, 25, 1.0f, 0.87f, 0.87f, 9, 3},
        {2, 3, 1.0f, 25, 1.0f, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Monster::Size_Style s = Monster::Style_For(c.w, c.h);
        EXPECT_EQ(s.Gauge_Scale, c.gauge);
        EXPECT_EQ(s.Text_Size, c.text);
        EXPECT_EQ(s.Number_Scale, c.number);
        // The only row without a placed number is also the only one with sound 0, so the sound
        // column serves for both checks.
        EXPECT_EQ(s.Number_Placed, c.sound != 0);
        EXPECT_EQ(s.Number_X, c.nx);
        EXPECT_EQ(s.Number_Y, c.ny);
        EXPECT_EQ(s.Gauge_Y, c.gy);
        EXPECT_EQ(s.Sound, c.sound);
    }
}

TEST_F(Monsters, PlacedOnTheMapAndTiedToItsBlocks)
{
    Fixture_Stage f;
    // Coordinates go column first here: the column counts up from the bottom line, the row counts
    // across from the left edge. The last two numbers, 0 and 7, are thus column 0, row 7.
    f.Area(0, Grid("_")).Monster(0, 1, 4, 4).Monster(0, 0, 0, 7);
    Stage& s = Play(f);
    Area* a = Cur();
    ASSERT_EQ(a->Get_Monster_Count(), 2);
    Monster* m = a->Get_Monster(0);
    EXPECT_EQ(m->Get_ID(), 1);
    EXPECT_EQ(m->Get_HP(), 5);
    EXPECT_EQ(m->Get_AT_Delay(), 3);
    EXPECT_EQ(Shown(*m), 3);
    EXPECT_TRUE(m->Get_Number().Get_Visible());
    EXPECT_TRUE(m->Get_Visible());
    EXPECT_EQ(m->Get_Animation(), "sd_idle");
    ASSERT_NE(m->Get_Skeleton(), nullptr);
    EXPECT_EQ(m->Get_Skeleton()->getPositionX(), Cell(4, 4)->Get_Pos_X());
    // Three cells of 76 make 228.
    EXPECT_EQ(m->Get_Holder()->getContentSize().width, 228);
    for (int col = 3; col <= 5; ++col)
        for (int row = 3; row <= 5; ++row) {
            CBlock* b = Cell(col, row)->Get_Block();
            EXPECT_EQ(b->Get_Kind(), KIND_MONSTER);
            EXPECT_EQ(b->Get_Fix(), 1);
            EXPECT_EQ(b->Get_Monster(), m);
        }
    // Column 2 lies just outside the monster's columns 3 to 5, so the footprint must not spill
    // over.
    EXPECT_NE(Cell(2, 4)->Get_Block()->Get_Kind(), KIND_MONSTER);
    // the 2 x 2 anchored at row 7, col 0 covers rows 7-8, cols 0-1
    EXPECT_EQ(Cell(1, 8)->Get_Block()->Get_Monster(), a->Get_Monster(1));
    EXPECT_EQ(s.Mon_Count(), 2);
    EXPECT_FALSE(s.Mon_Action());
}

// The three placements would need row -1, column 9 and column -1. Such a monster stays in the
// area's list, so indexes into it still hold, but it is inactive, owns no cells and is left out of
// Mon_Count. Unlike a refused Set_Block in the plain tests, this raises no toast.
TEST_F(Monsters, PlacementOffTheGridIsSkippedAndNeverCountsAsAlive)
{
    ScriptedHost host;
    host.answer("MessageShow", "(Ljava/lang/String;)V", eng::HostValue());
    Fixture_Stage f;
    // a 3 x 3 on the left edge, a 2 x 2 on the top line, a 5 x 5 too near the corner
    f.Goal(0, GOAL_MONSTER, 1).Area(0, Grid("_")).Monster(0, 1, 4, 0).Monster(0, 0, 8, 4).Monster(0, 4, 1, 1);
    Stage& s = Play(f);
    EXPECT_EQ(Cur()->Get_Monster_Count(), 3);
    EXPECT_EQ(s.Mon_Count(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cur()->Get_Monster(i)->Get_State(), Monster::STATE_INACTIVE);
        EXPECT_EQ(Cur()->Get_Monster(i)->Get_MONSTER_BLOCK_INFO_Count_Max(), 0);
    }
    EXPECT_FALSE(Turn());
    EXPECT_TRUE(host.callsTo("MessageShow").empty());
    // With the goal's count put to zero by hand, the skipped monsters must not hold back
    // completion.
    Scene->Set_Target_Count(0, 0);
    EXPECT_TRUE(Scene->Target_Complete());
}

TEST_F(Monsters, CountsDownAttacksAtTheThirdTurnAndReadsThreeAgain)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Monster(0, 1, 4, 4);
    Play(f);
    Monster* m = Cur()->Get_Monster(0);
    // Record 1 has a delay of 3, so the turns read 2, 1, 0 and the third one attacks. Turn clears
    // the run flag before calling Mon_Turn; the bare Mon_Turn call further down leaves it set,
    // which is why that pass changes nothing.
    EXPECT_FALSE(Turn());
    EXPECT_EQ(Shown(*m), 2);
    EXPECT_FALSE(Turn());
    EXPECT_EQ(Shown(*m), 1);
    // the second pass of one turn does nothing, even with an attack due
    EXPECT_FALSE(Cur()->Mon_Turn());
    EXPECT_EQ(Shown(*m), 1);
    EXPECT_TRUE(Turn());
    EXPECT_EQ(Shown(*m), 0);
    EXPECT_EQ(m->Get_State(), Monster::STATE_ATTACK);
    EXPECT_EQ(m->Get_Animation(), "sd_attack01");
    EXPECT_TRUE(Scene->Get_Match_Ready_Wait());
    // the shot falls when the wind-up has run out
    Frames(10);
    // The record's lead is 30 hundredths of a second, 18 frames at 60 per second, so after ten
    // frames no bullet may be logged yet.
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet").empty());
    ASSERT_TRUE(Until([] { return !g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet").empty(); }));
    auto bullets = g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet");
    ASSERT_EQ(bullets.size(), 2u);
    // from the centre plus the record's offset, numbered
    std::string from = "bullet 1 " + std::to_string(static_cast<int>(m->Get_Pos_X() + 10)) + " " +
                       std::to_string(static_cast<int>(m->Get_Pos_Y() + 60)) + " cell ";
    // Only the start of the entry is compared, since the target cell that follows is not fixed by
    // the test. The 10 and 60 added above are the record's attack offsets, and the log holds whole
    // numbers, hence the casts.
    EXPECT_EQ(bullets[0].compare(0, std::string("Set_Effect_Monster_Attack ").size() + from.size(),
                                 "Set_Effect_Monster_Attack " + from),
              0)
        << bullets[0];
    EXPECT_EQ(bullets[1].back(), '1');
    EXPECT_EQ(G.Sound_Mon_Attack, 2);
    EXPECT_TRUE(g_Scene_Stage.Monster_Attack);
    // metal on arrival (the double lands bullets at once)
    int metal = 0;
    for (int k = 0; k < AREA_CELLS; ++k)
        if (CBlock* b = Cur()->Get_Slot_Index(k, false)->Get_Block())
            metal += b->Get_Kind() == KIND_METAL && b->Get_Fix() == 1;
    // Two metal blocks from two bullets also means that the bullets went to different cells.
    EXPECT_EQ(metal, 2);
    ASSERT_TRUE(Until([&] { return m->Get_Animation() == "sd_attack02"; }));
    // The number stays at 0 through the second attack animation and goes back to 3 only with the
    // return to idle, when the board is released too.
    EXPECT_EQ(Shown(*m), 0);
    ASSERT_TRUE(Until([&] { return m->Get_State() == Monster::STATE_IDLE; }));
    EXPECT_EQ(m->Get_Animation(), "sd_idle");
    EXPECT_EQ(Shown(*m), 3);
    EXPECT_EQ(m->Get_AT_Delay(), 3);
    EXPECT_FALSE(Scene->Get_Match_Ready_Wait());
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet").size(), 2u);
}

// Record 3 has a delay of 1, so its first turn attacks. The hit comes after 3 frames, well before
// the 18 of the lead, and cancels the shot. The delay stays at 0 instead of being reloaded, so the
// attack is still due on the next turn.
TEST_F(Monsters, HitDuringTheWindUpFiresNothingAndAttacksNextTurn)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Monster(0, 3, 4, 4);
    Play(f);
    Monster* m = Cur()->Get_Monster(0);
    ASSERT_TRUE(Turn());
    Frames(3);
    m->Mon_Hit();
    EXPECT_EQ(m->Get_State(), Monster::STATE_HIT);
    EXPECT_EQ(m->Get_Animation(), "sd_damage");
    EXPECT_EQ(G.Sound_Mon_Hit, 2);
    // the pass still counts as the attack it announced: no second move for it
    EXPECT_TRUE(g_Scene_Stage.Monster_Attack);
    ASSERT_TRUE(Until([&] { return m->Get_State() == Monster::STATE_IDLE; }));
    // One second is far longer than the lead, so a shot that was merely postponed would show up
    // here.
    Frames(60);
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet").empty());
    EXPECT_EQ(m->Get_AT_Delay(), 0);
    EXPECT_EQ(m->Get_HP(), 3);
    EXPECT_TRUE(Turn());
    EXPECT_EQ(m->Get_State(), Monster::STATE_ATTACK);
    ASSERT_TRUE(Until([] { return !g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet").empty(); }));
}

TEST_F(Monsters, BulletsNeverShareACell)
{
    for (unsigned seed : {1u, 7u, 42u, 1234u}) {
        g_Scene_Stage.Reset();
        Fixture_Stage f;
        f.Area(0, Grid("_")).Monster(0, 3, 4, 4).Monster(0, 5, 1, 1);
        Play(f);
        // Play seeds the generator with 1 itself, so the seed has to be set after it; it then
        // affects the turns and not the board.
        std::srand(seed);
        for (int turn = 0; turn < 3; ++turn) {
            ASSERT_TRUE(Turn());
            // Bullets are fired in later frames, so clearing the log after Turn loses none of this
            // turn's and drops those of the turn before.
            g_Scene_Stage.Log.clear();
            ASSERT_TRUE(Until([&] { return !Scene->Get_Match_Ready_Wait(); }));
            auto bullets = g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet");
            // Both records attack each turn, one with five bullets and the other with three.
            EXPECT_EQ(bullets.size(), 8u) << seed;
            std::set<std::string> cells;
            for (const std::string& b : bullets)
                cells.insert(Cell_Of(b));
            EXPECT_EQ(cells.size(), bullets.size()) << seed;
        }
        // The fixture tears down only the last scene, so each round leaves and releases its own
        // before the next Play builds another.
        Scene->onExit();
        Scene.reset();
    }
}

TEST_F(Monsters, FewerQualifyingCellsThanBulletsHitOnlyThose)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Monster(0, 3, 4, 4).Spawn(0, 8, 8);
    Play(f);
    // everything but three plain blocks is covered, special or not a colour
    int left[3][2] = {{0, 0}, {1, 8}, {8, 1}};
    int k = 0;
    for (int i = 0; i < AREA_CELLS; ++i) {
        CBlock* b = Cur()->Get_Slot_Index(i, false)->Get_Block();
        bool keep = false;
        for (auto& c : left)
            keep = keep || (b->Get_Col() == c[0] && b->Get_Row() == c[1]);
        if (keep || b->Get_Kind() == KIND_MONSTER)
            continue;
        // The counter cycles through three ways to rule a block out: a cover, a special, and a
        // kind that is not a colour. The kept cells lie outside the square around the spawn at
        // 8,8, which would rule them out as well.
        switch (k++ % 3) {
        case 0: b->Set_Overlap_Kind(COVER_CHAIN); break;
        case 1: b->Set_Bomb(SPECIAL_BOMB); break;
        default: b->Set_Kind(KIND_STONE); break;
        }
    }
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(Until([&] { return !Scene->Get_Match_Ready_Wait(); }));
    auto bullets = g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet");
    ASSERT_EQ(bullets.size(), 3u);
    std::set<std::string> cells;
    for (const std::string& b : bullets)
        cells.insert(Cell_Of(b));
    EXPECT_EQ(cells, (std::set<std::string>{"0,0", "1,8", "8,1"}));
    // the next pass of the turn finds nothing left: no attack is announced
    Cur()->Mon_Run(false);
    EXPECT_FALSE(Cur()->Mon_Turn());
    // The delay of 1 makes the attack due again, so the wind-up still plays, but no bullet follows
    // and the wait must still end.
    EXPECT_EQ(Cur()->Get_Monster(0)->Get_Animation(), "sd_attack01");
    g_Scene_Stage.Log.clear();
    ASSERT_TRUE(Until([&] { return !Scene->Get_Match_Ready_Wait(); }));
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet").empty());
}

TEST_F(Monsters, SpawnSquareIsNeverATarget)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Monster(0, 3, 4, 4).Spawn(0, 8, 0);
    Play(f);
    for (int i = 0; i < AREA_CELLS; ++i) {
        CBlock* b = Cur()->Get_Slot_Index(i, false)->Get_Block();
        // The spawn is at column 8, row 0, and its square is columns 7 to 8, rows 0 to 1. Those
        // four cells stay plain while the others are frosted, so a target could come from nowhere
        // else.
        bool near_spawn = b->Get_Col() >= 7 && b->Get_Row() <= 1;
        if (!near_spawn && b->Get_Kind() != KIND_MONSTER)
            b->Set_Overlap_Kind(COVER_FROST);
    }
    EXPECT_EQ(Cur()->Mon_AT_Slot(), nullptr);
    EXPECT_FALSE(Cur()->Has_AT_Target());
    EXPECT_FALSE(Turn());
}

// A delay of 0 in record 2 means no attack at all, not one each turn, and the countdown number is
// hidden.
TEST_F(Monsters, NeverAttackingMonsterEndsEveryTurnAtOnce)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Monster(0, 2, 4, 4);
    Play(f);
    Monster* m = Cur()->Get_Monster(0);
    EXPECT_FALSE(m->Get_Number().Get_Visible());
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_FALSE(Turn()) << turn;
        EXPECT_EQ(m->Get_State(), Monster::STATE_IDLE);
        Frames(30);
    }
    // The shorter text matches the bullet entries and the other attack calls alike.
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Monster_Attack").empty());
    EXPECT_FALSE(g_Scene_Stage.Monster_Attack);
}

TEST_F(Monsters, HitsKillItFreeItsCellsAndCountForTheGoal)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_MONSTER, 1).Area(0, Grid("_")).Monster(0, 1, 4, 4).Monster(0, 0, 0, 0);
    Stage& s = Play(f);
    Monster* m = Cur()->Get_Monster(0);
    // No frames run between the hits, so a hit also counts while the monster is still in its hit
    // state.
    for (int hp = 4; hp >= 1; --hp) {
        m->Mon_Hit();
        EXPECT_EQ(m->Get_HP(), hp);
        EXPECT_EQ(m->Get_Gauge().Get_Value(), hp);
        EXPECT_EQ(m->Get_State(), Monster::STATE_HIT);
    }
    // Cleared so that the killing blow can be seen to play the death sound alone.
    G.Sound_Mon_Hit = 0;
    m->Mon_Hit();
    EXPECT_EQ(m->Get_HP(), 0);
    EXPECT_EQ(m->Get_State(), Monster::STATE_DIE);
    EXPECT_EQ(m->Get_Animation(), "sd_die");
    EXPECT_EQ(G.Sound_Mon_Die, 2);
    EXPECT_EQ(G.Sound_Mon_Hit, 0);
    EXPECT_FALSE(m->Get_Number().Get_Visible());
    EXPECT_FALSE(m->Get_HP_Text().Get_Visible());
    // The monster leaves the count at the killing blow, but Mon_Action stays true while it is
    // dying, and its cells are freed only once it turns inactive.
    EXPECT_EQ(s.Mon_Count(), 1);
    EXPECT_TRUE(s.Mon_Action());
    // no more hits, and no part in the monster phase
    m->Mon_Hit();
    EXPECT_EQ(m->Get_HP(), 0);
    ASSERT_TRUE(Until([&] { return m->Get_State() == Monster::STATE_INACTIVE; }));
    for (int col = 3; col <= 5; ++col)
        for (int row = 3; row <= 5; ++row)
            EXPECT_EQ(Cell(col, row)->Get_Block()->Get_State(), BLOCK_DESTROY);
    EXPECT_EQ(m->Get_MONSTER_BLOCK_INFO_Count_Max(), 0);
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Target_Count 0 0").size(), 1u);
    // The goal was given as 1 but two monsters stand, so one is still wanted after the first
    // death.
    EXPECT_EQ(g_Scene_Stage.Remaining[0], 1);
    EXPECT_FALSE(Scene->Target_Complete());
    // the jump off the screen ends hidden
    float x = m->Get_Pos_X();
    ASSERT_TRUE(Until([&] { return !m->Get_Visible(); }, 200));
    EXPECT_FALSE(m->Get_Skeleton()->isVisible());
    EXPECT_FLOAT_EQ(m->Get_Skeleton()->getPositionX(), x + 150);
    // showing its area again does not bring it back
    Cur()->Set_Visible(true);
    EXPECT_FALSE(m->Get_Visible());
    EXPECT_FALSE(m->Get_Skeleton()->isVisible());
    EXPECT_TRUE(Cur()->Get_Monster(1)->Get_Visible());
    Monster* small = Cur()->Get_Monster(1);
    for (int i = 0; i < 3; ++i)
        small->Mon_Hit();
    EXPECT_EQ(G.Sound_Mon_Die, 1);
    ASSERT_TRUE(Until([&] { return small->Get_State() == Monster::STATE_INACTIVE; }));
    EXPECT_EQ(g_Scene_Stage.Remaining[0], 0);
    EXPECT_TRUE(Scene->Target_Complete());
    EXPECT_FALSE(Turn());
}

// Record 4 dies from two hits. Unlike the smaller monster's jump, its end leaves the height
// unchanged and brings the opacity down to 0.
TEST_F(Monsters, BigMonsterFadesOutAfterItsDeath)
{
    Fixture_Stage f;
    f.Area(0, Grid("_")).Monster(0, 4, 4, 4);
    Play(f);
    Monster* m = Cur()->Get_Monster(0);
    EXPECT_EQ(m->Get_MONSTER_BLOCK_INFO_Count_Max(), 25);
    m->Mon_Hit();
    m->Mon_Hit();
    EXPECT_EQ(G.Sound_Mon_Die, 3);
    float y = m->Get_Skeleton()->getPositionY();
    ASSERT_TRUE(Until([&] { return !m->Get_Visible(); }, 300));
    EXPECT_EQ(m->Get_Skeleton()->getPositionY(), y);
    EXPECT_EQ(m->Get_Skeleton()->getOpacity(), 0);
}

TEST_F(Monsters, MagicBookShowsItsHitsAndStrikesOneColour)
{
    Fixture_Stage f;
    f.Header(6, 20, 1000).Area(0, Grid("_")).Monster(0, 10, 4, 4);
    Play(f);
    Monster* book = Cur()->Get_Monster(0);
    EXPECT_FALSE(book->Is_Monster());
    EXPECT_EQ(book->Get_Animation(), "3x2book00");
    EXPECT_FALSE(book->Get_Number().Get_Visible());
    EXPECT_FALSE(book->Get_HP_Text().Get_Visible());
    EXPECT_FALSE(Turn());
    // The animation name carries the number of hits taken: 4 gives "3x2book04" and the tenth,
    // which uses up its 10 hit points, gives "3x2book10".
    for (int i = 0; i < 4; ++i)
        book->Mon_Hit();
    EXPECT_EQ(book->Get_Animation(), "3x2book04");
    EXPECT_EQ(book->Get_State(), Monster::STATE_IDLE);
    EXPECT_EQ(G.Sound_Mon_Hit, 0);
    for (int i = 0; i < 6; ++i)
        book->Mon_Hit();
    EXPECT_EQ(book->Get_Animation(), "3x2book10");
    EXPECT_EQ(book->Get_State(), Monster::STATE_DIE);
    EXPECT_TRUE(g_Scene_Stage.Calls("Set_Effect_Box").empty());
    ASSERT_TRUE(Until([&] { return book->Get_State() == Monster::STATE_INACTIVE; }));
    auto boxes = g_Scene_Stage.Calls("Set_Effect_Box");
    ASSERT_FALSE(boxes.empty());
    // every cell named holds one colour, and every block of that colour is named
    int colour = -1, count = 0;
    for (const std::string& b : boxes) {
        // "Set_Effect_Box " is 15 characters long, so the two one-digit coordinates sit at 15 and
        // 17, column first.
        int col = b[15] - '0', row = b[17] - '0';
        int k = Cell(col, row)->Get_Block()->Get_Kind();
        if (colour < 0)
            colour = k;
        EXPECT_EQ(k, colour) << b;
    }
    for (int i = 0; i < AREA_CELLS; ++i)
        count += Cur()->Get_Slot_Index(i, false)->Get_Block()->Get_Kind() == colour;
    EXPECT_EQ(static_cast<int>(boxes.size()), count);
    EXPECT_EQ(boxes[0].substr(boxes[0].size() - 2), " 1");
    EXPECT_FALSE(book->Get_Visible());
    EXPECT_EQ(Cell(4, 4)->Get_Block()->Get_State(), BLOCK_DESTROY);
}

TEST_F(Monsters, TakesHitsFromRocketsAndNeighboursDiesFreesItsCellsAndCountsForTheGoal)
{
    Fixture_Stage f;
    // a rocket on the bottom line fires up row 4, through the monster's three cells of that row
    f.Goal(0, GOAL_MONSTER, 1).Area(0, Grid("_", {{0, 4, "r|"}})).Monster(0, 1, 4, 4);
    Stage& s = Play(f);
    // Gives each pooled block's sprite the size of one cell.
    for (int i = 0; i < s.Get_Block_Pool_Size(); ++i)
        if (eng::Sprite* spr = s.Get_Block_Pool(i)->Get_SPR())
            spr->setTextureRect(eng::Rect(0, 0, 76, 76));
    // The board's own steps are needed here to move the rocket and finish the blasts; Frames runs
    // just the director and the areas.
    Frame_Stepper step(*Scene, 5);
    Monster* m = Cur()->Get_Monster(0);
    Cell(0, 4)->Get_Block()->Set_State(BLOCK_EXPLODE);
    // The rocket passes the monster's columns 3, 4 and 5, one hit each, so 5 becomes 2. The 60
    // further steps show that no cell is counted twice.
    ASSERT_TRUE(step.Until([&] { return m->Get_HP() == 2; }, 120));
    step.Steps(60);
    EXPECT_EQ(m->Get_HP(), 2);
    // a block destroyed beside a monster cell hits it once
    Cell(4, 2)->Get_Block()->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(m->Get_HP(), 1);
    // Column 6 is just above the monster and touches only its cell at column 5, row 5. The hit
    // lands inside Set_State, before a frame runs.
    Cell(6, 5)->Get_Block()->Set_State(BLOCK_DESTROY);
    EXPECT_EQ(m->Get_HP(), 0);
    EXPECT_EQ(m->Get_State(), Monster::STATE_DIE);
    EXPECT_TRUE(Scene->Get_Match_Ready_Wait());
    ASSERT_TRUE(step.Until([&] { return m->Get_State() == Monster::STATE_INACTIVE; }, 300));
    step.Steps(30);
    for (int col = 3; col <= 5; ++col)
        for (int row = 3; row <= 5; ++row) {
            CBlock* b = Cell(col, row)->Get_Block();
            // Once freed, a cell may be empty or already hold a block that fell in, so both are
            // accepted.
            EXPECT_TRUE(!b || b->Get_Kind() != KIND_MONSTER) << col << "," << row;
        }
    EXPECT_EQ(s.Mon_Count(), 0);
    EXPECT_EQ(g_Scene_Stage.Remaining[0], 0);
    EXPECT_TRUE(Scene->Target_Complete());
    EXPECT_FALSE(Scene->Get_Match_Ready_Wait());
}
