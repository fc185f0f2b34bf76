// Sparkles, rings and match sparkles: the seeded flight of a burst, bursts
// of no sparkle, rings over their time and at a time of 0, three sparkles a
// match, the three rings' built slots and their wrap, pools never initialised.
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Sparkle_Pool.h"

namespace {

using Sparkles = Sparkle_Pool_Test;

// Sparkle i of a burst as the game draws it: five numbers, r1 to r5.
struct Sparkle_Draw
{
    float time; // of its flight; it fades 0.2 s more
    eng::Vec2 offset;
    bool g_high, h_high;
};

std::vector<Sparkle_Draw> Draw_Burst(unsigned seed, int n)
{
    std::srand(seed);
    std::vector<Sparkle_Draw> out;
    for (int i = 0; i < n; ++i) {
        const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand(), r5 = std::rand();
        const bool g = r2 % 100 > 49, h = r3 % 100 > 49;
        const float a = float(r4 % 40 + 10), b = float(r5 % 40 + 10);
        // first of four left, second right, each up or down by g; third up,
        // fourth down, each left or right by h
        const eng::Vec2 rule[4] = {{-a, g ? -b : b}, {a, g ? -b : b}, {h ? -a : a, b}, {h ? -a : a, -b}};
        out.push_back({float(r1 % 50) * 0.01f + 0.3f, rule[i % 4], g, h});
    }
    return out;
}

} // namespace

// Five sparkles from one point: each grows to 1 and turns half a round in
// 0.3 s, flies its offset over its own time, all three under an ease-out of
// rate 3, then fades in 0.2 s and hides. The fifth follows the first's rule.
TEST_F(Sparkles, ABurstTakesFiveDrawsASparkleAndFliesEachByItsRuleAndTime)
{
    const eng::Vec2 from(100, 200);
    std::set<int> slants_seen; // (sparkle rule, slant) pairs the seeds reached
    for (unsigned seed : {3u, 17u, 40u, 99u, 123u, 2024u}) {
        SCOPED_TRACE(seed);
        Load_Pools();
        const std::vector<Sparkle_Draw> draw = Draw_Burst(seed, 5);
        const int next = After(seed, 25);
        std::srand(seed);
        Twinkle.Make_Effect_Twinkle(from.x, from.y, 5);
        EXPECT_EQ(std::rand(), next) << "five draws a sparkle";
        EXPECT_EQ(Twinkle.m_Sparkle.Get_Index(), 5);
        for (int i = 0; i < 5; ++i) {
            eng::Sprite* s = Twinkle.m_Sparkle.Get(i);
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(s->getPosition(), from);
            EXPECT_EQ(s->getScale(), 0.0f);
            EXPECT_EQ(s->getOpacity(), 255);
            EXPECT_EQ(s->getColor(), eng::Color3B::WHITE);
            slants_seen.insert(i % 4 * 2 + (i % 4 < 2 ? draw[i].g_high : draw[i].h_high));
        }
        EXPECT_FALSE(Twinkle.m_Sparkle.Get(5)->isVisible());

        std::vector<int> hidden_at(5, 0);
        for (int step = 1; step <= 110; ++step) {
            Act(1);
            for (int i = 0; i < 5; ++i) {
                eng::Sprite* s = Twinkle.m_Sparkle.Get(i);
                const float eased = std::pow(float(step) * STEP / draw[i].time, 1.0f / 3.0f);
                if (step == 15) { // half of 0.3 s
                    EXPECT_NEAR(s->getScale(), std::pow(0.5f, 1.0f / 3.0f), 1e-3f) << i;
                    EXPECT_NEAR(s->getRotation(), 180.0f * std::pow(0.5f, 1.0f / 3.0f), 0.05f) << i;
                    EXPECT_NEAR(s->getPositionX(), from.x + draw[i].offset.x * eased, 0.05f) << i;
                    EXPECT_NEAR(s->getPositionY(), from.y + draw[i].offset.y * eased, 0.05f) << i;
                }
                if (step == Steps(draw[i].time) + 10) // half way through its fade
                    EXPECT_NEAR(s->getOpacity(), 127, 1) << i;
                if (!hidden_at[i] && !s->isVisible())
                    hidden_at[i] = step;
            }
        }
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            eng::Sprite* s = Twinkle.m_Sparkle.Get(i);
            EXPECT_EQ(hidden_at[i], Steps(draw[i].time + 0.2f));
            EXPECT_NEAR(s->getPositionX(), from.x + draw[i].offset.x, 1e-3f);
            EXPECT_NEAR(s->getPositionY(), from.y + draw[i].offset.y, 1e-3f);
            EXPECT_EQ(s->getScale(), 1.0f);
            EXPECT_EQ(s->getRotation(), 180.0f);
            EXPECT_EQ(s->getOpacity(), 0);
        }
        EXPECT_LT(draw[4].offset.x, 0.0f) << "the fifth goes left, as the first";
        Next_Case();
    }
    EXPECT_EQ(slants_seen.size(), 8u) << "the seeds reach both slants of every rule";
}

