/*
 * Steps the engine's actions by hand at a fixed frame time and checks where they leave a node, on
 * which frame they end and how often their call-backs run. The tests start actions on a node below
 * an entered root and then advance the director's action manager directly, without a main loop, so
 * that frame counts can be exact. That manager is shared between tests, so the fixture empties it
 * before the tree is released. The later tests cover stopping, removing and moving actions while
 * they run, where the lifetime of nodes and actions matters.
 */
#include "platform/action/ActionEase.h"
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/action/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Not exact in binary, so sums of it drift slightly. The tests that demand an exact end frame
// depend on the actions coping with that.
const float kFrame = 1.0f / 60.0f;

class ActionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = Node::create();
        // A created node belongs to the autorelease pool. Without this the drains inside some
        // tests would free the root and everything below it.
        root->retain();
        // No scene runs here, so the root is entered by hand; the node added next joins a tree
        // that is already active.
        root->onEnter();
        node = Node::create();
        root->addChild(node);
    }

    void TearDown() override
    {
        // Comes first because running actions hold their nodes. Left in the shared manager, they
        // would also be stepped in the next test.
        manager()->removeAllActions();
        root->onExit();
        root->release();
        // Last, once the tree has let go, so that objects still waiting in the pool do not reach
        // the next test.
        AutoreleasePool::instance().drain();
    }

    static ActionManager* manager() { return Director::getInstance()->getActionManager(); }

    // Steps the actions until the node has none left; returns the frame that
    // ended the last one, or -1 when they still run after the limit.
    static int runUntilIdle(Node* n, int limit = 10000)
    {
        // Counts from 1, so the result is the number of updates made; an instant action gives 1.
        // The limit keeps an endless action from hanging the test.
        for (int frame = 1; frame <= limit; ++frame) {
            manager()->update(kFrame);
            // Looks at this one node only, although each update steps the actions of the others as
            // well.
            if (n->getNumberOfRunningActions() == 0)
                return frame;
        }
        return -1;
    }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            manager()->update(kFrame);
    }

    Node* root = nullptr;
    Node* node = nullptr;
};

