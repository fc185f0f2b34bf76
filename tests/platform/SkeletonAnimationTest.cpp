// The skeleton node: loading from files, drawing its pose, tracks driven by
// the director's frames, bounding box, bones and attachments.
#include "platform/SkeletonFixture.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kYellow = 0xffff00ff;

// The fixture's page: each region one colour; arm_b (stored turned) blue on
// its left half and white on its right, so a wrong turn shows.
void writePage(const std::string& path)
{
    Image page;
    fillImage(page, 64, 64, 0x00000000);
    auto fill = [&](int x0, int y0, int w, int h, uint32_t c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                setPixel(page, x, y, c);
    };
    fill(0, 0, 8, 16, kRed);   // body
    fill(8, 0, 16, 4, kGreen); // arm_a
    fill(32, 0, 8, 8, kBlue);  // arm_b: the picture's left half is the page's top half
    fill(32, 8, 8, 8, kWhite);
    fill(8, 16, 16, 4, kYellow); // arm_basic
    ASSERT_TRUE(page.saveToFile(path));
}

class SkeletonNode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir.write("stick.json", skeleton_fixture::json());
        dir.write("stick.atlas", skeleton_fixture::atlas());
        writePage(dir.file("stick.png"));
        FileUtils::getInstance()->addSearchPath(dir.path(), true);
        SkeletonAnimation::purgeCache();
    }
    void TearDown() override
    {
        Director::getInstance()->reset();
        SkeletonAnimation::purgeCache();
        TextureCache::getInstance().removeAllTextures();
        FileUtils::getInstance()->reset();
        AutoreleasePool::instance().drain();
    }

    SkeletonAnimation* make()
    {
        SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile("stick.json", "stick.atlas", 1.f);
        EXPECT_TRUE(s) << SkeletonAnimation::getLastError();
        return s;
    }

    // A running scene holding the skeleton, so its schedule runs.
    void stage(SkeletonAnimation* s)
    {
        Director* d = Director::getInstance();
        Scene* scene = Scene::create();
        scene->addChild(s);
        d->runWithScene(scene);
        d->mainLoopStep(1.f / 60.f);
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Director::getInstance()->mainLoopStep(1.f / 60.f);
    }

    TempDir dir;
};

// Colour at design point (x, y), y up, of a 240 x 240 frame.
uint32_t at(const Image& img, int x, int y)
{
    return img.pixelAt(x, 239 - y);
}

#define EXPECT_COLOUR(img, x, y, want)                                                                                 \
    EXPECT_LE(colourDistance(at(img, x, y), want), 4)                                                                  \
        << "at (" << x << ", " << y << "): " << colourText(at(img, x, y)) << " not " << colourText(want)

} // namespace

TEST_F(SkeletonNode, MissingAndMalformedFilesGiveNoNode)
{
    dir.write("cut.json", skeleton_fixture::json().substr(0, 200));
    std::string noRegion = skeleton_fixture::atlas();
    noRegion.resize(noRegion.find("arm_basic"));
    dir.write("short.atlas", noRegion);
    dir.write("nopage.atlas", "\ngone.png\nsize: 64,64\nbody\n  xy: 0, 0\n  size: 8, 16\n");
    struct
    {
        const char* json;
        const char* atlas;
    } cases[] = {
        {"nothing.json", "stick.atlas"},  {"stick.json", "nothing.atlas"},
        {"cut.json", "stick.atlas"},      {"stick.json", "short.atlas"}, // "arm_basic" is not in it
        {"stick.json", "nopage.atlas"},                                  // its page picture is missing
        {"../stick.json", "stick.atlas"},
    };
    for (auto c : cases) {
        EXPECT_EQ(SkeletonAnimation::createWithJsonFile(c.json, c.atlas, 1.f), nullptr) << c.json << " " << c.atlas;
        EXPECT_FALSE(SkeletonAnimation::getLastError().empty()) << c.json << " " << c.atlas;
    }
    EXPECT_TRUE(make());
}

