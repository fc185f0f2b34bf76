/*
 * Checks nodes mostly without running a scene: transforms and bounding boxes against values worked
 * out by hand, then child order, lookup and removal, cascading opacity and colour, and reference
 * counts. Nodes come autoreleased from their factories, so the tests free nothing unless they
 * retained it. The last test ties a layer to the touch and schedule services and steps the main
 * loop after the layer has gone.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

class NodeTest : public ::testing::Test
{
protected:
    // The director outlives each test, so it is reset even where a test touched it only through a
    // node.
    void TearDown() override { Director::getInstance()->reset(); }
};

// The default tolerance suits a single conversion; round trips pass a wider one because rounding
// adds up over several matrices.
void expectNear(const Vec2& a, const Vec2& b, float eps = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

void expectRect(const Rect& r, float x, float y, float w, float h)
{
    EXPECT_NEAR(r.origin.x, x, 1e-3f);
    EXPECT_NEAR(r.origin.y, y, 1e-3f);
    EXPECT_NEAR(r.size.width, w, 1e-3f);
    EXPECT_NEAR(r.size.height, h, 1e-3f);
}

} // namespace

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation)
{
    struct Case
    {
        Vec2 anchor;
        float sx, sy, rot;
        // Take scale 2 x 0.5 at 90 degrees: 100 x 50 becomes 200 x 25, then 25 x 200 once turned.
        // Centred on (200, 300), its corner is (200 - 12.5, 300 - 100) = (187.5, 200). A negative
        // scale mirrors the node but the box keeps a positive width.
        Rect expect;
    };
    // A 100 x 50 node at (200, 300).
    const Case cases[] = {
        {{0.f, 0.f}, 1.f, 1.f, 0.f, {200, 300, 100, 50}},
        {{0.5f, 0.5f}, 1.f, 1.f, 0.f, {150, 275, 100, 50}},
        {{0.5f, 0.5f}, 2.f, 1.f, 0.f, {100, 275, 200, 50}},
        {{0.5f, 0.5f}, 1.f, 1.f, 90.f, {175, 250, 50, 100}},
        {{0.5f, 0.5f}, 2.f, 0.5f, 90.f, {187.5f, 200, 25, 200}},
        // Clockwise: the right edge of a bottom-left anchored node swings down.
        {{0.f, 0.f}, 1.f, 1.f, 90.f, {200, 200, 50, 100}},
        {{0.5f, 0.5f}, -1.f, 1.f, 0.f, {150, 275, 100, 50}},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize(Size(100, 50));
        n->setPosition(200, 300);
        n->setAnchorPoint(c.anchor);
        n->setScaleX(c.sx);
        n->setScaleY(c.sy);
        n->setRotation(c.rot);
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << " scale " << c.sx << "x" << c.sy << " rot "
                                        << c.rot);
        expectRect(n->getBoundingBox(), c.expect.origin.x, c.expect.origin.y, c.expect.size.width,
                   c.expect.size.height);
    }
}

TEST_F(NodeTest, RotationIsClockwise)
{
    // Left at the origin without a parent, so the world point shows the rotation alone.
    Node* n = Node::create();
    n->setRotation(90.f);
    // (1, 0) in the node turns to (0, -1): clockwise on a y-up screen.
    expectNear(n->convertToWorldSpace(Vec2(1, 0)), Vec2(0, -1));
}

TEST_F(NodeTest, WorldAndNodeSpaceRoundTrip)
{
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setPosition(30, 40);
    root->setScale(1.5f);
    mid->setContentSize(Size(200, 100));
    mid->setAnchorPoint(Vec2(0.5f, 0.5f));
    mid->setPosition(100, 50);
    mid->setRotation(33.f);
    // Uneven scale above a rotated leaf shears the leaf's axes, so the way back needs a true
    // matrix inverse; undoing angles and scales one by one would miss.
    mid->setScale(0.8f, 1.7f);
    leaf->setPosition(-12, 7);
    leaf->setRotation(-71.f);
    leaf->setScale(2.f);
    for (Vec2 p : {Vec2(0, 0), Vec2(10, -5), Vec2(123.5f, 456.25f), Vec2(-300, 20)}) {
        Vec2 w = leaf->convertToWorldSpace(p);
        expectNear(leaf->convertToNodeSpace(w), p, 2e-3f);
        // The same trip in the other order, treating p as a world point first.
        Vec2 back = leaf->convertToWorldSpace(leaf->convertToNodeSpace(p));
        expectNear(back, p, 2e-3f);
    }
    // A known point: mid's anchor is at its parent position.
    expectNear(mid->convertToWorldSpaceAR(Vec2::ZERO), Vec2(30 + 1.5f * 100, 40 + 1.5f * 50));
}

TEST_F(NodeTest, LayersPlaceTheirLowerLeftCorner)
{
    Layer* l = Layer::create();
    l->setPosition(10, 20);
    l->setScale(2.f);
    Size s = l->getContentSize();
    // The corner stays at the position whatever the scale.
    expectNear(l->convertToWorldSpace(Vec2::ZERO), Vec2(10, 20));
    // The far corner moves by twice the size, which shows the scaling grows out of the lower left
    // corner.
    expectNear(l->convertToWorldSpace(Vec2(s.width, s.height)), Vec2(10 + 2 * s.width, 20 + 2 * s.height));
}

TEST_F(NodeTest, ChildrenDrawByZThenInsertion)
{
    Node* p = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    p->addChild(a, 1);
    p->addChild(b, -1);
    p->addChild(c, 1);
    p->addChild(d, 0);
    // Sorted by hand, as no frame runs here to do it before the order is read.
    p->sortAllChildren();
    // b at -1 and d at 0 come first; a and c share z 1 and keep the order they were added in.
    EXPECT_EQ(p->getChildren(), (std::vector<Node*>{b, d, a, c}));
    a->setLocalZOrder(1); // reordering at the same z moves it after its peers
    p->sortAllChildren();
    EXPECT_EQ(p->getChildren(), (std::vector<Node*>{b, d, c, a}));
}

TEST_F(NodeTest, TagsNamesAndRemoval)
{
    Node* p = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    p->addChild(a, 0, 7);
    p->addChild(b, 0, "bee");
    EXPECT_EQ(p->getChildByTag(7), a);
    EXPECT_EQ(p->getChildByName("bee"), b);
    EXPECT_EQ(p->getChildByTag(8), nullptr);
    p->removeChildByTag(7);
    // Reading a is still valid: the pool has not drained, so its creation reference keeps the node
    // alive without a parent.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(p->getChildrenCount(), 1u);
    b->removeFromParent();
    EXPECT_EQ(p->getChildrenCount(), 0u);
    p->addChild(a);
    p->addChild(b);
    p->addChild(a); // already a child: ignored
    EXPECT_EQ(p->getChildrenCount(), 2u);
    p->removeAllChildren();
    EXPECT_EQ(p->getChildrenCount(), 0u);
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(NodeTest, VisibilityOpacityAndColourCascade)
{
    Node* p = Node::create();
    Node* c = Node::create();
    Node* g = Node::create();
    p->addChild(c);
    c->addChild(g);
    EXPECT_FALSE(g->isAnyAncestorInvisible());
    p->setVisible(false);
    EXPECT_TRUE(g->isAnyAncestorInvisible());
    // The node's own flag does not count, only those above it.
    EXPECT_FALSE(p->isAnyAncestorInvisible());
    p->setVisible(true);

    p->setOpacity(128);
    c->setOpacity(128);
    EXPECT_EQ(c->getDisplayedOpacity(), 128); // no cascade by default
    p->setCascadeOpacityEnabled(true);
    // Switching the cascade on updates the child at once: 128 * 128 / 255 is about 64.
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
    EXPECT_EQ(g->getDisplayedOpacity(), 255); // c does not cascade
    c->setCascadeOpacityEnabled(true);
    // g's own opacity is 255, so it shows just what c passes down, the 64 and not c's own 128.
    EXPECT_EQ(g->getDisplayedOpacity(), 64);

    p->setColor(Color3B(255, 0, 128));
    // Colour has a flag of its own; the opacity cascade switched on above does not carry it.
    EXPECT_EQ(c->getDisplayedColor(), Color3B::WHITE);
    p->setCascadeColorEnabled(true);
    EXPECT_EQ(c->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(NodeTest, ParentsRetainChildrenAndThePoolDrains)
{
    Node* p = Node::create();
    Node* c = Node::create();
    // Without this the drain below would delete p, and c with it.
    p->retain();
    p->addChild(c);
    // One reference from creation, still owed to the pool, and one from the parent.
    EXPECT_EQ(c->getReferenceCount(), 2u);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(c->getReferenceCount(), 1u);
    p->release(); // deletes p and with it c; ASan would flag a leak or double free
}

TEST_F(NodeTest, LayerHeldByValueDestructsCleanly)
{
    struct Popup : Layer
    {
        bool init() override
        {
            if (!Layer::init())
                return false;
            addChild(LayerColor::create(Color4B::BLACK));
            // The touch listener and the timer below tie the layer to shared services, which must
            // let go of it when it is destroyed.
            setTouchEnabled(true);
            schedule([](float) {}, 0.1f, "tick");
            return true;
        }
    };
    {
        // Lives on the stack and never enters the pool, so the end of the scope destroys it, not a
        // release.
        Popup p;
        ASSERT_TRUE(p.init());
        AutoreleasePool::instance().drain();
        // Still 1, so neither touch nor timer holds a lasting reference that would outlive the
        // stack object.
        EXPECT_EQ(p.getReferenceCount(), 1u);
        EXPECT_EQ(p.getChildrenCount(), 1u);
    }
    // The layer is gone by now; a listener or timer left behind would make this step work with a
    // dead object.
    Director::getInstance()->mainLoopStep(1.f / 60);
}
