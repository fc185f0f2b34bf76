// Monsters in the turn: played swap by swap through the board's own touches,
// one swap spends one move whether or not the monsters act at its end.
#include <gtest/gtest.h>

#include "autoplay/Autoplay.h"
#include "Frame_Stepper.h"
#include "Monster_Fixture.h"

namespace {

// Start builds a stage around one monster record, and Bullets counts the shots logged since then.
// The log is not cleared between turns, so that count is a running total.
class Monster_Turn : public Monster_Fixture
{
protected:
    // A stage that cannot be won in these few moves, spawning from the top line.
    Stage& Start(int monster_id, int moves)
    {
        Fixture_Stage f;
        f.Goal(0, 1, 500).Header(4, moves, 3000).Area(0, Grid("_")).Monster(0, monster_id, 4, 4);
        for (int row = 0; row < 9; ++row)
            f.Spawn(0, 8, row);
        Stage& st = Play(f);
        // Set after Play, so the count starts from the number the test passes in. The stage must
        // be in play before a swap is made.
        g_Scene_Stage.Moves = moves;
        st.Set_State(STAGE_PLAY);
        return st;
    }

    size_t Bullets() const { return g_Scene_Stage.Calls("Set_Effect_Monster_Attack bullet").size(); }
};

} // namespace

// Record 7 has a delay of 0 and 99 hit points, so neither an attack nor a death can disturb the
// count of moves.
TEST_F(Monster_Turn, NeverAttackingMonsterCostsOneMovePerSwap)
{
    Stage& st = Start(7, 10);
    Frame_Stepper step(*Scene, 3);
    Autoplay player(*Scene, [&step] { step.Step(); });
    for (int turn = 1; turn <= 3; ++turn) {
        ASSERT_TRUE(player.Turn()) << turn;
        EXPECT_EQ(g_Scene_Stage.Moves, 10 - turn) << turn;
        EXPECT_EQ(st.Get_State(), STAGE_PLAY);
    }
    EXPECT_EQ(Bullets(), 0u);
    EXPECT_EQ(Cur()->Get_Monster(0)->Get_State(), Monster::STATE_IDLE);
}

TEST_F(Monster_Turn, AnAttackAtTheEndOfATurnSpendsNoSecondMove)
{
    Stage& st = Start(6, 10);
    Frame_Stepper step(*Scene, 4);
    Autoplay player(*Scene, [&step] { step.Step(); });
    Monster* m = Cur()->Get_Monster(0);
    for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_TRUE(player.Turn()) << turn;
        EXPECT_EQ(g_Scene_Stage.Moves, 10 - turn) << turn;
        EXPECT_EQ(st.Get_State(), STAGE_PLAY);
        // every second turn ends with two bullets, and the countdown reads 2 again
        EXPECT_EQ(Bullets(), static_cast<size_t>(turn / 2 * 2)) << turn;
        EXPECT_EQ(Shown(*m), turn % 2 ? 1 : 2) << turn;
        EXPECT_EQ(m->Get_State(), Monster::STATE_IDLE);
    }
    EXPECT_FALSE(g_Scene_Stage.Monster_Attack);
    // One such entry closes each attack, and in four turns only the second and fourth attack.
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Effect_Monster_Attack false").size(), 2u);
}

TEST_F(Monster_Turn, AHitDuringTheWindUpStillSpendsOneMoveAndTheAttackComesNextTurn)
{
    Stage& st = Start(6, 10);
    Frame_Stepper step(*Scene, 6);
    Autoplay player(*Scene, [&step] { step.Step(); });
    Monster* m = Cur()->Get_Monster(0);
    ASSERT_TRUE(player.Turn());
    // the second swap's end starts the attack; a hit lands before the shot
    ASSERT_TRUE(step.Until([&] { return st.Get_State() == STAGE_PLAY && st.CHK_Match_Ready(); }));
    Slot* from = nullptr;
    Slot* to = nullptr;
    // The swap is made by hand because player.Turn would run past the wind-up, leaving no moment
    // to land the hit.
    ASSERT_TRUE(player.Find_Swap(from, to));
    player.Swipe(from, to);
    ASSERT_TRUE(step.Until([&] { return m->Get_State() == Monster::STATE_ATTACK; }, 1200));
    int hp = m->Get_HP();
    m->Mon_Hit();
    ASSERT_TRUE(step.Until([&] { return st.Get_State() == STAGE_PLAY && st.CHK_Match_Ready(); }, 1200));
    EXPECT_EQ(m->Get_HP(), hp - 1);
    // Two swaps cost two moves. The cancelled attack leaves the countdown at 0, so the third swap
    // fires both bullets and the number goes back to 2.
    EXPECT_EQ(g_Scene_Stage.Moves, 8);
    EXPECT_EQ(Bullets(), 0u);
    EXPECT_EQ(Shown(*m), 0);
    ASSERT_TRUE(player.Turn());
    EXPECT_EQ(g_Scene_Stage.Moves, 7);
    EXPECT_EQ(Bullets(), 2u);
    EXPECT_EQ(Shown(*m), 2);
}

// Record 8 is due to attack each turn, but its skeleton has the attack and damage animations
// renamed. The monster must therefore get back to idle, with its delay reloaded to 1, without
// waiting for an animation to end.
TEST_F(Monster_Turn, ASkeletonWithoutItsAttackAnimationsStillEndsTheTurnOnce)
{
    Stage& st = Start(8, 10);
    Frame_Stepper step(*Scene, 8);
    Autoplay player(*Scene, [&step] { step.Step(); });
    Monster* m = Cur()->Get_Monster(0);
    ASSERT_NE(m->Get_Skeleton(), nullptr);
    for (int turn = 1; turn <= 2; ++turn) {
        ASSERT_TRUE(player.Turn()) << turn;
        EXPECT_EQ(g_Scene_Stage.Moves, 10 - turn) << turn;
        EXPECT_EQ(st.Get_State(), STAGE_PLAY);
        EXPECT_EQ(m->Get_State(), Monster::STATE_IDLE);
        EXPECT_EQ(Shown(*m), 1);
    }
    // The damage animation is missing too, so two steps are enough for the hit state to end and
    // release the stage.
    m->Mon_Hit();
    step.Steps(2);
    EXPECT_EQ(m->Get_State(), Monster::STATE_IDLE);
    EXPECT_FALSE(st.Mon_Action());
}
