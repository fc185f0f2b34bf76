/*
 * Drives the Director by hand, one fixed step at a time, and reads what happened from a single
 * shared log. The scenes, layers, actions and hooks of these tests push a short word into that log
 * when they are called, so a comparison checks both what ran and in what order. Scene changes and
 * touches are only requested by the calls; they take effect inside a later frame. So a test asks,
 * runs frames, and then takes the log, which empties it for the next check. The Director is one
 * shared instance, and the fixture resets it around every test.
 */
#include "platform/action/Action.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Clock.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListener.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TransitionFade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Sixty steps make one second, so a fade of 0.3 s lasts about 18 frames and one of 0.5 s about 30.
constexpr float kDt = 1.f / 60.f;
std::vector<std::string> g_log;

class DirectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before the clear because scenes it lets go of may still write their exit
        // and deletion lines.
        Director::getInstance()->reset();
        g_log.clear();
    }
    // Lets go of the scene a test leaves running while g_log still exists for its destructor to
    // write to.
    void TearDown() override { Director::getInstance()->reset(); }
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Director::getInstance()->mainLoopStep(kDt);
    }
};

// A scene that writes its life cycle into the log.
class LoggedScene : public Scene
{
public:
    // The caller owns nothing: the one reference from new passes to the autorelease pool. The
    // scene must be given to the Director before the next frame drains the pool, or it is deleted
    // there.
    static LoggedScene* create(const std::string& name)
    {
        auto* s = new LoggedScene();
        s->init();
        s->setName(name);
        s->autorelease();
        return s;
    }
    void onEnter() override
    {
        // The base call goes first in all four life cycle methods, so a line in the log means that
        // the step has already been done for this scene.
        Scene::onEnter();
        g_log.push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        g_log.push_back(getName() + ".finish");
    }
    void onExitTransitionDidStart() override
    {
        Scene::onExitTransitionDidStart();
        g_log.push_back(getName() + ".exitStart");
    }
    void onExit() override
    {
        Scene::onExit();
        g_log.push_back(getName() + ".exit");
    }
    // The name can still be read here because it belongs to the base part, which is destroyed
    // after this body.
    ~LoggedScene() override { g_log.push_back(getName() + ".deleted"); }
};

// Never done, so it logs one line a frame for as long as its node runs it, and it is still active
// when its scene is replaced.
class LoggedAction : public Action
{
public:
    static LoggedAction* create()
    {
        auto* a = new LoggedAction();
        a->autorelease();
        return a;
    }
    bool isDone() const override { return false; }
    void step(float) override { g_log.push_back("action"); }
};

// With the pool as its only owner, its deletion marks the point in the frame where the pool is
// drained.
class LoggedRef : public Ref
{
public:
    ~LoggedRef() override { g_log.push_back("drain"); }
};

// Logs the input it gets. The claim flag is what onTouchBegan returns: with false, the layer sees
// the start of a touch but none of its moves or its end.
class TouchLayer : public Layer
{
public:
    static TouchLayer* create(const std::string& name, bool claim)
    {
        auto* l = new TouchLayer();
        l->init();
        l->setName(name);
        l->claim_ = claim;
        l->setTouchEnabled(true);
        l->setKeyboardEnabled(true);
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch*, Event*) override
    {
        g_log.push_back(getName() + ".began");
        return claim_;
    }
    void onTouchMoved(Touch*, Event*) override { g_log.push_back(getName() + ".moved"); }
    void onTouchEnded(Touch* t, Event*) override
    {
        // The x of the touch, cut to a whole number, tells one tap from another: x = 10 gives
        // "ended@10".
        g_log.push_back(getName() + ".ended@" + std::to_string(int(t->getLocation().x)));
    }
    void onKeyReleased(int key, Event*) override { g_log.push_back(getName() + ".key" + std::to_string(key)); }

private:
    bool claim_ = false;
};

// Hands over the log and leaves it empty, so each check sees only what came after the take before
// it.
std::vector<std::string> take()
{
    std::vector<std::string> out;
    out.swap(g_log);
    return out;
}

using Log = std::vector<std::string>;

} // namespace

