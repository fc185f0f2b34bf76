/*
 * Draws small scenes headlessly and compares single pixels of the frame read back with colours
 * worked out by hand. Each test builds nodes under the fixture's root; render() draws one frame
 * and reads it, while drawUnread() leaves it unread, which the last tests need because headless
 * frames are rasterised only on a read. Probe points are in design units with y up and are turned
 * into image rows with y down. The renderer, the caches and the autorelease pool are shared by the
 * whole process, so the fixture empties or resets what tests leave in them.
 */
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/GLView.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/base/AutoreleasePool.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

// The frame and the design area have the same size, so one design unit is one pixel, except in the
// letterbox test, which changes the design size for a while.
const int W = 64, H = 64;

// Red is the highest byte and alpha the lowest, which is why tests read alpha with & 0xff.
// Channels are not masked, so sums that may pass 255 have to be capped before they come here.
uint32_t rgba(int r, int g, int b, int a = 255)
{
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | uint32_t(a);
}

class RenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string why;
        view = headlessGL(W, H, &why);
        // On failure SetUp stops here with root still null, and TearDown, which still runs, checks
        // for that.
        ASSERT_NE(view, nullptr) << why;
        root = Node::create();
        // Keeps the tree alive across the drains of the autorelease pool, one of which happens in
        // the middle of a test.
        root->retain();
    }
    void TearDown() override
    {
        if (root)
            root->release();
        // Only one test turns this on, but it is turned off here so that it goes off even when
        // that test stops early.
        Renderer::getInstance().setShowMissing(false);
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        // Comes last, so that whatever the steps above hand to the pool goes in the same drain.
        AutoreleasePool::instance().drain();
    }

    // One frame of the tree, read back.
    void render(Image& out)
    {
        // A read takes the latest frame, so drawing has to come first. The fatal check below
        // returns from render() only; the test goes on with whatever image it has.
        drawUnread();
        ASSERT_TRUE(Renderer::getInstance().readFrame(out));
    }

    // One frame of the tree that nothing reads (headless: not rasterised yet).
    void drawUnread()
    {
        // The tree is drawn over opaque black, so a probe where nothing was drawn expects rgba(0,
        // 0, 0).
        Renderer& r = Renderer::getInstance();
        r.beginFrame(Color4B(0, 0, 0, 255));
        root->visit(r, AffineTransform::IDENTITY, 0);
        r.endFrame();
    }

    // The lengths are compared before the bytes, because std::equal reads as many bytes from b as
    // a has.
    static bool samePixels(const Image& a, const Image& b)
    {
        return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() && a.getDataLen() == b.getDataLen() &&
               std::equal(a.getData(), a.getData() + a.getDataLen(), b.getData());
    }

    // Design point (y up) to the screenshot's pixel (y down).
    static uint32_t at(const Image& img, int x, int y) { return img.pixelAt(x, H - 1 - y); }

    // The tolerance takes up rounding in blending and sampling. The colours the tests tell apart
    // lie much further from each other than the default of 3.
    void expectNear(const Image& img, int x, int y, uint32_t want, const char* what, int tolerance = 3)
    {
        uint32_t got = at(img, x, y);
        EXPECT_LE(colourDistance(got, want), tolerance)
            << what << " at (" << x << "," << y << "): got " << colourText(got) << ", want " << colourText(want);
    }

    // The key holds the size, so 8 by 8 and 4 by 4 become "white8x8" and "white4x4" and do not
    // share a cache entry. White takes on a sprite's tint unchanged, so the expected colour is the
    // tint itself.
    Texture2D* whiteTexture(int w, int h)
    {
        Image img;
        fillImage(img, w, h, rgba(255, 255, 255));
        return TextureCache::getInstance().addImage(img, "white" + std::to_string(w) + "x" + std::to_string(h));
    }

    // Covers the whole design area, so a clip around it shows exactly where it lets content
    // through.
    LayerColor* fullLayer(const Color4B& c)
    {
        LayerColor* l = LayerColor::create(c, float(W), float(H));
        return l;
    }

    GLView* view = nullptr;
    // Retained by SetUp and released by TearDown; nodes a test adds live as long as the tree holds
    // them.
    Node* root = nullptr;
};

} // namespace