// A burst of no sparkle shows nothing, takes no slot and draws nothing.
TEST_F(Sparkles, ABurstOfZeroOrLessUsesNoSlotAndNoDraw)
{
    Load_Pools();
    for (int n : {0, -1, -64}) {
        SCOPED_TRACE(n);
        const int next = After(5, 0);
        std::srand(5);
        Twinkle.Make_Effect_Twinkle(100, 200, n);
        EXPECT_EQ(std::rand(), next);
        EXPECT_EQ(Twinkle.m_Sparkle.Get_Index(), 0);
        Twinkle.m_Sparkle.Scan([](int slot, eng::Sprite* s) { EXPECT_FALSE(s->isVisible()) << slot; });
    }
}

// A ring grows to its scale over its time (ease-out, rate 3), then turns from
// white to black over as long and hides; a time of 0 or less does all of it
// on the first step.
TEST_F(Sparkles, ARingGrowsThenTurnsBlackOverItsTimeAndATimeOfZeroEndsAtOnce)
{
    const struct
    {
        float scale, time;
    } cases[] = {{1.0f, 0.25f}, {3.0f, 0.25f}, {1.0f, 0.5f}, {2.0f, 0.0f}, {1.5f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " over " + std::to_string(c.time));
        Load_Pools();
        Circle.Make_Effect_Circle(300, 400, c.scale, c.time);
        eng::Sprite* s = Circle.m_Ring.Get(0);
        EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::ADDITIVE);
        EXPECT_EQ(s->getPosition(), eng::Vec2(300, 400));
        EXPECT_EQ(s->getScale(), 0.0f);
        EXPECT_TRUE(s->isVisible());
        if (c.time <= 0.0f) {
            Act(1);
            EXPECT_EQ(s->getScale(), c.scale);
            EXPECT_EQ(s->getColor(), eng::Color3B::BLACK);
            EXPECT_FALSE(s->isVisible());
            Next_Case();
            continue;
        }
        const int span = Steps(c.time);
        const float eased_half = std::pow(float(span / 2) / float(span), 1.0f / 3.0f);
        Act(span / 2);
        EXPECT_NEAR(s->getScale(), c.scale * eased_half, 1e-3f);
        EXPECT_EQ(s->getColor(), eng::Color3B::WHITE);
        Act(span - span / 2 - 1);
        EXPECT_LT(s->getScale(), c.scale);
        EXPECT_EQ(s->getColor(), eng::Color3B::WHITE);
        Act(1);
        EXPECT_EQ(s->getScale(), c.scale);
        Act(span / 2);
        EXPECT_NEAR(s->getColor().r, 255.0f * (1.0f - eased_half), 1.0f);
        EXPECT_EQ(s->getColor().g, s->getColor().r);
        EXPECT_TRUE(s->isVisible());
        Act(span - span / 2 - 1);
        EXPECT_TRUE(s->isVisible());
        Act(1);
        EXPECT_EQ(s->getColor(), eng::Color3B::BLACK);
        EXPECT_FALSE(s->isVisible());
        // a ring that starts again in a used slot is white and grows from 0
        Circle.Turn_Reset();
        Circle.Make_Effect_Circle(10, 20, c.scale, c.time);
        EXPECT_EQ(s->getColor(), eng::Color3B::WHITE);
        EXPECT_EQ(s->getScale(), 0.0f);
        EXPECT_TRUE(s->isVisible());
        Next_Case();
    }
}