// Each action leaves the node exactly where it says, even from starting
// values that do not add up evenly in float.
TEST_F(ActionTest, EveryActionEndsOnItsExactTarget)
{
    struct Case
    {
        std::string name;
        // A factory rather than a finished action, so each action is made just before it runs and
        // does not wait in the table.
        std::function<FiniteTimeAction*()> make;
        std::function<void(Node*)> check;
    };
    // Neither value is exact in float. The expected sums are formed from the same floats, so the
    // relative moves can still be compared with equality.
    const Vec2 start(0.1f, 0.7f);
    const std::vector<Case> cases = {
        {"MoveTo", [] { return MoveTo::create(1.0f, Vec2(0.3f, 1.9f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 1.9f)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(10.0f, -20.0f)); },
         [&](Node* n) { EXPECT_EQ(n->getPosition(), start + Vec2(10.0f, -20.0f)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.3f, 0.7f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.7f);
             EXPECT_EQ(n->getScaleY(), 0.7f);
         }},
        {"ScaleToXY", [] { return ScaleTo::create(0.3f, 1.3f, 0.1f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.3f);
             EXPECT_EQ(n->getScaleY(), 0.1f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.3f, 2.0f, 3.0f); },
         [](Node* n) {
             // Scaling by a factor starts from the node's 0.9, not from 1, so 2 gives 1.8 and 3
             // gives 2.7.
             EXPECT_EQ(n->getScaleX(), 2.0f * 0.9f);
             EXPECT_EQ(n->getScaleY(), 3.0f * 0.9f);
         }},
        {"RotateTo", [] { return RotateTo::create(0.2f, 90.0f); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 90.0f); }},
        {"RotateBy", [] { return RotateBy::create(0.2f, -1410.0f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 15.0f - 1410.0f); }},
        {"FadeIn", [] { return FadeIn::create(0.2f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.2f, 150); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 150); }},
        {"TintTo", [] { return TintTo::create(0.7f, 128, 128, 128); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(128, 128, 128)); }},
        {"TintByClamps", [] { return TintBy::create(0.5f, 100, -100, 0); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 0, 40)); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, Vec2(0.3f, 1.9f), 200.0f, 1); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 1.9f)); }},
        {"JumpBy", [] { return JumpBy::create(1.7f, Vec2(150.0f, -1280.0f), 600.0f, 1); },
         [&](Node* n) { EXPECT_EQ(n->getPosition(), start + Vec2(150.0f, -1280.0f)); }},
        {"BezierTo",
         [] {
             // The first point is the end of the curve, as the check shows; the other two only
             // bend the path.
             return BezierTo::create(0.4f, ccBezierConfig{Vec2(0.3f, 1.9f), Vec2(50, 80), Vec2(-20, 10)});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 1.9f)); }},
        {"BezierBy",
         [] {
             return BezierBy::create(0.4f, ccBezierConfig{Vec2(8, 4), Vec2(50, 80), Vec2(-20, 10)});
         },
         [&](Node* n) {
             // The relative curve gets a small tolerance, unlike the absolute one above, which
             // must hit its end exactly.
             EXPECT_NEAR(n->getPosition().x, start.x + 8, 1e-5);
             EXPECT_NEAR(n->getPosition().y, start.y + 4, 1e-5);
         }},
        {"Place", [] { return Place::create(Vec2(3, 4)); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3, 4)); }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 3); },
         [&](Node* n) { EXPECT_NEAR(n->getPosition().x, start.x + 3, 1e-5); }},
        {"EaseOutMoveTo", [] { return EaseOut::create(MoveTo::create(0.15f, Vec2(0.3f, 1.9f)), 20.0f); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 1.9f)); }},
        {"EaseBackOutScale", [] { return EaseBackOut::create(ScaleTo::create(0.3f, 0.7f)); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.7f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh node for each case, so that no position, colour or leftover action carries over
        // from the one before.
        Node* n = Node::create();
        root->addChild(n);
        n->setPosition(start);
        n->setScale(0.9f);
        // RotateBy by -1410 ends at -1395: the angle is not wrapped into one turn.
        n->setRotation(15.0f);
        n->setOpacity(40);
        // Chosen so that TintBy leaves the range at both ends: 200 + 100 stops at 255, 60 - 100
        // stops at 0, and 40 + 0 stays.
        n->setColor(Color3B(200, 60, 40));
        n->runAction(c.make());
        // A result of -1 would mean that the action never finished, and the check after it would
        // judge a node still in motion.
        EXPECT_GT(runUntilIdle(n), 0);
        c.check(n);
    }
}

TEST_F(ActionTest, ShowAndToggleVisibility)
{
    // Hidden first, as showing a visible node would prove nothing.
    node->setVisible(false);
    node->runAction(Show::create());
    runUntilIdle(node);
    EXPECT_TRUE(node->isVisible());
    node->runAction(ToggleVisibility::create());
    runUntilIdle(node);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, OneSecondAtSixtyFramesEndsOnFrameSixty)
{
    node->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    // Sixty steps of 1/60 may add up to slightly less than a second; the action must still end on
    // the sixtieth and not need one more.
    EXPECT_EQ(runUntilIdle(node), 60);

    int calls = 0;
    int callFrame = 0;
    // Declared outside the loop because the call-back reads it by reference to note the frame it
    // ran in.
    int frame = 0;
    std::vector<FiniteTimeAction*> steps = {MoveTo::create(0.5f, Vec2(0, 0)), DelayTime::create(0.5f),
                                            CallFunc::create([&] {
                                                ++calls;
                                                callFrame = frame;
                                            })};
    node->runAction(Sequence::create(steps));
    // Goes on for twice the length of the sequence, so that a second call would be counted.
    for (frame = 1; frame <= 120; ++frame)
        manager()->update(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callFrame, 60);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(ActionTest, SequenceOfMoveAndCallbackCallsOnceWithTheNode)
{
    int calls = 0;
    Node* seen = nullptr;
    Vec2 whereAtCall;
    // The move must have landed before the next step starts, so the call-back sees the target
    // position and not the last step before it.
    node->runAction(Sequence::create(MoveTo::create(0.25f, Vec2(30, 40)), CallFuncN::create([&](Node* n) {
                                         ++calls;
                                         seen = n;
                                         whereAtCall = n->getPosition();
                                     }),
                                     nullptr));
    runUntilIdle(node);
    // Half a second more, to show that the finished sequence does not call again.
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, node);
    EXPECT_EQ(whereAtCall, Vec2(30, 40));
}

