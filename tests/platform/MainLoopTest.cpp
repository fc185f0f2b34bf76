#include "platform/app/MainLoop.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

class CountingApp : public Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        ++launched;
        Director::getInstance()->runWithScene(Scene::create());
        return launchResult;
    }
    int launched = 0;
    bool launchResult = true;
};

} // namespace

TEST(MainLoopTest, HeadlessRunsFixedStepsOnTheVirtualClock)
{
    CountingApp app;
    MainLoop loop;
    MainLoop::Options o;
    o.headless = true;
    o.maxFrames = 30;
    double start = 0;
    std::vector<unsigned> seen;
    loop.setFrameDriver([&](unsigned done) {
        if (done == 0)
            start = Clock::instance().nowSeconds();
        seen.push_back(done);
        return true;
    });
    double end = 0;
    loop.setBeforeClose([&] {
        end = Clock::instance().nowSeconds();
        EXPECT_NE(Director::getInstance()->getRunningScene(), nullptr);
        return 0;
    });
    EXPECT_EQ(loop.run(app, o), 0);
    EXPECT_EQ(app.launched, 1);
    EXPECT_TRUE(Clock::instance().isVirtual());
    EXPECT_NEAR(end - start, 30.0 / 60.0, 1e-5);
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.back(), 29u);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr); // torn down
    Clock::instance().setVirtual(false);
}

TEST(MainLoopTest, DriverStopsTheRunAndEndStopsItToo)
{
    CountingApp app;
    MainLoop loop;
    MainLoop::Options o;
    o.headless = true;
    unsigned frames = 0;
    loop.setFrameDriver([&](unsigned done) {
        frames = done;
        if (done == 5)
            Director::getInstance()->end();
        return done < 100;
    });
    EXPECT_EQ(loop.run(app, o), 0);
    EXPECT_EQ(frames, 5u); // end() takes effect at the end of that frame
    Director::getInstance()->reset();

    CountingApp failing;
    failing.launchResult = false;
    MainLoop loop2;
    EXPECT_NE(loop2.run(failing, o), 0);
    Clock::instance().setVirtual(false);
}

TEST(ClockTest, VirtualTimeIsSettableAndLocalTimeUsesTheZone)
{
    Clock& c = Clock::instance();
    c.setVirtual(true);
    c.setNow(86400.0 * 365 + 3600.5); // 1971-01-01 01:00:00.5 UTC
    long sec = 0, usec = 0;
    c.timeOfDay(sec, usec);
    EXPECT_EQ(sec, 86400L * 365 + 3600);
    EXPECT_EQ(usec, 500000);
    EXPECT_EQ(c.nowMillis(), (86400LL * 365 + 3600) * 1000 + 500);
    c.advance(0.25);
    EXPECT_EQ(c.nowMillis(), (86400LL * 365 + 3600) * 1000 + 750);

    struct Case
    {
        long offset;
        int year, mon, mday, hour, wday;
    };
    const Case cases[] = {
        {0, 71, 0, 1, 1, 5},            // a Friday
        {9 * 3600, 71, 0, 1, 10, 5},    // +09:00
        {-2 * 3600, 70, 11, 31, 23, 4}, // -02:00 falls back a day and a year
    };
    for (const Case& k : cases) {
        c.setTimeZoneOffsetSeconds(k.offset);
        std::tm t = c.localTime(c.wallTime());
        EXPECT_EQ(t.tm_year, k.year) << k.offset;
        EXPECT_EQ(t.tm_mon, k.mon) << k.offset;
        EXPECT_EQ(t.tm_mday, k.mday) << k.offset;
        EXPECT_EQ(t.tm_hour, k.hour) << k.offset;
        EXPECT_EQ(t.tm_wday, k.wday) << k.offset;
    }
    c.setTimeZoneOffsetSeconds(0);
    c.setVirtual(false);
    // The real clock moves on its own and is not set back by setNow.
    EXPECT_GT(c.nowSeconds(), 1.6e9);
}

TEST(RandomTest, SeededRangesAreInclusiveAndRepeat)
{
    RandomEngine& r = RandomEngine::instance();
    r.seed(42);
    std::vector<int> first;
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.randomInt(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        sawMin |= v == -3;
        sawMax |= v == 3;
        if (i < 20)
            first.push_back(v);
    }
    EXPECT_TRUE(sawMin && sawMax);
    r.seed(42);
    for (int v : first)
        EXPECT_EQ(r.randomInt(-3, 3), v);
    EXPECT_EQ(r.randomInt(7, 7), 7);
    int w = r.randomInt(5, 1); // reversed bounds still give a value between them
    EXPECT_TRUE(w >= 1 && w <= 5);
    int big = r.randomInt(INT32_MIN, INT32_MAX); // the full range does not overflow
    (void)big;
}
