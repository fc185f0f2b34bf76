/*
 * Sprites are checked first for sizes, rects, offsets and textures, then in drawing: many sprites
 * from one texture must go out in one draw call, and a scene run by the director must reach the
 * pixels of the frame. The fixture puts one texture and two frames of it into the shared caches,
 * so tests can ask for the frames by name, and empties the caches afterwards. The last test also
 * takes over the global director and resets it before and after.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class SpriteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Image img;
        fillImage(img, 32, 16, 0xffffffff);
        // Added from memory under a made-up key, so no picture file is needed.
        tex = TextureCache::getInstance().addImage(img, "sprite-test");
        SpriteFrameCache& fc = SpriteFrameCache::getInstance();
        fc.addSpriteFrame(SpriteFrame::create(tex, Rect(0, 0, 8, 8)), "plain");
        // A 6 x 4 cut of a picture that was 12 x 10 before trimming, its centre moved by (2, -1).
        fc.addSpriteFrame(SpriteFrame::create(tex, Rect(8, 0, 6, 4), false, Vec2(2, -1), Size(12, 10)), "trimmed");
    }
    void TearDown() override
    {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::instance().drain();
    }
    Texture2D* tex = nullptr;
};

} // namespace

TEST_F(SpriteTest, FramesTexturesAndRects)
{
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed");
    EXPECT_FALSE(s->isMissing());
    EXPECT_EQ(s->getContentSize(), Size(12, 10)); // the untrimmed size
    EXPECT_EQ(s->getTextureRect(), Rect(8, 0, 6, 4));
    // the trimmed rect sits off centre by the frame's offset
    EXPECT_EQ(s->getOffsetPosition(), Vec2(2 + 3, -1 + 3));
    // The margins that centre the rect are (12 - 6) / 2 = 3 and (10 - 4) / 2 = 3. Flipping in x
    // turns the sign of the offset's x only, so the position goes from (5, 2) to (1, 2).
    s->setFlippedX(true);
    EXPECT_EQ(s->getOffsetPosition(), Vec2(-2 + 3, -1 + 3));

    Sprite* other = Sprite::createWithSpriteFrameName("plain");
    other->setSpriteFrame(s->getSpriteFrame());
    EXPECT_TRUE(other->isFrameDisplayed(SpriteFrameCache::getInstance().getSpriteFrameByName("trimmed")));
    EXPECT_EQ(other->getContentSize(), Size(12, 10));

    // set by texture and rect, then copied through the frame made for it
    Sprite* byRect = Sprite::createWithTexture(tex, Rect(16, 8, 4, 4));
    EXPECT_EQ(byRect->getContentSize(), Size(4, 4));
    Sprite* copy = Sprite::create();
    copy->setSpriteFrame(byRect->getSpriteFrame());
    EXPECT_EQ(copy->getTexture(), tex);
    EXPECT_EQ(copy->getTextureRect(), Rect(16, 8, 4, 4));

    s->setTexture(tex);
    // A rect set by hand replaces the untrimmed size as well: the content becomes 3 x 5, no longer
    // 12 x 10, and the sprite stops counting as showing the frame.
    s->setTextureRect(Rect(0, 0, 3, 5));
    EXPECT_EQ(s->getContentSize(), Size(3, 5));
    EXPECT_FALSE(s->isFrameDisplayed(SpriteFrameCache::getInstance().getSpriteFrameByName("trimmed")));

    // an untextured coloured rectangle
    Sprite* box = Sprite::create();
    EXPECT_EQ(box->getTexture(), nullptr);
    box->setTextureRect(Rect(0, 0, 30, 20));
    box->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(box->getContentSize(), Size(30, 20));
    // Having no texture is not the same as missing, which marks a picture that could not be
    // loaded.
    EXPECT_FALSE(box->isMissing());
}

TEST_F(SpriteTest, FromAFileWithARect)
{
    TempDir dir;
    ASSERT_TRUE(writeSolidPng(dir.file("pic.png"), 20, 10, 0x336699ff));
    Sprite* whole = Sprite::create(dir.file("pic.png"));
    EXPECT_EQ(whole->getContentSize(), Size(20, 10));
    Sprite* part = Sprite::create(dir.file("pic.png"), Rect(5, 2, 6, 4));
    EXPECT_EQ(part->getContentSize(), Size(6, 4));
    EXPECT_EQ(part->getTexture(), whole->getTexture());
    // A file that is not there still gives a sprite, not null; isMissing is how to tell.
    EXPECT_TRUE(Sprite::create(dir.file("nope.png"), Rect(0, 0, 4, 4))->isMissing());
}

TEST_F(SpriteTest, NullBackendCountsDrawCallsAndKnowsTextureSizes)
{
    // runs on whichever backend the process has; under ctest that is null
    EXPECT_EQ(tex->getPixelsWide(), 32);
    EXPECT_EQ(tex->getPixelsHigh(), 16);
    Node* root = Node::create();
    for (int i = 0; i < 500; ++i)
        root->addChild(Sprite::createWithSpriteFrameName(i % 2 ? "plain" : "trimmed"));
    Renderer& r = drawFrame(root);
    // The sprites alternate between two frames, but both lie on one texture, so their 500 commands
    // merge into one draw call.
    EXPECT_EQ(r.getDrawCalls(), 1);
    EXPECT_EQ(r.getCommandCount(), 500);
}

TEST_F(SpriteTest, TheDirectorDrawsTheRunningSceneEveryFrame)
{
    std::string why;
    ASSERT_NE(headlessGL(48, 80, &why), nullptr) << why;
    Director* d = Director::getInstance();
    d->reset();
    d->setFrameSize(48, 80);
    // 48 / 24 and 80 / 40 are both 2, so the design fills the frame without bars.
    d->setDesignResolutionSize(24, 40, ResolutionPolicy::SHOW_ALL);
    attachRenderer(d);
    Scene* scene = Scene::create();
    // 12 design units make 24 of the 48 pixels: x = 10 falls on the layer and x = 36 beside it.
    // The colour (10, 200, 30) is the 0x0ac81e checked below.
    scene->addChild(LayerColor::create(Color4B(10, 200, 30, 255), 12, 40));
    d->runWithScene(scene);
    d->mainLoopStep(1.f / 60.f); // the scene change lands at the end of a frame
    // The first step only brings the scene in; this one draws it.
    d->mainLoopStep(1.f / 60.f);
    Image img;
    ASSERT_TRUE(Renderer::getInstance().readFrame(img));
    ASSERT_EQ(img.getWidth(), 48);
    // the design is scaled 2x onto the frame; the layer covers its left half
    EXPECT_LE(colourDistance(img.pixelAt(10, 40), 0x0ac81eff), 2) << colourText(img.pixelAt(10, 40));
    EXPECT_LE(colourDistance(img.pixelAt(36, 40), 0x000000ff), 2) << colourText(img.pixelAt(36, 40));
    // The director is shared by the whole process, so it is handed back without the renderer and
    // reset.
    detachRenderer(d);
    d->reset();
}