TEST_F(ActionTest, RepeatForeverNeverEndsAndKeepsItsBeat)
{
    int beats = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.15f), CallFunc::create([&] { ++beats; }), nullptr)));
    frames(360); // 6 s: forty rounds of 0.15 s
    // A round of 0.15 s is nine frames and 360 / 9 = 40. Time lost or gained at the joins between
    // rounds would shift the count.
    EXPECT_EQ(beats, 40);
    EXPECT_EQ(runUntilIdle(node, 5000), -1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatRunsItsInstantStepsEachRound)
{
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 4));
    // 0.1 s is six frames, so four rounds take 24 with no extra frame between them.
    EXPECT_EQ(runUntilIdle(node), 24);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, NestedSequenceInSpawn)
{
    std::vector<std::string> order;
    // Keeps a reference to the list and a copy of the pointer, which stays valid because the marks
    // are string literals.
    auto mark = [&](const char* s) { return CallFunc::create([&order, s] { order.push_back(s); }); };
    node->runAction(Spawn::create(Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), mark("a"),
                                                   MoveBy::create(0.25f, Vec2(0, 10)), mark("b"), nullptr),
                                  Sequence::create(DelayTime::create(0.4f), mark("c"), nullptr),
                                  ScaleTo::create(0.5f, 2.0f), nullptr));
    // Frame 15 is the exact end of the first move of 0.25 s, so "a" is due and the second move has
    // not yet shifted the node.
    frames(15);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    // "c" follows at frame 24 and "b" at frame 30. The spawn ends with its longest part, 0.5 s.
    EXPECT_EQ(runUntilIdle(node), 15);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(node->getScale(), 2.0f);
}

TEST_F(ActionTest, StopAllActionsMidSequenceCallsNothingFurther)
{
    int before = 0, after = 0, later = 0;
    // The stop comes from within the sequence itself. The step after it needs no time and would
    // run in the same frame, so the sequence must notice at once that it was stopped.
    node->runAction(Sequence::create(
        CallFunc::create([&] { ++before; }), CallFunc::create([&] { node->stopAllActions(); }),
        CallFunc::create([&] { ++after; }), DelayTime::create(0.2f), CallFunc::create([&] { ++later; }), nullptr));
    // A second action stopped with it, from inside the call-back.
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++later; }), nullptr));
    frames(120);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Stopped between frames, a waiting step never comes.
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(50, 0)), CallFunc::create([&] { ++later; }), nullptr));
    frames(10);
    node->stopAllActions();
    frames(60);
    EXPECT_EQ(later, 0);
    // Ten of thirty frames were run, so the node stays about a third of the way; stopping neither
    // resets it nor jumps to the end.
    EXPECT_GT(node->getPositionX(), 0.0f);
    EXPECT_LT(node->getPositionX(), 50.0f);
}