TEST_F(DirectorTest, FrameRunsInFixedOrder)
{
    Director* d = Director::getInstance();
    LoggedScene* first = LoggedScene::create("first");
    d->runWithScene(first);
    // The scene becomes the running one here, so the layer below is added to a scene that has
    // already entered.
    frames(1);
    TouchLayer* layer = TouchLayer::create("layer", true);
    first->addChild(layer);
    layer->runAction(LoggedAction::create());
    layer->schedule([](float) { g_log.push_back("schedule"); }, "tick");
    d->addFrameHook(FrameSlot::HOST_ENTRIES, [](float) { g_log.push_back("host"); });
    d->addFrameHook(FrameSlot::HTTP, [](float) { g_log.push_back("http"); });
    d->addFrameHook(FrameSlot::DRAW, [](float) { g_log.push_back("draw"); });
    d->addFrameHook(FrameSlot::AFTER_FRAME, [](float) { g_log.push_back("after"); });
    // A first frame with everything in place, whose log is thrown away; only the next one is
    // compared.
    frames(1);
    take();

    // The touch, the scene change and the pooled object are all set up before the frame, so their
    // places in the log come from the frame's own order and not from the order of these lines.
    d->queueTouch(Director::TouchPhase::BEGAN, Vec2(5, 5));
    d->replaceScene(LoggedScene::create("second"));
    (new LoggedRef())->autorelease();
    frames(1);
    // The old scene outlives its exit: it is deleted only after the new scene has entered and the
    // pool has begun to drain, but before the AFTER_FRAME hook runs.
    EXPECT_EQ(take(), (Log{"host", "http", "layer.began", "action", "schedule", "draw", "first.exitStart", "first.exit",
                           "second.enter", "second.finish", "drain", "first.deleted", "after"}));
}

TEST_F(DirectorTest, ReplaceWaitsForTheEndOfTheFrame)
{
    Director* d = Director::getInstance();
    d->runWithScene(LoggedScene::create("a"));
    frames(1);
    Scene* a = d->getRunningScene();
    Layer* layer = Layer::create();
    a->addChild(layer);
    // Without this flag the test would pass the checks inside the callback even if the callback
    // never ran.
    bool ranAfter = false;
    layer->schedule(
        [&](float) {
            // The call comes from a layer of the very scene it replaces. A change made on the spot
            // could delete the layer, and this callback with it, while it is still running.
            d->replaceScene(LoggedScene::create("b"));
            // Still on live objects after the call.
            EXPECT_EQ(d->getRunningScene(), a);
            EXPECT_TRUE(layer->isRunning());
            layer->setPosition(1, 2);
            ranAfter = true;
        },
        "go");
    take();
    frames(1);
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(d->getRunningScene()->getName(), "b");
    EXPECT_EQ(take(), (Log{"a.exitStart", "a.exit", "b.enter", "b.finish", "a.deleted"}));
}

TEST_F(DirectorTest, EnterFinishesAfterEveryChangeWithAndWithoutFade)
{
    Director* d = Director::getInstance();
    // Searches the whole log without emptying it, so every step needs a scene name of its own.
    auto finished = [](const std::string& name) {
        for (const auto& e : g_log)
            if (e == name + ".finish")
                return true;
        return false;
    };
    struct Step
    {
        const char* what;
        std::function<void(Scene*)> ask;
        bool fade;
    };
    // The steps share one scene stack, each starting from what the last one left: s0, then s1 in
    // its place, s1 s2, s1 s3, s1 s3 s4, and at the end s1 s3 s5.
    const Step steps[] = {
        {"run", [d](Scene* s) { d->runWithScene(s); }, false},
        {"replace", [d](Scene* s) { d->replaceScene(s); }, false},
        {"push", [d](Scene* s) { d->pushScene(s); }, false},
        {"replace fade", [d](Scene* s) { d->replaceSceneFade(s, 0.3f); }, true},
        {"push fade", [d](Scene* s) { d->pushSceneFade(s, 0.3f); }, true},
        {"replace with a fade scene", [d](Scene* s) { d->replaceScene(TransitionFade::create(0.5f, s)); }, true},
    };
    int n = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        std::string name = "s" + std::to_string(n++);
        st.ask(LoggedScene::create(name));
        frames(1);
        if (st.fade) {
            // One frame in, the fade has begun but the new scene's finish must still be held back.
            EXPECT_TRUE(d->isInTransition());
            EXPECT_FALSE(finished(name));
            frames(40); // 0.5 s and a bit
        }
        EXPECT_FALSE(d->isInTransition());
        EXPECT_TRUE(finished(name));
        EXPECT_EQ(d->getRunningScene()->getName(), name);
    }
    // Pops go back down the stack and re-enter.
    g_log.clear();
    // Takes s5 off the stack and uncovers s3. The log was cleared first because s3 already
    // finished once, when it first came in.
    d->popScene();
    frames(1);
    EXPECT_TRUE(finished("s3"));

    // The first scene of the program with a fade still gets its finish.
    d->reset();
    g_log.clear();
    d->replaceSceneFade(LoggedScene::create("boot"), 0.2f);
    frames(30);
    EXPECT_TRUE(finished("boot"));
}

