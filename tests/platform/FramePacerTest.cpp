#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

const double I = 1.0 / 60.0;

// A counter that moves only when a frame works or the pacer sleeps; sleeps
// oversleep by a fixed amount, as a real one does now and then.
struct FakeTime
{
    double now = 1000.0;
    double oversleep = 0.0;
    std::vector<double> sleeps;

    FramePacer pacer()
    {
        return FramePacer(
            I, [this] { return now; },
            [this](double s) {
                sleeps.push_back(s);
                now += s + oversleep;
            });
    }
};

// Runs one frame that works for the given seconds; returns when it started and its step.
struct Frame
{
    double start;
    double step;
};

Frame runFrame(FakeTime& t, FramePacer& p, double work)
{
    Frame f{t.now, p.beginFrame()};
    t.now += work;
    p.endFrame();
    return f;
}

} // namespace

TEST(FramePacerTest, FramesStayOnTheGridWhateverTheWaitsOversleep)
{
    FakeTime t;
    t.oversleep = 0.0004;
    FramePacer p = t.pacer();
    double t0 = t.now;
    std::vector<Frame> frames;
    for (int k = 0; k <= 600; ++k)
        frames.push_back(runFrame(t, p, 0.005));
    for (int k = 0; k <= 600; ++k) {
        // never drifting: frame k starts k intervals after the first, late by one oversleep at most
        ASSERT_GE(frames[k].start, t0 + k * I - 1e-9) << k;
        ASSERT_LE(frames[k].start, t0 + k * I + t.oversleep + 1e-9) << k;
        ASSERT_NEAR(frames[k].step, I, t.oversleep + 1e-9) << k;
    }
    EXPECT_NEAR(frames[60].start - frames[0].start, 1.0, I);
    EXPECT_EQ(p.getResyncs(), 0u);
}

TEST(FramePacerTest, LateFramesCatchUpTheirSlotButAStallOrAJumpMovesTheGrid)
{
    struct Case
    {
        const char* what;
        double work;      // seconds frame 10 takes on the counter
        double waitAfter; // the wait after frame 10
        unsigned resyncs; // grid moves
        bool sameGrid;    // later frames keep the first frame's grid
        double stepAfter; // step of frame 11
    } cases[] = {
        {"a frame 8 ms late", I + 0.008, 0.0, 0, true, I + 0.008},
        {"a frame two intervals late", 3 * I, 0.0, 1, false, 3 * I},
        {"a counter jumped 10 s forward", 10.0, 0.0, 1, false, I},
        {"a counter set 5 s back", -5.0, I, 1, false, I},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTime t;
        FramePacer p = t.pacer();
        double t0 = t.now;
        std::vector<Frame> frames;
        for (int k = 0; k < 10; ++k)
            frames.push_back(runFrame(t, p, 0.004));
        frames.push_back(runFrame(t, p, c.work));
        for (int k = 11; k < 200; ++k)
            frames.push_back(runFrame(t, p, 0.004));
        EXPECT_EQ(p.getResyncs(), c.resyncs);
        EXPECT_NEAR(frames[11].start - (frames[10].start + c.work), c.waitAfter, 1e-9);
        EXPECT_NEAR(frames[11].step, c.stepAfter, 1e-9);
        for (int k = 12; k < 200; ++k) {
            if (c.sameGrid)
                ASSERT_NEAR(frames[k].start, t0 + k * I, 1e-9) << k;
            else // no catch-up frames: each frame an interval after the one before
                ASSERT_NEAR(frames[k].start - frames[k - 1].start, I, 1e-9) << k;
        }
        for (double s : t.sleeps)
            ASSERT_LE(s, I + 1e-9); // never a wait longer than a frame
    }
}

TEST(FramePacerTest, VsyncThatWaitsIsLeftAloneAndOneThatDoesNotFallsBackToTheWait)
{
    FakeTime t;
    FramePacer p = t.pacer();
    p.setVsync(true);
    // swaps that wait for the display: the pacer never sleeps
    for (int k = 0; k < 120; ++k)
        runFrame(t, p, I);
    EXPECT_TRUE(p.isVsync());
    EXPECT_TRUE(t.sleeps.empty());

    // a driver that says yes but swaps at once: a few frames later the pacer waits itself
    int quick = 0;
    while (p.isVsync() && quick < 100) {
        runFrame(t, p, 0.002);
        ++quick;
    }
    EXPECT_FALSE(p.isVsync());
    EXPECT_LE(quick, 10);
    std::vector<Frame> frames;
    for (int k = 0; k < 61; ++k)
        frames.push_back(runFrame(t, p, 0.002));
    EXPECT_NEAR(frames[60].start - frames[0].start, 1.0, 1e-9);
}

// A frame that changed nothing presents nothing, so no swap waits for it.
TEST(FramePacerTest, UnpresentedFramesUnderVsyncWaitAnIntervalAndDoNotCountAsQuickSwaps)
{
    FakeTime t;
    FramePacer p = t.pacer();
    p.setVsync(true);
    runFrame(t, p, I); // a swap that waited
    std::vector<double> starts;
    for (int k = 0; k < 60; ++k) {
        starts.push_back(t.now);
        p.beginFrame();
        t.now += 0.001;
        p.endFrame(false);
    }
    EXPECT_TRUE(p.isVsync());
    ASSERT_EQ(t.sleeps.size(), 60u);
    for (size_t k = 1; k < starts.size(); ++k)
        ASSERT_NEAR(starts[k] - starts[k - 1], I, 1e-9) << k;
    // and swaps that wait again are left alone
    t.sleeps.clear();
    for (int k = 0; k < 30; ++k)
        runFrame(t, p, I);
    EXPECT_TRUE(p.isVsync());
    EXPECT_TRUE(t.sleeps.empty());
}
