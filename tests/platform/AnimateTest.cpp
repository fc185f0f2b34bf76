/*
 * Runs Animate, RepeatForever, FlipX and FlipY on a sprite with a fixed clock and checks what the
 * sprite shows after a given number of updates. The fixture enters a root node by hand and hangs
 * the sprite on it, and step() then feeds the director's action manager one sixtieth of a second
 * at a time, so results do not hang on real time. The sprite frames have no texture and are told
 * apart by pointer alone.
 */
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/action/ActionManager.h"
#include "platform/action/Animate.h"
#include "platform/action/Animation.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

const float kFrame = 1.0f / 60.0f;

class AnimateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Director::getInstance()->reset();
        root = Node::create();
        // Paired with the release in TearDown, so root outlives every step of the test.
        root->retain();
        root->onEnter();
        for (int i = 0; i < 4; ++i)
            frames.push_back(SpriteFrame::create(nullptr, Rect(10.0f * i, 0, 10, 10)));
        original = SpriteFrame::create(nullptr, Rect(0, 90, 20, 20));
        sprite = Sprite::createWithSpriteFrame(original);
        root->addChild(sprite);
    }

    void TearDown() override
    {
        root->onExit();
        root->release();
        Director::getInstance()->reset();
    }

    static void step(int n)
    {
        for (int i = 0; i < n; ++i)
            Director::getInstance()->getActionManager()->update(kFrame);
    }

    Node* root = nullptr;
    Sprite* sprite = nullptr;
    SpriteFrame* original = nullptr;
    std::vector<SpriteFrame*> frames;
};

// Four frames at 0.05 s (three frames of the screen each): the first shows
// at once, the last stays when the run ends.
TEST_F(AnimateTest, ShowsEachFrameInTurnAndKeepsTheLast)
{
    sprite->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.05f)));
    std::vector<SpriteFrame*> seen;
    for (int i = 0; i < 12; ++i) {
        step(1);
        seen.push_back(sprite->getSpriteFrame());
    }
    // Each update adds its full step, the first one included. After two updates 2/60 s is still
    // under 0.05 s; the third reaches it and shows frames[1], the sixth frames[2], the ninth
    // frames[3], which then holds to the twelfth, where the 0.2 s run ends.
    std::vector<SpriteFrame*> expected = {frames[0], frames[0], frames[1], frames[1], frames[1], frames[2],
                                          frames[2], frames[2], frames[3], frames[3], frames[3], frames[3]};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[3]);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked)
{
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.05f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    step(4);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[1]);
    // 4 + 20 updates go well past the twelve of the whole run, so the restore at its end has
    // happened.
    step(20);
    EXPECT_EQ(sprite->getSpriteFrame(), original);

    // Also when stopped half-way.
    sprite->runAction(Animate::create(animation));
    step(5);
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getSpriteFrame(), original);
}

TEST_F(AnimateTest, LoopsForeverAndOnPlainNodesDoesNothing)
{
    sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.05f))));
    step(12 * 10 + 1); // ten rounds of twelve screen frames, then the first of the next
    EXPECT_EQ(sprite->getSpriteFrame(), frames[0]);
    // 121 + 11 = 132 updates, the last of the eleventh round: frames[3] is still up, as frames[0]
    // returns only with the next update.
    step(11);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[3]);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);

    Node* plain = Node::create();
    root->addChild(plain);
    plain->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.05f)));
    step(20);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, FlipMirrorsASprite)
{
    sprite->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), nullptr));
    // Both flips are instant, so a single update has to carry the sequence through its second
    // action.
    step(1);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    sprite->runAction(FlipX::create(false));
    step(1);
    EXPECT_FALSE(sprite->isFlippedX());
}

} // namespace
