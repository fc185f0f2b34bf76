#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/Effect_Ring.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Types.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"

namespace {

// A pool shaped like the stage's: sprites on a parent layer at one z,
// additive and hidden, the first few built at start.
template <int N>
class Test_Pool : public eng::Layer
{
public:
    static constexpr int Z = 100;

    void Init_Test_Pool(eng::Node* parent, int prebuilt)
    {
        m_Ring.Init(prebuilt, [parent](int) {
            eng::Sprite* s = eng::Sprite::create();
            s->setBlendFunc(eng::BlendFunc::ADDITIVE);
            s->setVisible(false);
            parent->addChild(s, Z);
            return s;
        });
    }
    // A start operation: takes the next slot and shows its node.
    int Make()
    {
        int i = m_Ring.Take();
        if (i >= 0)
            m_Ring.Get(i)->setVisible(true);
        return i;
    }
    Effect_Ring<eng::Sprite, N>& Ring() { return m_Ring; }

private:
    Effect_Ring<eng::Sprite, N> m_Ring;
};

// What a built slot looks like before its start operation shows it.
std::string Look(eng::Sprite* s)
{
    if (!s)
        return "never built";
    return std::string(s->getParent() ? "parent " : "no parent ") + std::to_string(s->getLocalZOrder()) +
           (s->getBlendFunc() == eng::BlendFunc::ADDITIVE ? " additive" : " plain") +
           (s->isVisible() ? " shown" : " hidden");
}

template <int N>
void Check_Ring(int prebuilt)
{
    SCOPED_TRACE("capacity " + std::to_string(N) + ", " + std::to_string(prebuilt) + " built at start");
    eng::Layer* parent = eng::Layer::create();
    parent->retain();
    Test_Pool<N> pool;

    // never initialised: nothing is taken, nothing is built
    EXPECT_EQ(pool.Make(), -1);
    EXPECT_FALSE(pool.Ring().Is_Init());

    pool.Init_Test_Pool(parent, prebuilt);
    EXPECT_EQ(parent->getChildrenCount(), static_cast<size_t>(prebuilt));
    const std::string built = Look(pool.Ring().Get(0));
    EXPECT_EQ(built, "parent 100 additive hidden");
    EXPECT_EQ(Look(pool.Ring().Get(prebuilt)), "never built");

    // a scan stops at the first slot never built
    int scanned = 0;
    pool.Ring().Scan([&](int i, eng::Sprite*) { EXPECT_EQ(i, scanned++); });
    EXPECT_EQ(scanned, prebuilt);

    // the first slot beyond the pre-built ones is built on first use, like them
    for (int i = 0; i < prebuilt; ++i)
        ASSERT_EQ(pool.Make(), i);
    EXPECT_EQ(pool.Ring().Get_Index(), prebuilt);
    EXPECT_EQ(pool.Ring().Take(), prebuilt);
    EXPECT_EQ(Look(pool.Ring().Get(prebuilt)), built);
    EXPECT_EQ(pool.Ring().Get(prebuilt)->getParent(), parent);
    EXPECT_EQ(Look(pool.Ring().Get(prebuilt + 1)), "never built");
    scanned = 0;
    pool.Ring().Scan([&](int, eng::Sprite*) { ++scanned; });
    EXPECT_EQ(scanned, prebuilt + 1);

    // after a turn reset the next effect takes slot 0 again, shown or not
    pool.Ring().Turn_Reset();
    EXPECT_TRUE(pool.Ring().Get(0)->isVisible());
    EXPECT_EQ(pool.Make(), 0);
    EXPECT_EQ(parent->getChildrenCount(), static_cast<size_t>(prebuilt + 1));

    // all the way round: the last index wraps to 0 and the oldest slot is reused
    std::vector<int> order;
    for (int i = 0; i < N + 1; ++i)
        order.push_back(pool.Make());
    EXPECT_EQ(order.front(), 1);
    EXPECT_EQ(order[N - 2], N - 1);
    EXPECT_EQ(order[N - 1], 0);
    EXPECT_EQ(order[N], 1);
    EXPECT_EQ(parent->getChildrenCount(), static_cast<size_t>(N));
    scanned = 0;
    pool.Ring().Scan([&](int, eng::Sprite*) { ++scanned; });
    EXPECT_EQ(scanned, N);
    EXPECT_EQ(pool.Ring().Get(N), nullptr);
    EXPECT_EQ(pool.Ring().Get(-1), nullptr);

    parent->release();
    eng::AutoreleasePool::instance().drain();
}

} // namespace

// The pool capacities of the stage: butterflies 81, collect flights and rings
// 82, and the sizes the other pools share.
TEST(EffectRing, TakesSlotsInRingOrderAndBuildsLateOnesLikeTheFirst)
{
    struct Row
    {
        void (*check)(int);
        int prebuilt;
    } rows[] = {
        {&Check_Ring<8>, 2},  {&Check_Ring<12>, 3},  {&Check_Ring<32>, 1},
        {&Check_Ring<64>, 8}, {&Check_Ring<81>, 24}, {&Check_Ring<82>, 16},
    };
    for (const Row& r : rows)
        r.check(r.prebuilt);
}

TEST(EffectRing, ASlotThatCannotBeBuiltIsNotTakenAndLeavesNoGap)
{
    eng::Layer* parent = eng::Layer::create();
    parent->retain();
    bool can_build = true;
    Effect_Ring<eng::Sprite, 8> ring;
    ring.Init(2, [&](int) -> eng::Sprite* {
        if (!can_build)
            return nullptr; // a skeleton or picture file that is not there
        eng::Sprite* s = eng::Sprite::create();
        parent->addChild(s);
        return s;
    });
    EXPECT_EQ(ring.Take(), 0);
    EXPECT_EQ(ring.Take(), 1);
    can_build = false;
    EXPECT_EQ(ring.Take(), -1);
    EXPECT_EQ(ring.Take_Node(), nullptr);
    EXPECT_EQ(ring.Get_Index(), 2);
    // built ones are still reused after a reset
    ring.Turn_Reset();
    EXPECT_EQ(ring.Take(), 0);
    can_build = true;
    ring.Take();
    EXPECT_NE(ring.Take_Node(), nullptr);
    int scanned = 0;
    ring.Scan([&](int, eng::Sprite*) { ++scanned; });
    EXPECT_EQ(scanned, 3);
    parent->release();
    eng::AutoreleasePool::instance().drain();
}