TEST_F(SkeletonNode, DrawsTheCurrentPose)
{
    std::string why;
    ASSERT_NE(headlessGL(240, 240, &why), nullptr) << why;
    Director* d = Director::getInstance();
    d->reset();
    d->setFrameSize(240, 240);
    d->setDesignResolutionSize(240, 240, ResolutionPolicy::SHOW_ALL);
    attachRenderer(d);
    SkeletonAnimation* s = make();
    ASSERT_TRUE(s);
    s->setPosition(60, 60);
    stage(s);
    frames(1);

    Image img;
    ASSERT_TRUE(Renderer::getInstance().readFrame(img));
    // the body stands up from (60, 70), 40 wide; the arm sticks out right at its top,
    // tinted by its slot colour (ff8080, three quarters opaque)
    EXPECT_COLOUR(img, 60, 120, kRed);
    EXPECT_COLOUR(img, 100, 170, 0x006000ff);
    EXPECT_COLOUR(img, 120, 70, 0x000000ff);
    EXPECT_COLOUR(img, 20, 120, 0x000000ff);

    // a switched attachment from a turned atlas region keeps its halves in place
    ASSERT_TRUE(s->setAttachment("arm", "arm_b"));
    frames(1);
    ASSERT_TRUE(Renderer::getInstance().readFrame(img));
    EXPECT_COLOUR(img, 68, 170, 0x000060ff);
    EXPECT_COLOUR(img, 102, 170, 0xc06060ff);

    // opacity and colour tint the whole figure
    s->setColor(Color3B(128, 128, 128));
    s->setOpacity(255);
    frames(1);
    ASSERT_TRUE(Renderer::getInstance().readFrame(img));
    EXPECT_COLOUR(img, 60, 120, 0x800000ff);
    s->setColor(Color3B::WHITE);
    s->setOpacity(0);
    frames(1);
    ASSERT_TRUE(Renderer::getInstance().readFrame(img));
    EXPECT_COLOUR(img, 60, 120, 0x000000ff);
    s->setOpacity(255);

    // bent over by a one-shot, and it stays bent once the animation is over
    s->setAttachment("arm", "arm_a");
    s->setAnimation(0, "bend", false);
    frames(70);
    EXPECT_EQ(s->getCurrent(0), nullptr);
    ASSERT_TRUE(Renderer::getInstance().readFrame(img));
    EXPECT_COLOUR(img, 120, 70, kRed);
    EXPECT_COLOUR(img, 60, 140, 0x000000ff);
    EXPECT_COLOUR(img, 160, 40, 0x006000ff); // the arm now hangs down from the body's end

    // a named skin swaps the arm's picture
    ASSERT_TRUE(s->setSkin("basic"));
    frames(1);
    ASSERT_TRUE(Renderer::getInstance().readFrame(img));
    EXPECT_COLOUR(img, 160, 40, 0xc06000ff);
    detachRenderer(d);
}

TEST_F(SkeletonNode, TracksAdvanceWithTheFrames)
{
    Director::getInstance()->reset();
    SkeletonAnimation* s = make();
    ASSERT_TRUE(s);
    std::vector<std::string> log;
    s->setCompleteListener([&](TrackEntry* e) {
        log.push_back("complete " + e->getAnimationName());
        if (e->getAnimationName() == "grow")
            s->setAnimation(0, "walk", true);
    });
    s->setEndListener([&](TrackEntry* e) { log.push_back("end " + e->getAnimationName()); });
    EXPECT_FLOAT_EQ(s->getAnimationDuration("walk"), 1.5f);
    EXPECT_FLOAT_EQ(s->getAnimationDuration("fly"), 0.f);
    stage(s);

    TrackEntry* e = s->setAnimation(0, "grow", false);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->getDuration(), 0.25f);
    frames(14);
    EXPECT_TRUE(log.empty());
    frames(2);
    ASSERT_EQ(log, (std::vector<std::string>{"complete grow", "end grow"}));
    ASSERT_TRUE(s->getCurrent(0));
    EXPECT_EQ(s->getCurrent(0)->getAnimationName(), "walk");
    frames(91);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.back(), "complete walk");

    // a hidden skeleton still plays
    s->setVisible(false);
    frames(90);
    EXPECT_EQ(log.size(), 4u);
    s->clearTracks();
    EXPECT_EQ(log.back(), "end walk");
    EXPECT_FALSE(s->getCurrent(0));
}

TEST_F(SkeletonNode, BoundingBoxAndBonesInTheNodesSpace)
{
    Director::getInstance()->reset();
    SkeletonAnimation* s = make();
    ASSERT_TRUE(s);
    s->setPosition(100, 50);
    s->setScale(2.f);
    s->setAnchorPoint(Vec2(0.5f, 0.5f)); // no content size, so it moves nothing
    Rect box = s->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 100 - 40, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 100 + 100, 1e-3);
    EXPECT_NEAR(box.getMinY(), 50 + 20, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 50 + 230, 1e-3);

    skel::Bone* arm = s->findBone("arm");
    ASSERT_TRUE(arm);
    EXPECT_FALSE(s->findBone("leg"));
    EXPECT_NEAR(arm->getWorldX(), 0.f, 1e-3);
    EXPECT_NEAR(arm->getWorldY(), 110.f, 1e-3);

    stage(s);
    s->setAnimation(0, "bend", false);
    frames(30);
    EXPECT_NEAR(arm->getWorldX(), 100.f * std::cos(3.14159265f / 4), 1.5f);
    frames(40);
    EXPECT_NEAR(arm->getWorldX(), 100.f, 1e-3);
    EXPECT_NEAR(arm->getWorldY(), 10.f, 1e-3);
    box = s->getBoundingBox();
    EXPECT_NEAR(box.getMaxX(), 100 + 2 * 105, 1e-3); // bent: the arm hangs 5 wide past the body

    s->setAttachment("arm", "");
    s->setAttachment("body", "");
    box = s->getBoundingBox();
    EXPECT_EQ(box.size, Size(0, 0));
    EXPECT_EQ(box.origin, Vec2(100, 50));
}