TEST_F(DirectorTest, SecondReplaceDuringAFadeIsHarmless)
{
    Director* d = Director::getInstance();
    d->runWithScene(LoggedScene::create("a"));
    frames(1);
    d->replaceSceneFade(LoggedScene::create("b"), 0.3f);
    // Five of the fade's 18 or so frames, so the next requests land in the middle of it.
    frames(5);
    ASSERT_TRUE(d->isInTransition());
    take();
    // Two requests before one frame: c is dropped for d and never enters, which is why its only
    // line in the log below is its deletion.
    d->replaceSceneFade(LoggedScene::create("c"), 0.3f);
    d->replaceScene(LoggedScene::create("d")); // the last one asked wins
    frames(1);
    EXPECT_FALSE(d->isInTransition());
    EXPECT_EQ(d->getRunningScene()->getName(), "d");
    // The fade ends at once (a leaves, b finishes entering), then b gives way to d.
    EXPECT_EQ(take(), (Log{"a.exit", "a.deleted", "b.finish", "b.exitStart", "b.exit", "d.enter", "d.finish",
                           "c.deleted", "b.deleted"}));
    // Long enough for a 0.3 s fade to run out, so a leftover request for c would show here.
    frames(30);
    EXPECT_EQ(d->getRunningScene()->getName(), "d");
}

TEST_F(DirectorTest, NoInputDuringAFade)
{
    Director* d = Director::getInstance();
    Scene* a = LoggedScene::create("a");
    a->addChild(TouchLayer::create("la", true));
    d->runWithScene(a);
    frames(1);
    Scene* b = LoggedScene::create("b");
    b->addChild(TouchLayer::create("lb", true));
    d->replaceSceneFade(b, 0.3f);
    frames(2);
    take();
    // Both layers would claim this touch, so an empty log means that neither the leaving scene nor
    // the arriving one was asked.
    d->queueTouch(Director::TouchPhase::BEGAN, Vec2(1, 1));
    d->queueTouch(Director::TouchPhase::ENDED, Vec2(1, 1));
    d->queueKeyReleased(KeyCode::BACK);
    frames(1);
    EXPECT_EQ(take(), Log{});
    // Lets the fade run out; the take then drops the life cycle lines of that change.
    frames(30);
    take();
    d->queueTouch(Director::TouchPhase::BEGAN, Vec2(1, 1));
    d->queueTouch(Director::TouchPhase::ENDED, Vec2(1, 1));
    d->queueKeyReleased(KeyCode::BACK);
    frames(1);
    EXPECT_EQ(take(), (Log{"lb.began", "lb.ended@1", "lb.key6"}));
}

