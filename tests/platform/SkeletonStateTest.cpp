// Tracks, queues and listeners of the skeleton animation state, driven by
// hand with fixed time steps.
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/SkeletonFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using namespace eng::skel;

namespace {

// Each test gets freshly parsed data, a new state over it and a log the listeners fill with lines
// such as "start walk", so both the number and the order of events can be checked.
class SkeletonState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The atlas has to be parsed first, as the JSON reader takes it over by move. A fatal
        // failure in SetUp makes gtest skip the test body, so no test goes on with null data.
        std::string error;
        auto atlas = Atlas::parse(skeleton_fixture::atlas(), "", error);
        ASSERT_TRUE(atlas) << error;
        data = SkeletonJson::read(skeleton_fixture::json(), std::move(atlas), 1.f, error);
        ASSERT_TRUE(data) << error;
        state = std::make_unique<AnimationState>(data);
        // A test that sets a listener of its own replaces the one here, and must push the log line
        // itself if it wants to count it.
        state->setStartListener([this](TrackEntry* e) { log.push_back("start " + e->getAnimationName()); });
        state->setEndListener([this](TrackEntry* e) { log.push_back("end " + e->getAnimationName()); });
        state->setCompleteListener([this](TrackEntry* e) { log.push_back("complete " + e->getAnimationName()); });
    }

    // Steps of 0.1 s, like frames.
    void run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            state->update(0.1f);
    }

    // Whole lines are compared, and each match adds 1 through the bool.
    int count(const std::string& line) const
    {
        int n = 0;
        for (const std::string& l : log)
            n += l == line;
        return n;
    }

    // One data object serves both the state and the Skeleton that some tests pose with it.
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> log;
};

} // namespace

// The start event is logged before setAnimation returns, and the returned pointer is the very
// entry that getCurrent gives. A track never used answers null.
TEST_F(SkeletonState, EntryReportsNameTimeDurationAndLoop)
{
    TrackEntry* e = state->setAnimation(0, "walk", true);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getAnimationName(), "walk");
    EXPECT_FLOAT_EQ(e->getDuration(), 1.5f);
    EXPECT_TRUE(e->getLoop());
    EXPECT_FLOAT_EQ(e->getTrackTime(), 0.f);
    EXPECT_EQ(state->getCurrent(0), e);
    EXPECT_EQ(log, std::vector<std::string>{"start walk"});
    state->update(0.25f);
    EXPECT_FLOAT_EQ(e->getTrackTime(), 0.25f);
    EXPECT_FALSE(e->isComplete());
    EXPECT_FALSE(state->getCurrent(1));
}

// The checks stand at 0.9, 1.1, 2.1 and 3.1 s, a step away from each loop end, so the rounding of
// summed 0.1f steps cannot move a completion past a check. A looping entry completes again and
// again but does not end.
TEST_F(SkeletonState, LoopingEntryCompletesAtEveryLoop)
{
    state->setAnimation(0, "bend", true); // 1 s long
    run(9);
    EXPECT_EQ(count("complete bend"), 0);
    run(2);
    EXPECT_EQ(count("complete bend"), 1);
    run(10);
    EXPECT_EQ(count("complete bend"), 2);
    run(10);
    EXPECT_EQ(count("complete bend"), 3);
    EXPECT_EQ(count("end bend"), 0);
    EXPECT_TRUE(state->getCurrent(0));
}

// Ten steps bring the 1 s animation to its end and complete it; the eleventh ends the entry and
// empties the track. Completion and end are thus one update apart when nothing is queued.
TEST_F(SkeletonState, OneShotCompletesThenEndsAndKeepsItsPose)
{
    Skeleton sk(data);
    TrackEntry* e = state->setAnimation(0, "bend", false);
    run(10);
    state->apply(sk);
    // complete and still current for one update, so polling code sees it
    EXPECT_EQ(count("complete bend"), 1);
    ASSERT_EQ(state->getCurrent(0), e);
    EXPECT_TRUE(e->isComplete());
    run(1);
    EXPECT_EQ(count("end bend"), 1);
    EXPECT_FALSE(state->getCurrent(0));
    // nothing plays now: the pose stays where the animation left it
    state->apply(sk);
    // The body's setup rotation is 90 and the last key of "bend" turns it by -90, which gives 0.
    // Falling back to the setup pose would show 90.
    EXPECT_FLOAT_EQ(sk.findBone("body")->rotation, 0.f);
    run(5);
    EXPECT_EQ(count("complete bend"), 1);
}