TEST_F(RenderTest, TintedAndAdditiveSpritesOverABackground)
{
    const Color3B bg(0, 0, 100);
    root->addChild(fullLayer(Color4B(bg, 255)));
    // Scaled to 16 by 16, so it fills x 8-24 and y 24-40. The additive sprite fills x 40-56 in the
    // same rows, which leaves (32, 32) between them as background.
    Sprite* tinted = Sprite::createWithTexture(whiteTexture(8, 8));
    tinted->setPosition(16, 32);
    tinted->setScale(2.f);
    tinted->setColor(Color3B(200, 100, 0));
    root->addChild(tinted);
    Sprite* add = Sprite::createWithTexture(whiteTexture(8, 8));
    add->setPosition(48, 32);
    add->setScale(2.f);
    add->setColor(Color3B(200, 100, 0));
    // Half opacity shows that the colour is weighted by alpha before it is added: at full opacity
    // a blend without the weighting would look the same.
    add->setOpacity(128);
    add->setBlendFunc(BlendFunc::ADDITIVE);
    root->addChild(add);

    Image img;
    render(img);
    expectNear(img, 16, 32, rgba(200, 100, 0), "tinted sprite");
    // additive source-alpha/one: background plus colour times opacity
    auto plus = [&](int c, int b) { return std::min(255, b + int(std::lround(c * 128 / 255.0))); };
    // 200 * 128 / 255 rounds to 100 and 100 * 128 / 255 to 50. Over the background (0, 0, 100)
    // that gives (100, 50, 100), while a normal blend would leave only about half of the blue.
    expectNear(img, 48, 32, rgba(plus(200, bg.r), plus(100, bg.g), plus(0, bg.b)), "additive sprite");
    expectNear(img, 32, 32, rgba(bg.r, bg.g, bg.b), "background");
    expectNear(img, 48, 50, rgba(bg.r, bg.g, bg.b), "background above the sprite");
}

TEST_F(RenderTest, InvertedClippingCutsASquareHoleOutOfADimLayer)
{
    root->addChild(fullLayer(Color4B(240, 0, 0, 255)));
    DrawNode* hole = DrawNode::create();
    hole->drawSolidRect(Vec2(20, 20), Vec2(40, 40), Color4F::WHITE);
    ClippingNode* clip = ClippingNode::create(hole);
    // Inverted, the clip shows its content where the stencil is not, so the dim layer is kept out
    // of the square from 20 to 40.
    clip->setInverted(true);
    clip->addChild(fullLayer(Color4B(0, 0, 0, 128)));
    root->addChild(clip);

    Image img;
    render(img);
    // Black at alpha 128 leaves 127/255 of the red below it: 240 * 127 / 255 is about 119.5,
    // rounded to 120.
    const uint32_t dim = rgba(int(std::lround(240 * (1 - 128 / 255.0))), 0, 0);
    expectNear(img, 30, 30, rgba(240, 0, 0), "inside the hole");
    // One unit inside the left and top edges, where a hole slightly too small or out of place
    // would already show the dim colour.
    expectNear(img, 21, 39, rgba(240, 0, 0), "inside the hole, corner");
    expectNear(img, 10, 10, dim, "dimmed");
    expectNear(img, 45, 30, dim, "dimmed, right of the hole");
    expectNear(img, 30, 18, dim, "dimmed, below the hole");
}

