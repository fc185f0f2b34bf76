/*
 * Builds small menus in a running scene, feeds touches through the director's queue and checks
 * which item fired, which image shows and whether the touch fell through. The fixture puts a
 * touch-taking layer at z 0 under a menu at z 1, so a press ends up either in an item's handler or
 * in the layer's count. Queued touches are delivered by the next main loop step, which is why
 * checks come after a frame. Handlers write to the fixture's lists, and the node pointers it keeps
 * are plain ones that last only while the scene tree holds the nodes.
 */
#include "platform/action/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

const float kFrame = 1.0f / 60.0f;

// The screen under the menu: it takes every touch that reaches it.
class CountingLayer : public Layer
{
public:
    // Autoreleased like the engine's own nodes: the parent's reference keeps the layer once the
    // pool drains, so add it to the scene before the next frame.
    static CountingLayer* create()
    {
        auto* l = new CountingLayer();
        l->init();
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch*, Event*) override
    {
        // Counts presses alone; returning true claims the touch.
        ++began;
        return true;
    }
    int began = 0;
};

// What a game menu does: it takes over the press and reads the state and
// the selected item the engine menu keeps.
class PressMenu : public Menu
{
public:
    static PressMenu* create(const std::vector<MenuItem*>& items) { return createOfKind<PressMenu>(items); }
    bool onTouchBegan(Touch* touch, Event* event) override
    {
        // A refused press leaves before the two recording lines, so stateAfterPress and pressed
        // keep what they held.
        if (!canTakeTouch())
            return false;
        bool taken = Menu::onTouchBegan(touch, event);
        // Read after the base call, since it is the base handler that starts tracking and picks
        // the item.
        stateAfterPress = _state;
        pressed = _selectedItem;
        return taken;
    }
    State stateAfterPress = State::WAITING;
    MenuItem* pressed = nullptr;
};

// A bare node stands in for a sprite. Its 100 x 100 size becomes the item's size, so an item at
// (200, 200) takes touches from 150 to 250 on both axes.
Node* image(const char* name)
{
    Node* n = Node::create();
    n->setContentSize(Size(100, 100));
    n->setName(name);
    return n;
}

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The director is shared by the whole process, so each test starts by clearing what an
        // earlier one may have left.
        director()->reset();
        scene = Scene::create();
        director()->runWithScene(scene);
        below = CountingLayer::create();
        scene->addChild(below, 0);
        a = makeItem("a", Vec2(200, 200));
        b = makeItem("b", Vec2(400, 200));
        // The null ends the variable argument list; the menu cannot tell where the items stop
        // without it.
        menu = Menu::create(a, b, nullptr);
        // A new menu sits at the screen's centre. Moving it to the origin makes item positions
        // equal to screen points, so a tap can use the item's own coordinates.
        menu->setPosition(Vec2(0, 0));
        scene->addChild(menu, 1);
        // One step lets the scene start running before a test queues its first touch.
        frame();
    }

    void TearDown() override { director()->reset(); }

    static Director* director() { return Director::getInstance(); }
    static void frame() { director()->mainLoopStep(kFrame); }

    MenuItemSprite* makeItem(const char* name, const Vec2& at)
    {
        // The handler keeps the name pointer, not a copy of the text, so pass a literal. It also
        // captures the fixture, so the item must not fire after the test ends.
        auto* item =
            MenuItemSprite::create(image("normal"), image("selected"), image("disabled"), [this, name](Ref* sender) {
                fired.push_back(name);
                senders.push_back(sender);
            });
        item->setPosition(at);
        return item;
    }

    void tap(const Vec2& p)
    {
        // Both phases go in before one frame, so press and release are handled in order within the
        // same step.
        director()->queueTouch(Director::TouchPhase::BEGAN, p);
        director()->queueTouch(Director::TouchPhase::ENDED, p);
        frame();
    }

    Scene* scene = nullptr;
    CountingLayer* below = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* a = nullptr;
    MenuItemSprite* b = nullptr;
    // Grows in step with senders: entry i of both lists comes from the same activation.
    std::vector<std::string> fired;
    std::vector<Ref*> senders;
};