// A delay of 0 means "when the entry before ends", and the entry reports it worked out: 1 s, the
// length of "bend". After 9 steps "bend" still plays; after 11, at 1.1 s, "walk" has taken over
// and is 0.1 s in.
TEST_F(SkeletonState, QueuedAnimationStartsWhenTheFirstEnds)
{
    state->setAnimation(0, "bend", false);
    TrackEntry* next = state->addAnimation(0, "walk", true, 0.f);
    ASSERT_TRUE(next);
    EXPECT_FLOAT_EQ(next->getDelay(), 1.f);
    run(9);
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "bend");
    run(2);
    ASSERT_TRUE(state->getCurrent(0));
    EXPECT_EQ(state->getCurrent(0), next);
    EXPECT_NEAR(next->getTrackTime(), 0.1f, 1e-4); // the time past the end carries over
    // The old entry completes and ends before the new one starts, and a listener may count on that
    // order.
    EXPECT_EQ(log, (std::vector<std::string>{"start bend", "complete bend", "end bend", "start walk"}));
}

TEST_F(SkeletonState, QueueDelaysAndEmptyTracks)
{
    // positive delay: counted from the start of the entry before
    state->setAnimation(0, "walk", true);
    // The looping "walk" gives way at 0.3 s, long before its own 1.5 s are up: at 0.2 s it is
    // still current, at 0.4 s no longer.
    TrackEntry* e = state->addAnimation(0, "bend", false, 0.3f);
    run(2);
    EXPECT_NE(state->getCurrent(0), e);
    run(2);
    EXPECT_EQ(state->getCurrent(0), e);

    // negative delay: that much before the last entry's end
    state->setAnimation(1, "walk", false);
    TrackEntry* f = state->addAnimation(1, "bend", false, -0.5f);
    // "walk" lasts 1.5 s, so a delay of -0.5 becomes 1.5 - 0.5 = 1 s from its start.
    EXPECT_FLOAT_EQ(f->getDelay(), 1.f);

    // an empty track starts the entry at once, after a positive delay
    TrackEntry* g = state->addAnimation(2, "bend", false, 0.5f);
    // The entry is current right away, but its time stands at 0 until the delay has run out: still
    // 0 after 0.3 s, above 0 after 0.6 s.
    EXPECT_EQ(state->getCurrent(2), g);
    run(3);
    EXPECT_FLOAT_EQ(g->getTrackTime(), 0.f);
    run(3);
    EXPECT_GT(g->getTrackTime(), 0.f);
}

// The listener calls setAnimation from inside update. That ends "bend" in the same step as its
// completion, not one update later as for a one-shot left alone, and the entry set there must
// survive the rest of that update.
TEST_F(SkeletonState, CompletionListenerMayStartAnotherAnimation)
{
    TrackEntry* started = nullptr;
    state->setCompleteListener([&](TrackEntry* e) {
        log.push_back("complete " + e->getAnimationName());
        if (e->getAnimationName() == "bend")
            started = state->setAnimation(0, "walk", true);
    });
    state->setAnimation(0, "bend", false);
    run(10);
    ASSERT_TRUE(started);
    EXPECT_EQ(state->getCurrent(0), started);
    EXPECT_EQ(log, (std::vector<std::string>{"start bend", "complete bend", "end bend", "start walk"}));
    // Fifteen steps take "walk" to the end of its first loop at 1.5 s.
    run(15);
    EXPECT_EQ(count("complete walk"), 1);
    EXPECT_EQ(state->getCurrent(0), started);
}

// The tracks are emptied while update is still working on one of them. "walk" goes too, though its
// 1.5 s are not up, and each entry must get exactly one end event.
TEST_F(SkeletonState, ListenerMayClearTheTrackThatCalledIt)
{
    state->setCompleteListener([&](TrackEntry* e) {
        log.push_back("complete " + e->getAnimationName());
        state->clearTracks();
    });
    state->setAnimation(0, "bend", true);
    state->setAnimation(1, "walk", true);
    run(11);
    EXPECT_FALSE(state->getCurrent(0));
    EXPECT_FALSE(state->getCurrent(1));
    EXPECT_EQ(count("end bend"), 1);
    EXPECT_EQ(count("end walk"), 1);
}