TEST_F(RenderTest, StencilOfTwoOverlappingRectanglesShowsTheirUnion)
{
    DrawNode* st = DrawNode::create();
    // The squares overlap from 20 to 30. A stencil that flipped its value on each rectangle would
    // leave that part out, which the point (25, 25) would show.
    st->drawSolidRect(Vec2(10, 10), Vec2(30, 30), Color4F::WHITE);
    st->drawSolidRect(Vec2(20, 20), Vec2(40, 40), Color4F::WHITE);
    ClippingNode* clip = ClippingNode::create(st);
    clip->addChild(fullLayer(Color4B(0, 200, 0, 255)));
    root->addChild(clip);

    Image img;
    render(img);
    const uint32_t green = rgba(0, 200, 0), black = rgba(0, 0, 0);
    struct P
    {
        int x, y;
        uint32_t want;
        const char* what;
    };
    // (35, 12) and (12, 35) lie inside the box around both squares but in neither of them, so a
    // clip to that box would fail here.
    const P points[] = {
        {12, 12, green, "first only"},           {38, 38, green, "second only"},         {25, 25, green, "both"},
        {35, 12, black, "neither, lower right"}, {12, 35, black, "neither, upper left"}, {50, 50, black, "outside"},
    };
    for (const P& p : points)
        expectNear(img, p.x, p.y, p.want, p.what);
}

TEST_F(RenderTest, NestedClippingShowsTheIntersectionAndAlphaThresholdDropsClearPixels)
{
    DrawNode* outerSt = DrawNode::create();
    // The outer clip lets through x 0-30 at full height and the inner one x 20-64 for y 0-32, so
    // only x 20-30, y 0-32 may show blue.
    outerSt->drawSolidRect(Vec2(0, 0), Vec2(30, 64), Color4F::WHITE);
    ClippingNode* outer = ClippingNode::create(outerSt);
    DrawNode* innerSt = DrawNode::create();
    innerSt->drawSolidRect(Vec2(20, 0), Vec2(64, 32), Color4F::WHITE);
    ClippingNode* inner = ClippingNode::create(innerSt);
    inner->addChild(fullLayer(Color4B(0, 0, 250, 255)));
    outer->addChild(inner);
    root->addChild(outer);

    // a sprite stencil whose right half is transparent: with a threshold only
    // the opaque half clips
    Image half;
    // The cleared columns 4-7 stay white and differ only in alpha, so nothing but the threshold
    // can tell the halves apart.
    fillImage(half, 8, 8, rgba(255, 255, 255, 255));
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            setPixel(half, x, y, rgba(255, 255, 255, 0));
    Texture2D* tex = TextureCache::getInstance().addImage(half, "half");
    // Without smoothing the edge between the halves stays sharp at double size; smoothed, alpha
    // would pass through the threshold somewhere near it.
    tex->setAliasTexParameters();
    Sprite* st = Sprite::createWithTexture(tex);
    // Anchored at its lower left corner, the stencil fills x 32-48 and y 40-56, with the opaque
    // half ending at x = 40. That is clear of the blue area and of the points that check it.
    st->setAnchorPoint(Vec2(0, 0));
    st->setPosition(32, 40);
    st->setScale(2.f);
    ClippingNode* byAlpha = ClippingNode::create(st);
    byAlpha->setAlphaThreshold(0.5f);
    byAlpha->addChild(fullLayer(Color4B(250, 250, 0, 255)));
    root->addChild(byAlpha);

    Image img;
    render(img);
    expectNear(img, 25, 10, rgba(0, 0, 250), "in both");
    expectNear(img, 10, 10, rgba(0, 0, 0), "outer only");
    // Inside the inner stencil but outside the outer one: it shows that an inner clip does not
    // replace the clip around it.
    expectNear(img, 40, 10, rgba(0, 0, 0), "inner only");
    expectNear(img, 25, 40, rgba(0, 0, 0), "outer only, above the inner");
    expectNear(img, 35, 44, rgba(250, 250, 0), "opaque half of the sprite stencil");
    expectNear(img, 44, 44, rgba(0, 0, 0), "clear half of the sprite stencil");
}