// The menu swallows a touch only when it lands on an enabled, visible item
// of an enabled, visible menu; every other touch reaches the layer below.
TEST_F(MenuTest, SwallowsOnlyATouchOnAnEnabledVisibleItem)
{
    struct Case
    {
        const char* name;
        Vec2 point;
        // A plain function pointer is enough because the case lambdas capture nothing.
        void (*setup)(Menu*, MenuItem*);
        bool itemFires;
    };
    // Item a spans 150 to 250, so (249, 151) is one unit inside its right and bottom edges. Item b
    // starts at x 350, which leaves (300, 200) in the gap between them.
    const std::vector<Case> cases = {
        {"on the item", Vec2(200, 200), [](Menu*, MenuItem*) {}, true},
        {"on the item's edge", Vec2(249, 151), [](Menu*, MenuItem*) {}, true},
        {"beside the item", Vec2(300, 200), [](Menu*, MenuItem*) {}, false},
        {"item disabled", Vec2(200, 200), [](Menu*, MenuItem* i) { i->setEnabled(false); }, false},
        {"item hidden", Vec2(200, 200), [](Menu*, MenuItem* i) { i->setVisible(false); }, false},
        {"menu disabled", Vec2(200, 200), [](Menu* m, MenuItem*) { m->setEnabled(false); }, false},
        {"menu hidden", Vec2(200, 200), [](Menu* m, MenuItem*) { m->setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        below->began = 0;
        // All cases share one menu, so what the previous setup switched off is switched on again
        // first.
        a->setEnabled(true);
        a->setVisible(true);
        menu->setEnabled(true);
        menu->setVisible(true);
        c.setup(menu, a);
        tap(c.point);
        EXPECT_EQ(fired.size(), c.itemFires ? 1u : 0u);
        // The opposite of the line above: a touch must reach exactly one of item and layer, not
        // both or neither.
        EXPECT_EQ(below->began, c.itemFires ? 0 : 1);
        EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    }
}

TEST_F(MenuTest, AnInvisibleAncestorHidesTheMenuFromTouches)
{
    // Only the holder gets hidden. The inner menu and its item stay visible themselves, so the
    // menu has to look up its chain of parents to refuse the touch.
    Node* holder = Node::create();
    scene->addChild(holder, 2);
    auto* item = makeItem("held", Vec2(600, 600));
    Menu* inner = Menu::createWithArray({item});
    inner->setPosition(Vec2(0, 0));
    holder->addChild(inner);
    holder->setVisible(false);
    tap(Vec2(600, 600));
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(below->began, 1);
    holder->setVisible(true);
    tap(Vec2(600, 600));
    EXPECT_EQ(fired, (std::vector<std::string>{"held"}));
}

TEST_F(MenuTest, TracksTheItemUnderTheFingerAndActivatesOnRelease)
{
    // Only the press is queued, so the frame ends with the finger still down and the held state
    // can be checked.
    director()->queueTouch(Director::TouchPhase::BEGAN, Vec2(200, 200));
    frame();
    EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
    EXPECT_EQ(menu->getSelectedItem(), a);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());

    // (410, 190) lies in b's square, 350 to 450 by 150 to 250, so one move hands the selection
    // from a to b.
    director()->queueTouch(Director::TouchPhase::MOVED, Vec2(410, 190));
    frame();
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    EXPECT_EQ(menu->getSelectedItem(), b);
    EXPECT_TRUE(b->isSelected());

    director()->queueTouch(Director::TouchPhase::ENDED, Vec2(410, 190));
    frame();
    // The item under the finger at release fires, not the one first pressed.
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], b);
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);

    // Sliding off every item and lifting runs nothing.
    director()->queueTouch(Director::TouchPhase::BEGAN, Vec2(200, 200));
    // (300, 500) is above both items, whose tops are at y 250.
    director()->queueTouch(Director::TouchPhase::MOVED, Vec2(300, 500));
    director()->queueTouch(Director::TouchPhase::ENDED, Vec2(300, 500));
    frame();
    // The list was not cleared, so this one entry is still b's from the release before.
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, HandlerGetsTheItemWithItsTag)
{
    int tag = -1;
    b->setTag(12);
    // Replaces the fixture's handler, so this tap adds nothing to fired. The local tag is captured
    // by reference, which holds because the handler runs inside the tap below.
    b->setCallback([&](Ref* sender) { tag = static_cast<Node*>(sender)->getTag(); });
    tap(Vec2(400, 200));
    EXPECT_EQ(tag, 12);
    EXPECT_EQ(menu->getChildByTag(12), b);
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledImage)
{
    // The images switch inside setEnabled itself; no frame is needed before the checks.
    a->setEnabled(false);
    EXPECT_TRUE(a->getDisabledImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_FALSE(a->getSelectedImage()->isVisible());
    a->setEnabled(true);
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    EXPECT_FALSE(a->getDisabledImage()->isVisible());

    // Without a disabled image the normal one stays.
    auto* plain = MenuItemSprite::create(image("n"), image("s"));
    plain->setEnabled(false);
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    // The item is disabled and has no handler, so the call only has to return quietly.
    plain->activate();
    EXPECT_EQ(plain->getContentSize(), Size(100, 100));
}

TEST_F(MenuTest, ImageItemMakesSpritesOfTheNamedPicturesOnly)
{
    int calls = 0;
    auto* item = MenuItemImage::create("no_such_button.png", "", [&](Ref*) { ++calls; });
    // Fatal on null, because later lines call through this pointer.
    ASSERT_NE(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // With no selected image to swap in, the normal one has to stay, or the item would disappear
    // while held.
    item->selected();
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    item->activate();
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuTest, OpacityCascadesToItemsAndTheirImages)
{
    menu->setOpacity(128);
    EXPECT_EQ(a->getDisplayedOpacity(), 128);
    EXPECT_EQ(a->getNormalImage()->getDisplayedOpacity(), 128);
    a->setOpacity(128);
    // The image gets the product of both levels: 128 * 128 / 255 is about 64.
    EXPECT_EQ(a->getNormalImage()->getDisplayedOpacity(), 64);
}

TEST_F(MenuTest, BuiltFromAListOrAVectorInOrder)
{
    auto* x = makeItem("x", Vec2(0, 0));
    auto* y = makeItem("y", Vec2(0, 0));
    Menu* fromList = Menu::create(x, y, nullptr);
    ASSERT_EQ(fromList->getChildrenCount(), 2u);
    EXPECT_EQ(fromList->getChildren()[0], x);
    EXPECT_EQ(fromList->getChildren()[1], y);
    Menu* fromVector = Menu::createWithArray({makeItem("p", Vec2(0, 0)), makeItem("q", Vec2(0, 0))});
    EXPECT_EQ(fromVector->getChildrenCount(), 2u);
    // No arguments give an empty menu, not a null one.
    EXPECT_EQ(Menu::create()->getChildrenCount(), 0u);
    // Screens place menus themselves; until then the origin is the screen's centre.
    Size win = director()->getWinSize();
    EXPECT_EQ(fromVector->getPosition(), Vec2(win.width / 2, win.height / 2));
}

TEST_F(MenuTest, SubclassTakesOverThePressAndSeesTheState)
{
    // Placed far from a and b, so only the custom menu can take the press at this point.
    auto* c = makeItem("c", Vec2(100, 900));
    PressMenu* custom = PressMenu::create({c});
    custom->setPosition(Vec2(0, 0));
    scene->addChild(custom, 3);
    director()->queueTouch(Director::TouchPhase::BEGAN, Vec2(100, 900));
    frame();
    EXPECT_EQ(custom->stateAfterPress, Menu::State::TRACKING_TOUCH);
    EXPECT_EQ(custom->pressed, c);
    director()->queueTouch(Director::TouchPhase::ENDED, Vec2(100, 900));
    frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"c"}));
    // The subclass hands on the base result, so the press is still swallowed.
    EXPECT_EQ(below->began, 0);
}