// Match sparkles: three sparkles of the twinkle pool from the point, drawn
// as a burst of three, whatever the kind and the block.
TEST_F(Sparkles, AMatchThrowsThreeSparklesOfTheTwinklePoolWhateverItsKindAndBlock)
{
    Load_Pools();
    CBlock* block = Block(4, 4);
    const struct
    {
        uint8_t kind;
        CBlock* block;
    } cases[] = {{KIND_RED, block}, {KIND_PURPLE, block}, {KIND_RED, nullptr}, {0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Twinkle.Turn_Reset();
        const std::vector<Sparkle_Draw> draw = Draw_Burst(8, 3);
        const int next = After(8, 15);
        std::srand(8);
        Split.Make_Effect_Split(150, 250, c.kind, c.block);
        EXPECT_EQ(std::rand(), next);
        EXPECT_EQ(Twinkle.m_Sparkle.Get_Index(), 3);
        Act(Steps(1.0f));
        for (int i = 0; i < 3; ++i) {
            eng::Sprite* s = Twinkle.m_Sparkle.Get(i);
            EXPECT_FALSE(s->isVisible()) << i;
            EXPECT_NEAR(s->getPositionX(), 150 + draw[i].offset.x, 1e-3f) << i;
            EXPECT_NEAR(s->getPositionY(), 250 + draw[i].offset.y, 1e-3f) << i;
        }
        // its own end of turn leaves the sparkles' ring alone
        Split.Turn_Reset();
        EXPECT_EQ(Twinkle.m_Sparkle.Get_Index(), 3);
    }
}

// Each pool builds its first slots hidden, waiting at (240, 400), and every
// later slot alike on first use; the slot after the last is slot 0 again,
// even while it still shows, and a reset ring starts at 0.
TEST_F(Sparkles, TheSparkleAndRingPoolsBuildTheirSlotsAlikeAndWrapToTheOldest)
{
    Load_Pools();
    struct Pool
    {
        const char* name;
        const std::function<eng::Sprite*(int)> get;
        const std::function<int()> index;
        const std::function<void(float, float)> start;
        const std::function<void()> reset;
        int capacity, built;
        const char* picture;
        int z;
    };
    eng::Node* temp = Board->Get_Layer_Temp();
    const Pool pools[] = {
        {"sparkles", [&](int i) { return Twinkle.m_Sparkle.Get(i); }, [&] { return Twinkle.m_Sparkle.Get_Index(); },
         [&](float x, float y) { Twinkle.Make_Effect_Twinkle(x, y, 1); }, [&] { Twinkle.Turn_Reset(); },
         Effect_Twinkle::SPARKLES, Effect_Twinkle::BUILT_AT_START, "eff_twinkle.png", 999999},
        {"rings", [&](int i) { return Circle.m_Ring.Get(i); }, [&] { return Circle.m_Ring.Get_Index(); },
         [&](float x, float y) { Circle.Make_Effect_Circle(x, y, 1.0f, 5.0f); }, [&] { Circle.Turn_Reset(); },
         Effect_Circle::RINGS, Effect_Circle::BUILT_AT_START, "eff_circle.png", 100},
    };
    EXPECT_EQ(Effect_Twinkle::SPARKLES, 64);
    EXPECT_EQ(Effect_Twinkle::BUILT_AT_START, 32);
    EXPECT_EQ(Effect_Circle::RINGS, 82);
    EXPECT_EQ(Effect_Circle::BUILT_AT_START, 24);
    for (const Pool& p : pools) {
        SCOPED_TRACE(p.name);
        eng::SpriteFrame* picture = Frame_Of(p.picture);
        ASSERT_NE(picture, nullptr);
        for (int i = 0; i < p.built; ++i) {
            eng::Sprite* s = p.get(i);
            ASSERT_NE(s, nullptr) << i;
            EXPECT_FALSE(s->isVisible()) << i;
            EXPECT_EQ(s->getPosition(), eng::Vec2(240, 400)) << i;
        }
        EXPECT_EQ(p.get(p.built), nullptr);
        for (int i = 0; i < p.capacity; ++i)
            p.start(float(i), 10.0f);
        EXPECT_EQ(p.index(), 0);
        for (int i = 0; i < p.capacity; ++i) {
            eng::Sprite* s = p.get(i);
            ASSERT_NE(s, nullptr) << i;
            EXPECT_TRUE(s->isFrameDisplayed(picture)) << i;
            EXPECT_EQ(s->getParent(), temp) << i;
            EXPECT_EQ(s->getLocalZOrder(), p.z) << i;
            EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::ADDITIVE) << i;
        }
        Act(5);
        eng::Sprite* first = p.get(0);
        ASSERT_TRUE(first->isVisible());
        p.start(500, 600);
        EXPECT_EQ(first->getPosition(), eng::Vec2(500, 600));
        EXPECT_EQ(first->getScale(), 0.0f);
        EXPECT_EQ(p.index(), 1);
        p.reset();
        EXPECT_EQ(p.index(), 0);
        p.start(510, 610);
        EXPECT_EQ(first->getPosition(), eng::Vec2(510, 610));
    }
}