TEST_F(RenderTest, RotatedFrameFromASheetDrawsUpright)
{
    // the picture, 4 wide and 6 high: quarters of distinct colours
    auto picture = [](int x, int y) {
        // Four different quarters make any turn or mirroring visible. Here y runs down, so the top
        // row is red and green and the bottom row blue and white.
        return y < 3 ? (x < 2 ? rgba(255, 0, 0) : rgba(0, 255, 0)) : (x < 2 ? rgba(0, 0, 255) : rgba(255, 255, 255));
    };
    // the packer stored it turned clockwise at (2, 3): 6 wide, 4 high
    Image sheet;
    // The grey around the frame is not one of the picture's colours, so sampling outside the frame
    // would show.
    fillImage(sheet, 16, 16, rgba(60, 60, 60));
    // Picture rows become sheet columns from right to left: the top left pixel (0, 0) goes to (7,
    // 3), the top right (3, 0) to (7, 6) and the bottom left (0, 5) to (2, 3).
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            setPixel(sheet, 2 + (5 - y), 3 + x, picture(x, y));
    TempDir dir;
    // Written next to the plist, which names the picture as rot.png without a directory, and
    // before the plist is loaded.
    ASSERT_TRUE(sheet.saveToFile(dir.file("rot.png")));
    // The frame's size is given upright as {4,6}, although it takes up 6 by 4 pixels of the sheet;
    // the rotated key is what tells the loader to swap them.
    dir.write("rot.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>turned.png</key><dict>
    <key>frame</key><string>{{2,3},{4,6}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/>
    <key>sourceColorRect</key><string>{{0,0},{4,6}}</string>
    <key>sourceSize</key><string>{4,6}</string>
  </dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>rot.png</string></dict>
</dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(dir.file("rot.plist")));
    Sprite* s = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_FALSE(s->isMissing());
    // The size is that of the upright picture, not of its place on the sheet.
    EXPECT_EQ(s->getContentSize(), Size(4, 6));
    s->getTexture()->setAliasTexParameters();
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(20, 20);
    // Each picture pixel becomes a 4 by 4 block, so the sprite fills x 20-36 and y 20-44. The
    // mirrored one starts at x = 40 and does not touch it.
    s->setScale(4.f);
    root->addChild(s);

    // the same frame mirrored both ways beside it
    Sprite* m = Sprite::createWithSpriteFrameName("turned.png");
    m->setAnchorPoint(Vec2(0, 0));
    m->setPosition(40, 20);
    m->setScale(4.f);
    m->setFlippedX(true);
    m->setFlippedY(true);
    root->addChild(m);

    Image img;
    render(img);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) {
            std::string what = "picture pixel " + std::to_string(x) + "," + std::to_string(y);
            // The 2 added aims at the middle of a block, away from its edges. 5 - y turns the
            // picture's rows over to y up: pixel (0, 0) is looked for at (22, 42).
            expectNear(img, 20 + x * 4 + 2, 20 + (5 - y) * 4 + 2, picture(x, y), what.c_str());
            // Mirroring both ways reverses the columns and undoes the turning of the rows: pixel
            // (0, 0) is now expected at (40 + 12 + 2, 22).
            expectNear(img, 40 + (3 - x) * 4 + 2, 20 + y * 4 + 2, picture(x, y), ("flipped " + what).c_str());
        }
}