TEST_F(MenuTest, LabelItemSwellsWhileHeldAndGreysWhenDisabled)
{
    Node* text = Node::create();
    text->setContentSize(Size(80, 30));
    int calls = 0;
    auto* item = MenuItemLabel::create(text, [&](Ref*) { ++calls; });
    item->setPosition(Vec2(360, 1000));
    Menu* m = Menu::create(item, nullptr);
    m->setPosition(Vec2(0, 0));
    scene->addChild(m, 4);
    EXPECT_EQ(item->getContentSize(), Size(80, 30));

    director()->queueTouch(Director::TouchPhase::BEGAN, Vec2(360, 1000));
    // Ten frames are about 0.17 s, long enough for the swelling to reach its full 1.2.
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    director()->queueTouch(Director::TouchPhase::ENDED, Vec2(360, 1000));
    frame();
    EXPECT_EQ(calls, 1);
    // Release restores the scale within its own frame, with no shrinking to wait for.
    EXPECT_EQ(item->getScale(), 1.0f);

    item->setEnabled(false);
    // The grey goes onto the text node, not just the item around it.
    EXPECT_EQ(text->getColor(), Color3B(126, 126, 126));
    tap(Vec2(360, 1000));
    EXPECT_EQ(calls, 0 + 1);
    item->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3B::WHITE);
}

