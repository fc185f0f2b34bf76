// The screen kit's node-relative point: parts of the node's own size, in its
// own space, so a child put there lands on the same spot of the node however
// the node is anchored, scaled or placed.
#include <gtest/gtest.h>

#include "core/ui/Screen_Kit.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Node.h"

TEST(ScreenKit, AtIsAPartOfTheNodesOwnSizeWhateverItsAnchorScaleAndPlace)
{
    struct Case
    {
        const char* name;
        eng::Vec2 anchor;
        float scale;
        eng::Vec2 position;
    } cases[] = {
        {"anchored at its corner", eng::Vec2(0.f, 0.f), 1.f, eng::Vec2(0.f, 0.f)},
        {"centred and placed", eng::Vec2(0.5f, 0.5f), 1.f, eng::Vec2(360.f, 640.f)},
        {"top right, doubled", eng::Vec2(1.f, 1.f), 2.f, eng::Vec2(700.f, 1200.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(300.f, 200.f));
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scale);
        node->setPosition(c.position);

        EXPECT_EQ(At(node, 0.f, 0.f), eng::Vec2(0.f, 0.f));
        EXPECT_EQ(At(node, 0.25f, 0.75f), eng::Vec2(75.f, 150.f));
        EXPECT_EQ(At(node, 1.f, 1.f), eng::Vec2(300.f, 200.f));
        // outside the node as well: a button hanging below its panel
        EXPECT_EQ(At(node, 0.5f, -0.2f), eng::Vec2(150.f, -40.f));

        // the middle of the node is where its bounding box has its middle
        const eng::Rect box = node->getBoundingBox();
        const eng::Vec2 mid = node->convertToWorldSpace(At(node, 0.5f, 0.5f));
        EXPECT_FLOAT_EQ(mid.x, box.origin.x + box.size.width / 2.f);
        EXPECT_FLOAT_EQ(mid.y, box.origin.y + box.size.height / 2.f);
    }
    eng::AutoreleasePool::instance().drain();
}