TEST_F(RenderTest, RenderTextureDrawsAsASpriteAndSavesWithAndWithoutAlpha)
{
    TempDir dir;
    RenderTexture* rt = RenderTexture::create(16, 16);
    ASSERT_NE(rt, nullptr);
    DrawNode* red = DrawNode::create();
    red->drawSolidRect(Vec2(4, 4), Vec2(8, 8), Color4F(1, 0, 0, 1));
    rt->beginWithClear(0, 0, 1, 1);
    red->visit(Renderer::getInstance(), AffineTransform::IDENTITY, 0);
    rt->end();

    // drawn by a node of the scene, the way the game composes pictures
    Node* layer = Node::create();
    root->addChild(layer);
    DrawNode* dot2 = DrawNode::create();
    dot2->drawSolidRect(Vec2(12, 2), Vec2(14, 4), Color4F(0, 1, 0, 1));
    layer->addChild(dot2);
    // begin() without a clear must keep what is there: the file checked below holds the red square
    // and the blue ground as well as this green dot.
    rt->begin();
    dot2->visit();
    rt->end();
    // Taken out of the scene so that the dot is seen only through the render texture and not also
    // in the frame drawn at the end.
    root->removeChild(layer);

    ASSERT_TRUE(rt->saveToFile(dir.file("rt.png"), true));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(dir.file("rt.png")));
    ASSERT_EQ(back.getWidth(), 16);
    // The saved picture has y down, so design row 5 of 16 is picture row 10. The square lies off
    // centre: saved upside down, it would miss this pixel.
    EXPECT_LE(colourDistance(back.pixelAt(5, 15 - 5), rgba(255, 0, 0)), 2) << colourText(back.pixelAt(5, 10));
    EXPECT_LE(colourDistance(back.pixelAt(12, 15 - 12), rgba(0, 0, 255)), 2);
    EXPECT_LE(colourDistance(back.pixelAt(13, 15 - 3), rgba(0, 255, 0)), 2) << colourText(back.pixelAt(13, 12));

    // cleared transparent: the alpha survives only when asked for
    RenderTexture* clear = RenderTexture::create(8, 8);
    DrawNode* dot = DrawNode::create();
    // Fills the left half only; the right half keeps the clear colour with alpha 0.
    dot->drawSolidRect(Vec2(0, 0), Vec2(4, 8), Color4F(0, 1, 0, 1));
    clear->beginWithClear(0, 0, 0, 0);
    dot->visit(Renderer::getInstance(), AffineTransform::IDENTITY, 0);
    clear->end();
    ASSERT_TRUE(clear->saveToFile(dir.file("a.png"), true));
    ASSERT_TRUE(clear->saveToFile(dir.file("na.png"), false));
    Image a, na;
    ASSERT_TRUE(a.initWithImageFile(dir.file("a.png")));
    ASSERT_TRUE(na.initWithImageFile(dir.file("na.png")));
    // (6, 4) lies in the untouched right half: alpha 0 in the file saved with alpha and 255 in the
    // other. (1, 4) lies in the green half.
    EXPECT_EQ(a.pixelAt(6, 4) & 0xff, 0u);
    EXPECT_EQ(na.pixelAt(6, 4) & 0xff, 255u);
    EXPECT_LE(colourDistance(a.pixelAt(1, 4), rgba(0, 255, 0)), 2);

    // drawn as a sprite, centred on its position, upright
    rt->setPosition(32, 32);
    root->addChild(rt);
    Image img;
    render(img);
    // Centred on (32, 32), the 16 by 16 texture starts at (24, 24), so its own point (5, 5) is at
    // (29, 29). Drawn upside down, the red square would be higher up and this point blue.
    expectNear(img, 24 + 5, 24 + 5, rgba(255, 0, 0), "render texture's red square");
    expectNear(img, 24 + 12, 24 + 12, rgba(0, 0, 255), "render texture's clear colour");
    expectNear(img, 10, 10, rgba(0, 0, 0), "outside the render texture");
}