TEST_F(DirectorTest, HigherListenerClaimsAndSwallows)
{
    Director* d = Director::getInstance();
    Scene* s = Scene::create();
    d->runWithScene(s);
    frames(1);
    // Drawn later = higher: by z, then by insertion.
    TouchLayer* low = TouchLayer::create("low", true);
    // Made after low but added before it, so high can only win through its z of 5 against 1.
    TouchLayer* high = TouchLayer::create("high", true);
    s->addChild(high, 5);
    s->addChild(low, 1);

    // Queues a whole touch and runs the one frame that delivers all of it, in order; returns only
    // the lines of this tap.
    auto tap = [&](float x) {
        d->queueTouch(Director::TouchPhase::BEGAN, Vec2(x, 0));
        d->queueTouch(Director::TouchPhase::MOVED, Vec2(x, 1));
        d->queueTouch(Director::TouchPhase::ENDED, Vec2(x, 2));
        frames(1);
        return take();
    };
    EXPECT_EQ(tap(10), (Log{"high.began", "high.moved", "high.ended@10"}));

    high->setSwallowsTouches(false);
    // Each phase goes to both layers, higher first, before the next phase starts.
    EXPECT_EQ(tap(11), (Log{"high.began", "low.began", "high.moved", "low.moved", "high.ended@11", "low.ended@11"}));

    // A refusing listener passes the touch down, and gets no more of it.
    high->setSwallowsTouches(true);
    // The scene's hold on high ends here, so the pointer is not used again.
    s->removeChild(high);
    TouchLayer* refusing = TouchLayer::create("refusing", false);
    s->addChild(refusing, 9);
    EXPECT_EQ(tap(12), (Log{"refusing.began", "low.began", "low.moved", "low.ended@12"}));

    // A layer drawn higher through a parent of higher z comes first too.
    Node* top = Node::create();
    s->addChild(top, 20);
    TouchLayer* nested = TouchLayer::create("nested", true);
    // Its own z of -3 counts only among the children of top. Against the rest of the scene the
    // parent's 20 decides, ahead of refusing at 9 and low at 1.
    top->addChild(nested, -3);
    EXPECT_EQ(tap(13), (Log{"nested.began", "nested.moved", "nested.ended@13"}));

    // Listeners of nodes that are not running get nothing.
    top->removeFromParent();
    refusing->removeFromParent();
    EXPECT_EQ(tap(14), (Log{"low.began", "low.moved", "low.ended@14"}));
}

TEST_F(DirectorTest, SchedulesRunInOrderAndPauseWithTheNode)
{
    Director* d = Director::getInstance();
    Scene* s = Scene::create();
    d->runWithScene(s);
    frames(1);
    Node* n = Node::create();
    // The node has no parent yet, so the frame below would delete it when the pool drains. This
    // reference is given back at the end of the test.
    n->retain();
    n->schedule([](float) { g_log.push_back("before-enter"); }, "early");
    frames(1);
    EXPECT_EQ(take(), Log{}); // not running yet
    s->addChild(n);
    n->schedule([](float) { g_log.push_back("b"); }, "b");
    // Three steps of 1/60 s make 0.05 s, so c is due in the third frame, after the callbacks
    // scheduled before it.
    n->schedule([](float) { g_log.push_back("c"); }, 0.05f, "c");
    frames(3); // c fires once its 0.05 s have gone by
    EXPECT_EQ(take(), (Log{"before-enter", "b", "before-enter", "b", "before-enter", "b", "c"}));
    n->pause();
    // Five frames are 0.083 s, more than c's interval. That c stays silent in the frame after the
    // resume shows that paused time is not counted.
    frames(5);
    EXPECT_EQ(take(), Log{});
    n->resume();
    n->unschedule("early");
    frames(1);
    EXPECT_EQ(take(), Log{"b"});
    // Due at once, but taken away before any frame runs, together with b and c.
    n->scheduleOnce([](float) { g_log.push_back("once"); }, 0.f, "once");
    n->unscheduleAllCallbacks();
    frames(2);
    EXPECT_EQ(take(), Log{});
    n->release();
}

TEST_F(DirectorTest, VirtualClockAdvancesByTheFrame)
{
    Clock& c = Clock::instance();
    c.setVirtual(true);
    c.setNow(1000.0);
    Director::getInstance()->runWithScene(Scene::create());
    // Sixty steps move the virtual clock on by one second, however long they really take.
    frames(60);
    EXPECT_NEAR(c.nowSeconds(), 1001.0, 1e-6);
    EXPECT_EQ(c.nowMillis(), 1001000);
    Director::getInstance()->stopAnimation();
    unsigned before = Director::getInstance()->getTotalFrames();
    // While the animation is stopped a step does not count as a frame.
    frames(3);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), before);
    Director::getInstance()->startAnimation();
    frames(1);
    EXPECT_EQ(Director::getInstance()->getDeltaTime(), 0.f); // the pause is not a step
    // The clock is shared, so it must not stay virtual for the tests that follow.
    c.setVirtual(false);
}