TEST_F(ActionTest, CallbackMayStopAndRunANewActionOnItsNode)
{
    int second = 0;
    // The new action is added to the same node while the old one is still being stepped, so the
    // manager's list changes under its own loop.
    node->runAction(Sequence::create(CallFuncN::create([&](Node* n) {
                                         n->stopAllActions();
                                         n->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(5, 5)),
                                                                       CallFunc::create([&] { ++second; }), nullptr));
                                     }),
                                     CallFunc::create([&] { second += 100; }), nullptr));
    runUntilIdle(node);
    // The 100 in the old sequence's last step makes a failure readable: 101 would mean that both
    // ran.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTest, SeveralActionsAtOnceOnAHiddenNodeAndStopByTag)
{
    // Being hidden must not pause a node's actions.
    node->setVisible(false);
    node->runAction(MoveTo::create(0.5f, Vec2(20, 30)));
    node->runAction(FadeTo::create(0.5f, 0));
    Action* spin = RotateBy::create(0.5f, 90.0f);
    // The tag is the handle by which this action is stopped below while the other two run on.
    spin->setTag(7);
    node->runAction(spin);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(7), spin);
    frames(15);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // Taken right after the stop and compared at the end, to show that the rotation stood still
    // while the others finished.
    float angle = node->getRotation();
    EXPECT_EQ(runUntilIdle(node), 15);
    EXPECT_EQ(node->getPosition(), Vec2(20, 30));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getRotation(), angle);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, RunningActionKeepsItsTargetAlive)
{
    // A call-back that takes its node out of the tree may still use it: the
    // action manager holds the node until the frame's actions are done.
    Node* orphan = Node::create();
    root->addChild(orphan);
    int calls = 0;
    orphan->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                           // Leaving the tree drops the parent's hold on the node,
                                           // yet the next line still uses it.
                                           n->removeFromParent();
                                           n->setPosition(Vec2(1, 1));
                                           ++calls;
                                       }),
                                       CallFunc::create([&] { calls += 100; }), nullptr));
    AutoreleasePool::instance().drain(); // only the tree and the action hold it now
    frames(30);
    // Exactly 1: the call-back ran once, and the following step, which would add 100, was dropped
    // with the removal.
    EXPECT_EQ(calls, 1);
    // Only the fixture's own node is left below the root.
    EXPECT_EQ(root->getChildrenCount(), 1u);

    // Removing with clean-up stops the rest of its own sequence.
    Node* gone = Node::create();
    root->addChild(gone);
    gone->runAction(Sequence::create(RemoveSelf::create(), CallFunc::create([&] { ++calls; }), nullptr));
    AutoreleasePool::instance().drain();
    frames(10);
    // Still the 1 from the first part, so the step after the removal did not run.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(ActionTest, RunningAnActionOnAnotherNodeMovesIt)
{
    Node* other = Node::create();
    root->addChild(other);
    Action* move = MoveBy::create(0.5f, Vec2(10, 0));
    node->runAction(move);
    AutoreleasePool::instance().drain(); // the old node's list is its only owner
    frames(3);
    // The action has run three frames on the first node. Starting it on another must take it from
    // there and keep it alive during the move, though the old list was its last owner.
    other->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // It starts afresh, with its full 30 frames and its full distance from the new node's own
    // position.
    EXPECT_EQ(runUntilIdle(other), 30);
    EXPECT_EQ(other->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTest, SpeedScalesTime)
{
    node->runAction(Speed::create(MoveTo::create(1.0f, Vec2(60, 0)), 2.0f));
    // At factor 2 the second-long move takes half the frames, 30 instead of 60.
    EXPECT_EQ(runUntilIdle(node), 30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(ActionTest, JumpRisesToItsHeightHalfWay)
{
    node->runAction(JumpBy::create(1.0f, Vec2(0, 0), 20.0f, 1));
    frames(30);
    // Frame 30 of 60 is the top of the single jump. The elapsed time is a float sum, hence the
    // tolerance here, while the landing at 0 must be exact.
    EXPECT_NEAR(node->getPositionY(), 20.0f, 1e-3);
    runUntilIdle(node);
    EXPECT_EQ(node->getPositionY(), 0.0f);
}

} // namespace