TEST_F(RenderTest, OneDrawCallForFiveHundredSpritesOfOneSheet)
{
    Image sheet;
    fillImage(sheet, 32, 32, rgba(255, 255, 255));
    Texture2D* tex = TextureCache::getInstance().addImage(sheet, "sheet");
    SpriteFrameCache& fc = SpriteFrameCache::getInstance();
    // Cuts the sheet into quarters: i % 2 gives the column and i / 2, a whole-number division, the
    // row.
    for (int i = 0; i < 4; ++i)
        fc.addSpriteFrame(SpriteFrame::create(tex, Rect(float(i % 2) * 16, float(i / 2) * 16, 16, 16)),
                          "f" + std::to_string(i));
    // Frames and orders are mixed, but texture and blend are the same throughout, so neighbours in
    // drawing order can still be joined into one call.
    for (int i = 0; i < 500; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName("f" + std::to_string(i % 4));
        s->setPosition(float(i % 60), float(i / 10));
        root->addChild(s, i % 3);
    }
    Image img;
    render(img);
    EXPECT_EQ(Renderer::getInstance().getDrawCalls(), 1);

    // a different blend or texture starts a new run
    Sprite* additive = Sprite::createWithSpriteFrameName("f0");
    additive->setBlendFunc(BlendFunc::ADDITIVE);
    // Orders 10 and 11 put both sprites after the 500, whose orders are 0 to 2. The runs are then
    // the 500, the additive one and the one with another texture: three calls.
    root->addChild(additive, 10);
    Sprite* other = Sprite::createWithTexture(whiteTexture(4, 4));
    root->addChild(other, 11);
    render(img);
    EXPECT_EQ(Renderer::getInstance().getDrawCalls(), 3);
}

TEST_F(RenderTest, GlobalZDrawsAboveLaterSiblings)
{
    Sprite* first = Sprite::create();
    first->setTextureRect(Rect(0, 0, 20, 20));
    first->setColor(Color3B(255, 0, 0));
    first->setPosition(32, 32);
    // Added before second, this sprite would be covered by it if only the order in the tree
    // counted.
    first->setGlobalZOrder(1.f);
    Sprite* second = Sprite::create();
    second->setTextureRect(Rect(0, 0, 20, 20));
    second->setColor(Color3B(0, 0, 255));
    second->setPosition(36, 36);
    root->addChild(first);
    root->addChild(second);
    Sprite* low = Sprite::create();
    low->setTextureRect(Rect(0, 0, 10, 10));
    low->setColor(Color3B(0, 255, 0));
    low->setPosition(10, 10);
    root->addChild(low);
    // Overlaps low with no order set on either, so the one added later has to win.
    Sprite* lowTop = Sprite::create();
    lowTop->setTextureRect(Rect(0, 0, 10, 10));
    lowTop->setColor(Color3B(255, 255, 0));
    lowTop->setPosition(12, 12);
    root->addChild(lowTop);

    Image img;
    render(img);
    // first fills 22-42 and second 26-46 both ways, so (38, 38) lies in both and (44, 44) in
    // second only.
    expectNear(img, 38, 38, rgba(255, 0, 0), "the global-z sprite over the later one");
    expectNear(img, 44, 44, rgba(0, 0, 255), "the later sprite outside the overlap");
    expectNear(img, 11, 11, rgba(255, 255, 0), "equal z keeps insertion order");
}

TEST_F(RenderTest, MissingFrameDrawsNothingOrAMagentaBoxWhenAsked)
{
    // An unknown name still gives a sprite, empty and marked as missing, so callers get no null.
    Sprite* s = Sprite::createWithSpriteFrameName("no_such_frame.png");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isMissing());
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    s->setPosition(32, 32);
    root->addChild(s);
    Sprite* f = Sprite::create("/no/such/picture.png");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isMissing());
    root->addChild(f);
    // Giving an already missing sprite another unknown frame must leave it drawing nothing.
    f->setSpriteFrame("also_missing.png");

    Image img;
    render(img);
    // Counting draw calls catches what the pixel check cannot: an empty or black sprite that is
    // still sent to be drawn.
    EXPECT_EQ(Renderer::getInstance().getDrawCalls(), 0);
    expectNear(img, 32, 32, rgba(0, 0, 0), "missing frame");

    // The same tree is drawn again with no node changed, so the switch has to act when drawing and
    // not when a sprite is made.
    Renderer::getInstance().setShowMissing(true);
    render(img);
    expectNear(img, 32, 32, rgba(255, 0, 255), "missing frame with --show-missing");
}

