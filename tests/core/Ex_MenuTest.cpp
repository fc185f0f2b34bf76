/*
 * Drives two menu classes with queued touches on a running scene and checks which button handlers
 * run, when they run, and what state the menu and its buttons are left in. The fixture rebuilds
 * the scene for each test and its buttons append their names to one vector, so comparing that
 * vector checks both order and count. A touch takes effect by running a frame, so touches also
 * advance the animations, and Frames supplies the remaining time. Ex_Menu holds a handler back
 * until its release animation ends, while Sub_Menu runs it at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/Ex_Menu.h"
#include "core/ui/Sub_Menu.h"
#include "core/ui/Touch_Effect.h"
#include "core/Widget_Test.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"

namespace {

using Phase = eng::Director::TouchPhase;
using widget_test::Frames;

// A running scene with a menu of two buttons, A at (100, 100) and B at
// (300, 100) in the screen, each 100 x 60, and a record of the handlers run.
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eng::Director* d = eng::Director::getInstance();
        d->reset();
        d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        d->runWithScene(scene);
        g_Touch_Effect = nullptr;
    }
    void TearDown() override
    {
        // One test points this global at a ring on its own stack. That ring is gone by now, so the
        // pointer is cleared before the scene is torn down.
        g_Touch_Effect = nullptr;
        eng::Director::getInstance()->reset();
    }

    eng::MenuItem* Button(const char* name, float x, float y)
    {
        // The lambda keeps the bare name pointer, so callers must pass text that outlives the
        // button, such as a literal.
        eng::MenuItem* item = eng::MenuItem::create([this, name](eng::Ref*) { ran.push_back(name); });
        item->setContentSize(eng::Size(100, 60));
        item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        item->setPosition(x, y);
        return item;
    }

    template <class M>
    M* Make_Menu()
    {
        // A second call points a and b at new buttons in the same places, so a test must remove
        // the earlier menu first.
        a = Button("A", 100, 100);
        b = Button("B", 300, 100);
        M* menu = M::create(a, b, nullptr);
        menu->setPosition(0, 0);
        layer->addChild(menu);
        Frames(1);
        return menu;
    }

    void Touch(Phase phase, float x, float y)
    {
        eng::Director::getInstance()->queueTouch(phase, eng::Vec2(x, y));
        Frames(1);
    }
    void Tap(float x, float y)
    {
        Touch(Phase::BEGAN, x, y);
        Touch(Phase::ENDED, x, y);
    }

    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    eng::MenuItem* a = nullptr;
    eng::MenuItem* b = nullptr;
    std::vector<std::string> ran;
};

TEST_F(MenuTest, PressGrowsAndHandlerRunsAfterTheShrink)
{
    Ex_Menu* menu = Make_Menu<Ex_Menu>();
    // A resting scale other than 1 shows that the button grows from its own scale, 0.8 to 0.9, and
    // returns to it.
    a->setScale(0.8f);
    Touch(Phase::BEGAN, 100, 100);
    EXPECT_TRUE(menu->Is_Busy());
    EXPECT_EQ(menu->Get_Pressed_Item(), a);
    Frames(6);
    EXPECT_NEAR(a->getScaleX(), 0.9f, 1e-4f);
    EXPECT_TRUE(ran.empty());

    Touch(Phase::ENDED, 100, 100);
    EXPECT_TRUE(ran.empty()) << "the handler waits for the release animation";
    EXPECT_TRUE(menu->Is_Busy());
    Frames(6);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
    EXPECT_FALSE(menu->Is_Busy());
    EXPECT_NEAR(a->getScaleX(), 0.8f, 1e-4f);
    EXPECT_NEAR(a->getScaleY(), 0.8f, 1e-4f);
}

TEST_F(MenuTest, DoubleTapWithinTheReleaseRunsTheHandlerOnce)
{
    Ex_Menu* menu = Make_Menu<Ex_Menu>();
    Tap(100, 100);
    Tap(100, 100); // 2 frames later: still shrinking back
    Frames(10);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
    // ... and a tap elsewhere meanwhile does not take the first one's handler away.
    Tap(100, 100);
    Tap(300, 100);
    Frames(10);
    // One A comes from each round. The tap on B fell within A's release and is dropped, not
    // queued: ten more frames never add it.
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "A"}));
    EXPECT_FALSE(menu->Is_Busy());
}

TEST_F(MenuTest, PressOnEmptySpaceIsRefused)
{
    Ex_Menu* menu = Make_Menu<Ex_Menu>();
    // A finished tap comes first, so the null below also shows that the earlier item is forgotten.
    Tap(100, 100);
    Frames(10);
    Touch(Phase::BEGAN, 600, 600);
    EXPECT_EQ(menu->Get_Pressed_Item(), nullptr);
    EXPECT_EQ(menu->getState(), eng::Menu::State::WAITING);
}

TEST_F(MenuTest, SlidingOffRunsNothingAndRestoresTheScale)
{
    Ex_Menu* menu = Make_Menu<Ex_Menu>();
    Touch(Phase::BEGAN, 100, 100);
    Frames(3);
    Touch(Phase::MOVED, 600, 600);
    // Sliding off ends the busy state before the finger lifts; the later ENDED has no item to run.
    EXPECT_FALSE(menu->Is_Busy());
    Touch(Phase::ENDED, 600, 600);
    Frames(10);
    EXPECT_TRUE(ran.empty());
    EXPECT_NEAR(a->getScale(), 1.0f, 1e-4f);
}

TEST_F(MenuTest, SlidingOntoASecondButtonRunsTheSecond)
{
    Make_Menu<Ex_Menu>();
    Touch(Phase::BEGAN, 100, 100);
    Touch(Phase::MOVED, 300, 100);
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    Touch(Phase::ENDED, 300, 100);
    Frames(10);
    EXPECT_EQ(ran, std::vector<std::string>{"B"});
}

TEST_F(MenuTest, CancelledTouchLeavesTheMenuUsable)
{
    Ex_Menu* menu = Make_Menu<Ex_Menu>();
    a->setScale(0.8f);
    Touch(Phase::BEGAN, 100, 100);
    Frames(2);
    Touch(Phase::CANCELLED, 100, 100);
    EXPECT_FALSE(menu->Is_Busy());
    // Unlike a release, a cancel has the resting scale back within its own frame.
    EXPECT_FLOAT_EQ(a->getScale(), 0.8f);
    EXPECT_FALSE(a->isSelected());
    Frames(10);
    EXPECT_TRUE(ran.empty());

    Tap(300, 100);
    Frames(10);
    EXPECT_EQ(ran, std::vector<std::string>{"B"});
}

TEST_F(MenuTest, MenuThatLeavesMidPressIsNotLeftBusy)
{
    Ex_Menu* menu = Make_Menu<Ex_Menu>();
    // Removal drops the parent's reference, so this one keeps the menu alive until it is added
    // again.
    menu->retain();
    Touch(Phase::BEGAN, 100, 100);
    menu->removeFromParent();
    // No frame has run since the removal, so leaving the scene must itself clear the press.
    EXPECT_FALSE(menu->Is_Busy());
    layer->addChild(menu);
    menu->release();
    Frames(1);
    Tap(100, 100);
    Frames(10);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
}

TEST_F(MenuTest, DisabledOrHiddenMenuTakesNoPress)
{
    Ex_Menu* menu = Make_Menu<Ex_Menu>();
    menu->setEnabled(false);
    Tap(100, 100);
    menu->setEnabled(true);
    layer->setVisible(false);
    Tap(100, 100);
    Frames(10);
    EXPECT_TRUE(ran.empty());
}

TEST_F(MenuTest, BothMenusPlayTheRegisteredRing)
{
    Touch_Effect ring;
    ring.Init_Touch_Effect(layer);
    g_Touch_Effect = &ring;

    Ex_Menu* first = Make_Menu<Ex_Menu>();
    Touch(Phase::BEGAN, 100, 100);
    EXPECT_EQ(ring.Get_Ring(0)->getPosition(), eng::Vec2(100, 100));
    Touch(Phase::ENDED, 100, 100);
    Frames(10);

    first->removeFromParent();
    ran.clear();
    Make_Menu<Sub_Menu>();
    Touch(Phase::BEGAN, 300, 100);
    // Both menus reach the same effect through the global, so the second press takes ring 1 after
    // ring 0.
    EXPECT_EQ(ring.Get_Ring(1)->getPosition(), eng::Vec2(300, 100));
    Touch(Phase::ENDED, 300, 100);
    EXPECT_EQ(ran, std::vector<std::string>{"B"}) << "the plain menu runs the handler at once";
}

TEST_F(MenuTest, MenusWorkWithoutARing)
{
    // The global is still null from SetUp, and both a hit and a miss must cope with that.
    Make_Menu<Sub_Menu>();
    Tap(100, 100);
    Touch(Phase::BEGAN, 600, 600);
    Touch(Phase::ENDED, 600, 600);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
}

} // namespace