TEST_F(MenuTest, ItemsRemovedMidTouchAreForgotten)
{
    director()->queueTouch(Director::TouchPhase::BEGAN, Vec2(200, 200));
    frame();
    ASSERT_EQ(menu->getSelectedItem(), a);
    // The children go while a touch is down. The menu must drop its selected item here, or the
    // release would reach a node that may be gone.
    menu->removeAllChildren();
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    director()->queueTouch(Director::TouchPhase::ENDED, Vec2(200, 200));
    frame();
    EXPECT_TRUE(fired.empty());
    // The release still ends the tracking although there was no item left to activate.
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

TEST_F(MenuTest, HandlerMayRemoveItsOwnMenu)
{
    Menu* held = menu;
    // Keeps the menu alive past its own removal, so its parent and state can be read afterwards.
    held->retain();
    a->setCallback([this](Ref*) { menu->removeFromParentAndCleanup(true); });
    tap(Vec2(200, 200));
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(held->getState(), Menu::State::WAITING);
    // Gives up the extra reference. Do not use menu, a or b after this line.
    held->release();
    frame();
    tap(Vec2(200, 200));
    // The first tap was swallowed by the menu; only this second one, at the same point, reaches
    // the layer.
    EXPECT_EQ(below->began, 1);

    // Nothing else holds this one: it goes while its own release is handled.
    auto* last = makeItem("last", Vec2(500, 700));
    // Finds the menu through the sender, so nothing has to be captured or retained.
    last->setCallback([](Ref* sender) { static_cast<Node*>(sender)->getParent()->removeFromParent(); });
    Menu* lone = Menu::create(last, nullptr);
    lone->setPosition(Vec2(0, 0));
    scene->addChild(lone, 5);
    // Draining the pool during this step leaves the scene as the menu's only owner before the tap.
    frame();
    tap(Vec2(500, 700));
    // Still 1: the menu took this tap even though it was removed while handling it.
    EXPECT_EQ(below->began, 1);
    tap(Vec2(500, 700));
    EXPECT_EQ(below->began, 2);
}

} // namespace
