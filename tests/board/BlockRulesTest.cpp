/*
 * Checks what a single block answers about itself, from values set by hand and with no board or
 * stage built. A Test_Block is filled through chained setters and then asked the CHK_ queries that
 * decide whether it may match, move, be hit or be picked by an item. The large table fills a fresh
 * block for each row, while the smaller tests change one block step by step, so the order of their
 * lines matters. The last test covers the memory of past hitters, which keeps one effect from
 * hurting a block twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "Board_Test.h"
#include "board/Board_Codes.h"
#include "core/_G.h"
#include "support/Reset_G.h"

namespace {

struct Block_Case
{
    const char* name;
    // The rows fill these by position: {"chained red falling", 1, 120, 0, 2, 1, 0, 0} is kind 1,
    // cover 120, no special, state 2, fix 1, life 0 and no lightning.
    uint8_t kind, cover, special, state, fix;
    int32_t life;
    uint8_t lightning;
};

void Make(Test_Block& b, const Block_Case& c)
{
    b.Kind(c.kind).Cover(c.cover).Special(c.special).State(c.state).Fix(c.fix).Life(c.life).Lightning(c.lightning);
    // A direction alone can turn an answer, as CHK_Box_Match shows below, so the rows are asked
    // without one.
    b.Direction(DIR_NONE);
}

} // namespace

// One row per block: what each query answers. Columns: CHK_Match(own kind),
// CHK_Match(0), CHK_Change, CHK_Refresh, CHK_Explosion, CHK_Lightning, CHK_Item,
// hammers normal, cross, colour.
TEST(BlockRules, PredicateAndHammerTable)
{
    // Rows that differ in one value show what decides an answer. Making the red block at rest a
    // rocket costs it only CHK_Refresh and CHK_Item; a lightning mark on a plain block stops
    // matching and further lightning but not a swap.
    struct Row
    {
        Block_Case b;
        bool match_own, match_0, change, refresh, explosion, lightning, item, h0, h1, h2;
    } rows[] = {
        {{"red at rest", 1, 0, 0, 0, 0, 0, 0}, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {{"red falling", 1, 0, 0, 2, 0, 0, 0}, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1},
        {{"chained red at rest", 1, 120, 0, 0, 1, 0, 0}, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1},
        {{"chained red falling", 1, 120, 0, 2, 1, 0, 0}, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1},
        {{"frosted green", 4, 95, 0, 0, 1, 0, 0}, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0},
        {{"boxed blue 110", 5, 110, 0, 0, 1, 1, 0}, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1},
        {{"boxed blue 115", 5, 115, 0, 0, 1, 6, 0}, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1},
        {{"crown bare", 100, 0, 0, 0, 1, 1, 0}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {{"crown boxed", 100, 112, 0, 0, 1, 3, 0}, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1},
        {{"metal", 10, 0, 0, 0, 1, 2, 0}, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0},
        {{"stone", 140, 0, 0, 0, 0, 3, 0}, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0},
        {{"petrified", 90, 0, 0, 0, 1, 1, 0}, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0},
        {{"holy grail", 30, 0, 0, 0, 0, 1, 0}, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0},
        {{"seed", 230, 0, 0, 0, 1, 1, 0}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {{"monster cell", 220, 0, 0, 0, 1, 1, 0}, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
        {{"object cell", 103, 0, 0, 0, 1, 1, 0}, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {{"move block", 145, 0, 0, 0, 0, 1, 0}, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0},
        {{"timebomb red", 153, 0, 0, 0, 0, 5, 0}, 1, 0, 1, 0, 1, 1, 0, 1, 1, 0},
        {{"red rocket", 1, 0, 1, 0, 0, 0, 0}, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1},
        {{"bomb after blast", 2, 0, 4, 0, 0, 0, 0}, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1},
        {{"colour bomb", 3, 0, 5, 0, 0, 0, 0}, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1},
        {{"lightning marked", 6, 0, 0, 0, 0, 0, 1}, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1},
        {{"exploding red", 1, 0, 0, 5, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
        {{"delayed fire", 1, 0, 0, 8, 0, 0, 0}, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.b.name);
        Test_Block b;
        Make(b, r.b);
        EXPECT_EQ(b.CHK_Match(r.b.kind), r.match_own);
        // Kind 0 is stricter than the own kind: the chained red block at rest matches 1 but not 0.
        EXPECT_EQ(b.CHK_Match(0), r.match_0);
        EXPECT_EQ(b.CHK_Change(), r.change);
        EXPECT_EQ(b.CHK_Refresh(), r.refresh);
        EXPECT_EQ(b.CHK_Explosion(), r.explosion);
        EXPECT_EQ(b.CHK_Lightning(), r.lightning);
        EXPECT_EQ(b.CHK_Item(), r.item);
        EXPECT_EQ(b.CHK_Item_00(), r.h0);
        EXPECT_EQ(b.CHK_Item_01(), r.h1);
        EXPECT_EQ(b.CHK_Item_02(), r.h2);
    }
}

TEST(BlockRules, MatchColoursAndTheFallingMatch)
{
    // From 150 to 209 each ten is one colour, (kind - 140) / 10 rounded down: 157 gives 1 and 199
    // gives 5. Outside that range the answer is 0, also for plain colours such as kind 1, so 0
    // means no separate match colour.
    struct Case
    {
        uint8_t kind;
        uint8_t colour;
    } cases[] = {{0, 0}, {1, 0}, {6, 0}, {149, 0}, {150, 1}, {157, 1}, {160, 2}, {199, 5}, {209, 6}, {210, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CBlock::Match_Colour(c.kind), c.colour) << int(c.kind);
        Test_Block b;
        b.Kind(c.kind);
        // Setting the kind must bring Kind_Ex along, or a timebomb would match by a stale colour.
        EXPECT_EQ(b.Get_Kind_Ex(), c.colour) << int(c.kind);
    }
    EXPECT_EQ(Get_Bomb_Kind(150), 1);
    EXPECT_EQ(Get_Bomb_Kind(209), 6);
    EXPECT_EQ(Get_Bomb_Kind(149), 0);
    EXPECT_EQ(Get_Bomb_Kind(210), 0);

    Test_Block falling;
    // While falling, a timebomb matches both by its colour, 1, and by its own kind, 157.
    falling.Kind(157).State(BLOCK_FALL);
    EXPECT_TRUE(falling.CHK_Matching(1));
    EXPECT_TRUE(falling.CHK_Matching(157));
    EXPECT_FALSE(falling.CHK_Matching(2));
    falling.State(BLOCK_REST);
    EXPECT_FALSE(falling.CHK_Matching(1));
    // Put back to falling first, so that fix is the only reason left to refuse.
    falling.State(BLOCK_FALL).Fix(1);
    EXPECT_FALSE(falling.CHK_Matching(1));
}

TEST(BlockRules, SquaresBoomsSwapsAndItems)
{
    Test_Block b;
    b.Kind(3).State(BLOCK_REST).Direction(DIR_NONE);
    EXPECT_TRUE(b.CHK_Box_Match(3));
    EXPECT_FALSE(b.CHK_Box_Match(2));
    // A chain leaves the block usable in a square, whereas frost, tried next, does not.
    b.Cover(COVER_CHAIN);
    EXPECT_TRUE(b.CHK_Box_Match(3));
    b.Cover(COVER_FROST);
    EXPECT_FALSE(b.CHK_Box_Match(3));
    // The cover is cleared in the same step, so the refusal comes from the direction alone.
    b.Cover(0).Direction(DIR_LEFT);
    EXPECT_FALSE(b.CHK_Box_Match(3));

    Test_Block boom;
    boom.Kind(2).State(BLOCK_REST).Special(SPECIAL_BOMB);
    EXPECT_TRUE(boom.CHK_Match_Boom());
    boom.Fix(1);
    EXPECT_FALSE(boom.CHK_Match_Boom());

    // Special 1 makes even kind 30 pass, but special 4 does not, so having a special is not enough
    // by itself.
    struct Case
    {
        uint8_t kind, special;
        bool kind_bomb;
    } swaps[] = {{0, 0, true}, {6, 0, true}, {10, 0, false}, {155, 0, true}, {30, 1, true}, {30, 4, false}};
    for (const Case& c : swaps) {
        Test_Block s;
        s.Kind(c.kind).Special(c.special);
        EXPECT_EQ(s.CHK_Match_Kind_Bomb(), c.kind_bomb) << int(c.kind);
    }

    Test_Block obj;
    obj.Kind(105).State(BLOCK_REST);
    EXPECT_TRUE(obj.CHK_Item_Make(1));
    EXPECT_FALSE(obj.CHK_Item_Make(0));
    obj.Kind(30);
    EXPECT_FALSE(obj.CHK_Item_Make(1));
}

TEST(BlockRules, RockSpreadTargets)
{
    // The answer depends on the stage's goals in the global G, which an earlier test may have
    // changed.
    Reset_G();
    Test_Block b;
    b.Kind(4).State(BLOCK_REST);
    EXPECT_TRUE(b.CHK_Able_Rock()); // no cell: the spawn test passes
    b.Special(1);
    EXPECT_FALSE(b.CHK_Able_Rock());
    Test_Block rock;
    rock.Kind(KIND_ROCK).State(BLOCK_REST).Fix(1).Life(1);
    EXPECT_FALSE(rock.CHK_Able_Rock()); // only goal 91 lets a petrified block of life 1 spread again
}

TEST(BlockRules, HitListsRememberTheLastEight)
{
    Test_Block b;
    // Nine groups for a memory of eight, so the last one added has to push out the oldest, 10.
    int groups[9] = {10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int g : groups)
        b.Hitter_Group_Add(g);
    // the ninth overwrote the first; the other seven are still known
    EXPECT_FALSE(b.Hitter_Group_Has(10));
    for (int i = 1; i < 9; ++i)
        EXPECT_TRUE(b.Hitter_Group_Has(groups[i])) << groups[i];
    // Hits without a group pass -1; if it were ever found, they would all be refused.
    EXPECT_FALSE(b.Hitter_Group_Has(-1));

    eng::Sprite* s[9];
    // Made-up addresses, distinct and never read through: the lists may only compare the pointers.
    for (int i = 0; i < 9; ++i)
        s[i] = reinterpret_cast<eng::Sprite*>(static_cast<uintptr_t>(0x1000 + 16 * i));
    for (int i = 0; i < 8; ++i)
        b.Hitter_Add(s[i]);
    // With exactly eight stored the first is still known; only the ninth drops it.
    EXPECT_TRUE(b.Hitter_Has(s[0]));
    b.Hitter_Add(s[8]);
    EXPECT_FALSE(b.Hitter_Has(s[0]));
    EXPECT_TRUE(b.Hitter_Has(s[1]));
    EXPECT_TRUE(b.Hitter_Has(s[8]));
    EXPECT_FALSE(b.Hitter_Has(nullptr));
    b.Cell_Hitter_Add(s[3]);
    EXPECT_TRUE(b.Cell_Hitter_Has(s[3]));
    // s[4] is still in the block's other hitter list, so this also shows that the two lists are
    // separate.
    EXPECT_FALSE(b.Cell_Hitter_Has(s[4]));
}