TEST_F(RenderTest, ShowAllLetterboxesTheDesignArea)
{
    Renderer& r = Renderer::getInstance();
    r.setDesignResolutionSize(32, 64); // half as wide as the frame
    // The scale is the smaller of 64 / 32 and 64 / 64, which is 1. That leaves 32 columns of the
    // frame, split into bars of 16 on each side.
    EXPECT_EQ(r.getViewportRect(), Rect(16, 0, 32, 64));
    EXPECT_EQ(r.getVisibleSize(), Size(32, 64));
    // Frame points count from the top, so (16, 64) is the lower left corner of the viewport, the
    // design origin.
    EXPECT_EQ(r.frameToDesign(16, 64), Vec2(0, 0));
    root->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 32, 64));
    Image img;
    render(img);
    // In this test the probes are frame pixels, not design points: the design area starts at
    // column 16.
    expectNear(img, 8, 32, rgba(0, 0, 0), "left bar");
    expectNear(img, 56, 32, rgba(0, 0, 0), "right bar");
    expectNear(img, 32, 32, rgba(255, 255, 255), "design area");
    // TearDown does not reset the design size, so the test puts it back itself.
    r.setDesignResolutionSize(float(W), float(H));
}

TEST_F(RenderTest, DrawNodeShapes)
{
    DrawNode* d = DrawNode::create();
    // The slanted side runs along x + y = 32: (10, 10) lies inside and (24, 24) outside, though
    // still in the box around the triangle. (16, 4) lies on the lower side, where the border
    // covers the fill.
    const Vec2 tri[3] = {Vec2(4, 4), Vec2(28, 4), Vec2(4, 28)};
    d->drawPolygon(tri, 3, Color4F(0, 0, 1, 1), 2.f, Color4F(1, 1, 1, 1));
    d->drawSegment(Vec2(36, 10), Vec2(60, 10), 3.f, Color4F(1, 0, 0, 1));
    // (55, 44) is 7 from the centre and inside. (59, 54) is 11 across and 10 up, almost 15 away.
    d->drawSolidCircle(Vec2(48, 44), 10.f, 0.f, 32, Color4F(0, 1, 0, 1));
    DrawNode* thick = DrawNode::create(4.f);
    const Vec2 frame[3] = {Vec2(36, 30), Vec2(60, 30), Vec2(60, 34)};
    thick->drawPoly(frame, 3, false, Color4F(1, 1, 0, 1));
    root->addChild(thick);
    root->addChild(d);
    Image img;
    render(img);
    expectNear(img, 10, 10, rgba(0, 0, 255), "polygon fill");
    expectNear(img, 16, 4, rgba(255, 255, 255), "polygon border");
    expectNear(img, 24, 24, rgba(0, 0, 0), "outside the polygon");
    expectNear(img, 48, 10, rgba(255, 0, 0), "segment");
    expectNear(img, 48, 15, rgba(0, 0, 0), "beside the segment");
    expectNear(img, 48, 44, rgba(0, 255, 0), "circle centre");
    expectNear(img, 55, 44, rgba(0, 255, 0), "inside the circle's edge");
    expectNear(img, 59, 54, rgba(0, 0, 0), "outside the circle");
    expectNear(img, 45, 31, rgba(255, 255, 0), "a line of width 4, one pixel off its middle");
    expectNear(img, 45, 27, rgba(0, 0, 0), "beside the line");
    // The node stays in the tree, so the next frame shows that clearing removes the shapes
    // themselves.
    d->clear();
    render(img);
    expectNear(img, 48, 44, rgba(0, 0, 0), "cleared");
}

