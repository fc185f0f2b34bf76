/*
 * Checks easing curves in two ways: by calling ease() directly on wrappers built from a table, and
 * by running eased moves on a node through the Director's action manager. The second way steps
 * time by hand in sixtieths of a second, so its results don't depend on the real clock. Both tests
 * end by draining the shared autorelease pool, which holds what create() handed out.
 */
#include "platform/action/ActionEase.h"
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

// The wrappers need an action to wrap, but the table test calls only ease(), so this move is never
// run.
ActionInterval* anyMove()
{
    return MoveBy::create(1.0f, Vec2(1, 0));
}

// The curves at a few points. The power ones are pinned to the usual engine
// formulas; the expected values are worked out by hand from them.
TEST(EaseTest, CurvesAtPoints)
{
    struct Row
    {
        std::string name;
        // A factory rather than a ready action, so each ease is created in the loop pass that uses
        // it.
        std::function<ActionEase*()> make;
        float t;
        float expected;
    };
    const std::vector<Row> table = {
        {"in 3", [] { return EaseIn::create(anyMove(), 3.0f); }, 0.5f, 0.125f},
        {"in 2.7", [] { return EaseIn::create(anyMove(), 2.7f); }, 0.2f, 0.0129653f},
        {"out 3", [] { return EaseOut::create(anyMove(), 3.0f); }, 0.5f, 0.7937005f},
        {"out 20", [] { return EaseOut::create(anyMove(), 20.0f); }, 0.1f, 0.8912509f},
        {"in-out 2 low", [] { return EaseInOut::create(anyMove(), 2.0f); }, 0.25f, 0.125f},
        {"in-out 2 mid", [] { return EaseInOut::create(anyMove(), 2.0f); }, 0.5f, 0.5f},
        {"in-out 2 high", [] { return EaseInOut::create(anyMove(), 2.0f); }, 0.75f, 0.875f},
        {"in-out 3 high", [] { return EaseInOut::create(anyMove(), 3.0f); }, 0.9f, 0.996f},
        {"expo in", [] { return EaseExponentialIn::create(anyMove()); }, 0.5f, 0.03125f},
        {"expo out", [] { return EaseExponentialOut::create(anyMove()); }, 0.5f, 0.96875f},
        {"expo in-out", [] { return EaseExponentialInOut::create(anyMove()); }, 0.25f, 0.015625f},
        {"sine in", [] { return EaseSineIn::create(anyMove()); }, 0.5f, 0.2928932f},
        {"sine out", [] { return EaseSineOut::create(anyMove()); }, 0.5f, 0.7071068f},
        {"sine in-out", [] { return EaseSineInOut::create(anyMove()); }, 0.25f, 0.1464466f},
        {"back in dips", [] { return EaseBackIn::create(anyMove()); }, 0.5f, -0.0876975f},
        {"back out overshoots", [] { return EaseBackOut::create(anyMove()); }, 0.5f, 1.0876975f},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.name);
        ActionEase* e = r.make();
        // For example, "in-out 3 high" at 0.9 doubles to 1.8, is 0.2 short of 2, and gives 1 -
        // 0.2^3 / 2 = 0.996.
        EXPECT_NEAR(e->ease(r.t), r.expected, 1e-5f);
    }
    AutoreleasePool::instance().drain();
}

// An ease bends time but not the ends: the move still lands on its target.
TEST(EaseTest, WrapsAnIntervalActionAndKeepsItsEnds)
{
    Node* root = Node::create();
    root->retain();
    root->onEnter();
    Node* n = Node::create();
    root->addChild(n);
    ActionManager* manager = Director::getInstance()->getActionManager();

    n->runAction(EaseIn::create(MoveTo::create(1.0f, Vec2(100, 0)), 2.0f));
    // Thirty steps are half of the one second move: 0.5 squared is 0.25, so x is 25 of 100.
    for (int i = 0; i < 30; ++i)
        manager->update(1.0f / 60.0f);
    EXPECT_NEAR(n->getPositionX(), 25.0f, 1e-3f);
    for (int i = 0; i < 30; ++i)
        manager->update(1.0f / 60.0f);
    EXPECT_EQ(n->getPositionX(), 100.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    // The lobby's fast slide-in: most of the way there after one frame.
    n->setPosition(Vec2(-720, 0));
    n->runAction(EaseOut::create(MoveTo::create(0.15f, Vec2(0, 0)), 20.0f));
    // One step is 1/9 of 0.15 s, and (1/9)^(1/20) is about 0.896, which leaves x near -75, well
    // inside the -108 limit. The eight steps below finish the nine.
    manager->update(1.0f / 60.0f);
    EXPECT_GT(n->getPositionX(), -720.0f * 0.15f);
    for (int i = 0; i < 8; ++i)
        manager->update(1.0f / 60.0f);
    EXPECT_EQ(n->getPositionX(), 0.0f);

    root->onExit();
    root->release();
    AutoreleasePool::instance().drain();
}

} // namespace