// Setting an animation also throws away the track's queue. The queued "grow" gets neither a start
// nor an end event, so the single pair counted at the bottom belongs to the one on track 3. Tracks
// may be used with gaps between them.
TEST_F(SkeletonState, ReplacingAndClearingEndEntries)
{
    state->setAnimation(0, "bend", true);
    state->addAnimation(0, "grow", false, 0.f); // queued, never starts
    state->setAnimation(0, "walk", true);
    EXPECT_EQ(log, (std::vector<std::string>{"start bend", "end bend", "start walk"}));
    state->setAnimation(3, "grow", true);
    state->clearTrack(0);
    EXPECT_FALSE(state->getCurrent(0));
    EXPECT_TRUE(state->getCurrent(3));
    state->clearTracks();
    EXPECT_FALSE(state->getCurrent(3));
    EXPECT_EQ(count("end walk"), 1);
    EXPECT_EQ(count("end grow"), 1);
    EXPECT_EQ(count("start grow"), 1);
}

TEST_F(SkeletonState, EntryHandedOutStaysGoodWhenAListenerReplacesIt)
{
    // the end of "bend" restarts the track, so "grow" ends before the call returns
    state->setEndListener([&](TrackEntry* e) {
        log.push_back("end " + e->getAnimationName());
        // Ending "grow" calls this listener again from within the first call; the name check keeps
        // the restart to one.
        if (e->getAnimationName() == "bend")
            state->setAnimation(0, "walk", true);
    });
    state->setAnimation(0, "bend", true);
    // The pointer is read after its entry has left the track, so the state must keep an ended
    // entry alive beyond the call that ended it.
    TrackEntry* grow = state->setAnimation(0, "grow", false);
    ASSERT_TRUE(grow);
    EXPECT_EQ(grow->getAnimationName(), "grow");
    EXPECT_FLOAT_EQ(grow->getDuration(), 0.25f);
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "walk");
    EXPECT_EQ(count("end grow"), 1);
    run(2);
}

// An unknown name does more than return null: the entry playing on that track is removed as well,
// as the lost "walk" shows. Track indexes of -1 and kMaxTracks are refused, and updating with
// empty tracks must work.
TEST_F(SkeletonState, UnknownNamesLeaveTheTrackEmpty)
{
    EXPECT_FALSE(state->setAnimation(0, "fly", true));
    EXPECT_FALSE(state->getCurrent(0));
    state->setAnimation(0, "walk", true);
    EXPECT_FALSE(state->setAnimation(0, "fly", true));
    EXPECT_FALSE(state->getCurrent(0));
    EXPECT_FALSE(state->addAnimation(1, "fly", true, 0.f));
    EXPECT_FALSE(state->getCurrent(1));
    EXPECT_FALSE(state->setAnimation(-1, "walk", true));
    EXPECT_FALSE(state->setAnimation(AnimationState::kMaxTracks, "walk", true));
    run(3);
}

TEST_F(SkeletonState, AttachmentTimelineSwitchesWhilePlaying)
{
    Skeleton sk(data);
    state->setAnimation(0, "switch", false);
    // the node updates and poses every frame
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            state->update(0.1f);
            state->apply(sk);
        }
    };
    // "-" stands for a slot that shows nothing, which the last key's null name brings about.
    auto shown = [&]() {
        const Slot& arm = *sk.findSlot("arm");
        return arm.attachment ? arm.attachment->name : std::string("-");
    };
    state->apply(sk);
    EXPECT_EQ(shown(), "arm_a");
    // Six steps pass the key at 0.5 s, and five more pass the one at 1 s.
    frames(6);
    EXPECT_EQ(shown(), "arm_b");
    frames(5);
    EXPECT_EQ(shown(), "-");
    // after the end the slot stays as the last key left it, until set by call
    frames(3);
    EXPECT_EQ(shown(), "-");
    // The track is empty by now, so the next apply has nothing to overwrite this with.
    EXPECT_TRUE(sk.setAttachment("arm", "arm_a"));
    frames(1);
    EXPECT_EQ(shown(), "arm_a");
}