// Headless, frames are rasterised only when read: what a read sees must be
// the last frame drawn, whatever came between.
TEST_F(RenderTest, AReadSeesTheLastFrameAndAnUnchangedFrameReadsTheSame)
{
    // Without deferred frames the cases below would not test a read that comes after drawing.
    ASSERT_TRUE(Renderer::getInstance().defersFrames());
    root->addChild(fullLayer(Color4B(0, 0, 100, 255)));
    Sprite* s = Sprite::createWithTexture(whiteTexture(8, 8));
    s->setPosition(32, 32);
    s->setColor(Color3B(200, 0, 0));
    root->addChild(s);
    Image first;
    render(first);
    expectNear(first, 32, 32, rgba(200, 0, 0), "sprite");

    Image again, next;
    ASSERT_TRUE(Renderer::getInstance().readFrame(again)); // no frame between
    // A second read without a frame between must not clear or change the picture.
    EXPECT_TRUE(samePixels(first, again));
    render(next); // a frame where nothing changed
    EXPECT_TRUE(samePixels(first, next));

    // changed on two frames nobody read, then a frame that changed nothing
    s->setColor(Color3B(0, 200, 0));
    // The green frame must not be what the read shows later: the next frame replaces it before
    // anything is read.
    drawUnread();
    s->setColor(Color3B(200, 200, 0));
    drawUnread();
    // Changes nothing against the yellow frame, which was itself not read. Skipping this frame as
    // unchanged must not leave the older picture from the last read in place.
    drawUnread();
    Image last;
    ASSERT_TRUE(Renderer::getInstance().readFrame(last));
    expectNear(last, 32, 32, rgba(200, 200, 0), "sprite after three unread frames");
    expectNear(last, 8, 8, rgba(0, 0, 100), "background");
}

TEST_F(RenderTest, ARenderTextureDrawnOnAnUnreadFrameShowsInALaterScreenshot)
{
    RenderTexture* rt = RenderTexture::create(16, 16);
    ASSERT_NE(rt, nullptr);
    // The render texture joins the tree only later, so until then this reference keeps it alive;
    // the dot has no parent at all.
    rt->retain();
    DrawNode* dot = DrawNode::create();
    dot->retain();
    dot->drawSolidRect(Vec2(0, 0), Vec2(16, 8), Color4F(0, 1, 0, 1));
    Renderer& r = Renderer::getInstance();
    // drawn into during a frame nobody reads, and two more frames go by
    r.beginFrame(Color4B(0, 0, 0, 255));
    // Drawn between beginFrame and endFrame, as a game would do in the middle of a frame. The two
    // frames after it must not drop this work although nothing has read it.
    rt->beginWithClear(1, 0, 0, 1);
    dot->visit(r, AffineTransform::IDENTITY, 0);
    rt->end();
    root->visit(r, AffineTransform::IDENTITY, 0);
    r.endFrame();
    drawUnread();
    drawUnread();

    rt->setPosition(32, 32);
    root->addChild(rt);
    Image img;
    render(img);
    // The texture fills 24-40 both ways. The dot covers its lower eight rows, y 24-32, so green is
    // expected below and the red clear colour above.
    expectNear(img, 32, 28, rgba(0, 255, 0), "render texture's lower half");
    expectNear(img, 32, 36, rgba(255, 0, 0), "render texture's clear colour");
    expectNear(img, 10, 10, rgba(0, 0, 0), "outside the render texture");
    dot->release();
    rt->release();
}

TEST_F(RenderTest, AnUnreadFrameStillShowsTexturesReleasedAfterIt)
{
    Image px;
    fillImage(px, 8, 8, rgba(0, 0, 255));
    // Made directly and not through the cache, which would otherwise keep a reference and hide
    // what is tested here.
    Texture2D* tex = new Texture2D();
    ASSERT_TRUE(tex->initWithImage(px));
    Sprite* s = Sprite::createWithTexture(tex);
    tex->release(); // the sprite holds the only reference
    s->setPosition(32, 32);
    s->setScale(2.f);
    root->addChild(s);
    drawUnread();
    root->removeChild(s); // sprite and texture go with the drain
    // Done before the read on purpose, so the nodes are gone by the time the frame is rasterised.
    AutoreleasePool::instance().drain();
    Image img;
    // Reads the frame drawn before the removal. Blue here means that the unread frame itself kept
    // what it needs of the texture.
    ASSERT_TRUE(Renderer::getInstance().readFrame(img));
    expectNear(img, 32, 32, rgba(0, 0, 255), "released sprite's texture");
}