TEST_F(DirectorTest, DesignResolutionKeepsTheFrameAspect)
{
    struct Case
    {
        float w, h, ew, eh;
    };
    const Case cases[] = {
        {720, 1280, 720, 1280},
        {1080, 1920, 720, 1280},
        {1440, 2960, 720, 1480},
        {1536, 2048, 960, 1280},
    };
    Director* d = Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        d->setFrameSize(c.w, c.h);
        Size f = d->getOpenGLView()->getFrameSize();
        // The width that a design 1280 high would need to have the frame's shape. From 720 up, the
        // height stays and the width grows: 1536x2048 gives 960. Below that, the width stays and
        // the height grows: 1440x2960 gives about 623, so the design becomes 720 by 1480. Neither
        // side falls below 720x1280.
        float wide = 1280.f * f.width / f.height;
        if (wide >= 720.f)
            d->setDesignResolutionSize(wide, 1280.f, ResolutionPolicy::SHOW_ALL);
        else
            d->setDesignResolutionSize(720.f, 720.f * f.height / f.width, ResolutionPolicy::SHOW_ALL);
        EXPECT_NEAR(d->getWinSize().width, c.ew, 1e-3f);
        EXPECT_NEAR(d->getWinSize().height, c.eh, 1e-3f);
        EXPECT_NEAR(d->getVisibleSize().width, c.ew, 1e-3f);
        EXPECT_NEAR(d->getVisibleSize().height, c.eh, 1e-3f);
        EXPECT_EQ(d->getVisibleOrigin(), Vec2::ZERO);
        // The frame's centre pixel is the design centre.
        Vec2 mid = d->getOpenGLView()->frameToDesign(c.w / 2, c.h / 2);
        EXPECT_NEAR(mid.x, c.ew / 2, 1e-2f);
        EXPECT_NEAR(mid.y, c.eh / 2, 1e-2f);
    }
    // Show-all on a frame of another shape letterboxes and keeps the design size.
    d->setFrameSize(1000, 1000);
    d->setDesignResolutionSize(720, 1280, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(d->getVisibleSize(), Size(720, 1280));
    // The height is the tighter side: 1000 / 1280 = 0.78125, and 720 times that is 562.5. The rest
    // of the width is split into two bars of 218.75.
    Rect vp = d->getOpenGLView()->getViewportRect();
    EXPECT_NEAR(vp.size.height, 1000.f, 1e-3f);
    EXPECT_NEAR(vp.origin.x, (1000.f - 562.5f) / 2, 1e-3f);
}

TEST_F(DirectorTest, AThousandReplacementsLeaveNothingBehind)
{
    // Static because the methods of a local class cannot use the function's ordinary local
    // variables.
    static int alive = 0;
    struct Counted : Layer
    {
        Counted() { ++alive; }
        ~Counted() override { --alive; }
    };
    Director* d = Director::getInstance();
    for (int i = 0; i < 1000; ++i) {
        Scene* s = Scene::create();
        auto* l = new Counted();
        l->init();
        l->autorelease();
        // Ties the layer to the event dispatcher, the scheduler and the actions, each of which has
        // to let go of it when its scene is replaced.
        l->setTouchEnabled(true);
        l->scheduleUpdate();
        l->schedule([](float) {}, 0.01f, "tick");
        l->runAction(LoggedAction::create());
        s->addChild(l);
        // A fade of 0.05 s needs three steps but only two are run, so the next replacement cuts
        // into it.
        if (i % 3 == 0)
            d->replaceSceneFade(s, 0.05f);
        else
            d->replaceScene(s);
        frames(2);
    }
    // The last round, i = 999, is a fade too; these frames let it finish, so only its scene is
    // left.
    frames(10);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(d->getEventDispatcher()->getListenerCount(), 1u);
    d->reset();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}
