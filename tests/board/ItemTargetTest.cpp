// Goal-item targeting: the booster targets of a stage start and where the
// box of a matched 2 x 2 square lands.
#include <cstdlib>
#include <set>
#include <vector>

#include "Board_Fx.h"
#include "board/Slot.h"

using Item_Target = Board_Fx;

TEST_F(Item_Target, BoosterTargetsAreNeverHandedOutTwiceInOneStageStart)
{
    // six plain blocks among obstacles, covers, specials and goal items
    const std::string text = Grid("m2", {{0, 0, "r"},
                                         {1, 1, "o"},
                                         {2, 2, "y"},
                                         {3, 3, "g"},
                                         {4, 4, "b"},
                                         {5, 5, "p"},
                                         {6, 6, "r|"},
                                         {7, 7, "r~"},
                                         {8, 8, "r&"},
                                         {0, 8, "c"},
                                         {1, 7, "h"},
                                         {2, 6, "t11"}});
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Area& a = Board(text);
        std::srand(seed);
        // the trial searches of the booster chain, then the count wound back: the
        // cells they found stay in the four entries and are avoided until overwritten
        std::vector<CBlock*> trial;
        for (int i = 0; i < 4; ++i) {
            trial.push_back(St().Find_Item_Make());
            ASSERT_NE(trial.back(), nullptr);
        }
        View(St()).Set_Chosen_Count(0);
        std::set<CBlock*> given;
        for (int i = 0; i < 4; ++i) {
            CBlock* b = St().Find_Item_Make();
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->CHK_Item());
            EXPECT_TRUE(given.insert(b).second) << "handed out twice";
            for (int k = i; k < 4; ++k)
                EXPECT_NE(b, trial[static_cast<size_t>(k)]) << "a trial cell not yet overwritten";
        }
        EXPECT_EQ(View(St()).Chosen_Count(), 4);
        // a fifth pick (the random box) is still handed out, but not remembered past four
        CBlock* fifth = St().Find_Item_Make();
        ASSERT_NE(fifth, nullptr);
        EXPECT_EQ(given.count(fifth), 0u);
        EXPECT_EQ(View(St()).Chosen_Count(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(View(St()).Booster_Target(i), nullptr);
        (void)a;
    }
}

TEST_F(Item_Target, NoBoosterTargetWhenNoPlainBlockRests)
{
    Area& a = Board(Grid("m2", {{0, 0, "r|"}, {1, 1, "r"}}));
    T(Block_At(a, 1, 1)).State(BLOCK_FALL);
    EXPECT_EQ(St().Find_Item_Make(), nullptr);
    EXPECT_EQ(St().Find_Item_Make_CHK(a.Get_Slot(0, 0, false)), nullptr);
    EXPECT_EQ(St().Find_Item_Make_CHK(a.Get_Slot(2, 2, false)), nullptr);
}

TEST_F(Item_Target, MonsterCellsComeBeforeCrownsThenTheGoalFilterThenAnyBlock)
{
    const std::string text = Grid("p", {{2, 2, "x"}, {6, 6, "c#2"}, {7, 7, "r"}});
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Area& a = Board(text, GOAL_MONSTER, 1, GOAL_CROWN, 1);
        std::srand(seed);
        EXPECT_EQ(St().Find_Item_Block(nullptr), Block_At(a, 2, 2));
    }
    // no monster cell left in view: the goal filter of goal 0 (any block), not the crowns first
    Area& a = Board(Grid("p", {{6, 6, "c#2"}}), GOAL_MONSTER, 1, GOAL_CROWN, 1);
    std::set<CBlock*> picks;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        picks.insert(St().Find_Item_Block(nullptr));
    }
    EXPECT_GT(picks.size(), 3u);
    // crowns alone: the boxes are preferred
    Area& c = Board(Grid("p", {{6, 6, "c#2"}, {1, 1, "r#1"}}), GOAL_CROWN, 1);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        CBlock* b = St().Find_Item_Block(nullptr);
        EXPECT_TRUE(b == Block_At(c, 6, 6) || b == Block_At(c, 1, 1));
    }
    (void)a;
}

TEST_F(Item_Target, TheGoalFilterOfTheFirstGoal)
{
    struct Case
    {
        uint8_t goal0;
        const char* wanted; // the one block that serves the goal, at (4, 4)
        bool only;          // false: the filter takes any block
    } cases[] = {
        {1, "r", true},  // red while the red goal is open
        {3, "y", false}, // the colour filter is red's only
        {GOAL_ROCKET, "o|", true},
        {GOAL_ROCK, "k2", true},
        {GOAL_CROWN, "c", true},
        {GOAL_SEED, "z", true},
        {GOAL_SCORE, "o", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.goal0));
        Area& a = Board(Grid("p", {{4, 4, c.wanted}}), c.goal0, 5);
        std::set<CBlock*> picks;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::srand(seed);
            picks.insert(St().Find_Item_Block(nullptr));
        }
        if (c.only)
            EXPECT_EQ(picks, std::set<CBlock*>{Block_At(a, 4, 4)});
        else
            EXPECT_GT(picks.size(), 3u);
    }
    // a finished red goal no longer draws the box
    Area& a = Board(Grid("p", {{4, 4, "r"}}), 1, 5);
    Scene->Get_TARGET_TEXT(0)->Set_Count(5);
    EXPECT_EQ(St().Find_Item_Block_CHK(a.Get_Slot(4, 4, false), nullptr), nullptr);
    EXPECT_EQ(St().Find_Item_Block_CHK(a.Get_Slot(3, 3, false), nullptr), nullptr);
}

TEST_F(Item_Target, AGoldCarryingFlightAvoidsGoldCells)
{
    const std::string text = Grid("p$", {{4, 4, "r"}});
    Fixture_Stage f;
    f.Goal(0, GOAL_GOLD, 81).Area(0, text);
    g_Scene_Stage.Reset();
    Stage& s = Build(f);
    Area& a = *s.Get_Area();
    Place_Area(s, a, text);
    CBlock* source = Block_At(a, 0, 0);
    source->Set_Boom_Effect(BOOM_GOLD);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        EXPECT_EQ(s.Find_Item_Block(source), Block_At(a, 4, 4));
    }
    // without gold the flight goes anywhere
    source->Set_Boom_Effect(0);
    std::set<CBlock*> picks;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        picks.insert(s.Find_Item_Block(source));
    }
    EXPECT_GT(picks.size(), 3u);
}

TEST_F(Item_Target, AFailedFilterRaisesTheSeedSoTheNextSearchStartsElsewhere)
{
    Area& a = Board(Grid("o"), GOAL_CROWN, 1);
    G.Item_Block_Seed = 0;
    std::srand(3);
    CBlock* first = St().Find_Item_Block(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(G.Item_Block_Seed, 1);
    // an empty area gives none
    for (int i = 0; i < AREA_CELLS; ++i)
        if (CBlock* b = a.Get_Slot_Index(i, false)->Get_Block())
            b->Set_State(BLOCK_FREE);
    EXPECT_EQ(St().Find_Item_Block(nullptr), nullptr);
    EXPECT_EQ(G.Item_Block_Seed, 1);
    EXPECT_EQ(St().Find_Item_Make(), nullptr);
}