// Pools the loading never reached show nothing, take no slot and draw nothing.
TEST_F(Sparkles, PoolsNeverInitialisedDoNothing)
{
    Load_Pools();
    Effect_Twinkle_Peek twinkle;
    Effect_Circle_Peek circle;
    Effect_Split split;
    Effect_Part_Peek part;
    const size_t temp_children = Board->Get_Layer_Temp()->getChildren().size();
    const size_t effect_children = Board->Get_Layer_Effect()->getChildren().size();
    const int next = After(2, 0);
    std::srand(2);
    twinkle.Make_Effect_Twinkle(1, 2, 5);
    circle.Make_Effect_Circle(1, 2, 1.0f, 0.25f);
    split.Make_Effect_Split(1, 2, KIND_RED, Block(1, 1));
    part.Make_Effect_Part(KIND_STONE, 1, 2, 3);
    twinkle.Turn_Reset();
    circle.Turn_Reset();
    split.Turn_Reset();
    part.Turn_Reset();
    EXPECT_EQ(std::rand(), next);
    EXPECT_EQ(twinkle.m_Sparkle.Get(0), nullptr);
    EXPECT_EQ(circle.m_Ring.Get(0), nullptr);
    EXPECT_EQ(part.m_Piece.Get(0), nullptr);
    EXPECT_EQ(Board->Get_Layer_Temp()->getChildren().size(), temp_children);
    EXPECT_EQ(Board->Get_Layer_Effect()->getChildren().size(), effect_children);
    // a pool given no layer stays as if never initialised
    twinkle.Init_Effect_Twinkle(nullptr, &eng::SpriteFrameCache::getInstance());
    part.Init_Effect_Part(nullptr, &eng::SpriteFrameCache::getInstance());
    twinkle.Make_Effect_Twinkle(1, 2, 5);
    part.Make_Effect_Part(KIND_STONE, 1, 2, 3);
    EXPECT_EQ(twinkle.m_Sparkle.Get(0), nullptr);
    EXPECT_EQ(part.m_Piece.Get(0), nullptr);
}
