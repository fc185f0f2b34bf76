// Loading skeleton files and posing them, without any node or renderer.
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/SkeletonFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng::skel;

namespace {

// Checks atlas parsing, JSON reading and posing on in-memory text alone. The reader and pose tests
// go through load, which parses the atlas first because the JSON reader looks up attachment
// regions in it, then moves the atlas into the reader; a failure at either stage returns null and
// leaves the reason in error. Pose tests build a Skeleton on the resulting shared data and apply
// an animation at a chosen time. That sets local bone values and slot attachments, so
// updateWorldTransform has to run before world positions are read again.
std::shared_ptr<SkeletonData> load(const std::string& json, const std::string& atlasText, float scale,
                                   std::string& error)
{
    auto atlas = Atlas::parse(atlasText, "dir", error);
    if (!atlas)
        return nullptr;
    return SkeletonJson::read(json, std::move(atlas), scale, error);
}

// A load failure is recorded here with its message but does not stop the caller, which still gets
// null and so must assert on the result before dereferencing it.
std::shared_ptr<SkeletonData> loadFixture(float scale = 1.f)
{
    std::string error;
    auto data = load(skeleton_fixture::json(), skeleton_fixture::atlas(), scale, error);
    EXPECT_TRUE(data) << error;
    return data;
}

// Changes only the first occurrence of from, working on its own copy of s. A pattern that is
// absent fails the test, since the text would come back unaltered and the caller would be testing
// the wrong input.
std::string replaced(std::string s, const std::string& from, const std::string& to)
{
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not leave the function, and std::string::replace throws when given npos as
    // its position.
    if (at != std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

} // namespace

TEST(SkeletonAtlas, ReadsPagesAndRegions)
{
    std::string error;
    auto atlas = Atlas::parse(skeleton_fixture::atlas(), "some/dir", error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->getPages().size(), 1u);
    // The path is the directory given to parse joined to the page name by a slash.
    EXPECT_EQ(atlas->getPages()[0].path, "some/dir/stick.png");
    EXPECT_EQ(atlas->getPages()[0].width, 64);
    const AtlasRegion* arm = atlas->findRegion("arm_a");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->x, 8);
    EXPECT_EQ(arm->width, 16);
    EXPECT_EQ(arm->height, 4);
    EXPECT_FALSE(arm->rotated);
    ASSERT_TRUE(atlas->findRegion("arm_b"));
    EXPECT_TRUE(atlas->findRegion("arm_b")->rotated);
    EXPECT_FALSE(atlas->findRegion("nope"));
}

TEST(SkeletonAtlas, RejectsMalformedText)
{
    const char* bad[] = {
        "",                                                   // no page
        "size: 10,10\n",                                      // property before any page
        "p.png\nsize: 10\n",                                  // page size needs two numbers
        "p.png\nsize: 16,16\nr\n  xy: 0, 0\n  size: 32, 4\n", // region outside its page
        "p.png\nr\n  xy: a, 0\n",                             // not a number
        "p.png\nr\n  rotate: 45\n",                           // rotation we cannot show
        "p.png\nr\n  size: -4, 4\n",                          // negative size
    };
    for (const char* text : bad) {
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_FALSE(Atlas::parse(text, "", error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SkeletonJsonRead, ReadsBonesSlotsSkinsAndDurations)
{
    auto data = loadFixture();
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->width, 100.f);
    ASSERT_EQ(data->bones.size(), 3u);
    // Parents are held as indices into bones, so the third bone hangs from the second.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 90.f);
    ASSERT_EQ(data->slots.size(), 2u);
    EXPECT_EQ(data->slots[1].attachment, "arm_a");
    // Colour bytes become fractions of 255: 128 gives about 0.502 and the alpha of 192 about
    // 0.753.
    EXPECT_NEAR(data->slots[1].color.b, 128 / 255.f, 1e-6);
    EXPECT_NEAR(data->slots[1].color.a, 192 / 255.f, 1e-6);
    ASSERT_TRUE(data->findSkin("basic"));
    ASSERT_GE(data->defaultSkin, 0);
    // The skin is searched by slot index and attachment name, while the picture comes from the
    // entry's path. Here slot 1 and the name arm_a lead to the region arm_basic.
    EXPECT_EQ(data->findSkin("basic")->find(1, "arm_a")->region->name, "arm_basic");
    // an animation lasts until its last key, of whatever kind
    EXPECT_FLOAT_EQ(data->findAnimation("bend")->duration, 1.f);
    EXPECT_FLOAT_EQ(data->findAnimation("walk")->duration, 1.5f);
    EXPECT_FLOAT_EQ(data->findAnimation("switch")->duration, 1.f);
    EXPECT_FLOAT_EQ(data->findAnimation("grow")->duration, 0.25f);
    EXPECT_FALSE(data->findAnimation("fly"));
}

TEST(SkeletonJsonRead, ScaleAppliesToLengthsNotTimes)
{
    auto data = loadFixture(2.f);
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->bones[1].y, 20.f);
    EXPECT_FLOAT_EQ(data->bones[2].x, 200.f);
    EXPECT_FLOAT_EQ(data->width, 200.f);
    EXPECT_FLOAT_EQ(data->findSkin("default")->find(0, "body")->width, 80.f);
    EXPECT_FLOAT_EQ(data->findAnimation("walk")->duration, 1.5f);
    Skeleton sk(data);
    // Translation keys are lengths too: walk ends with x at 20 when loaded at scale 1, so it ends
    // at 40 here. The key is still reached at 1.5 seconds.
    applyAnimation(*data->findAnimation("walk"), sk, 1.5f, false);
    EXPECT_FLOAT_EQ(sk.findBone("body")->x, 40.f);
}

TEST(SkeletonJsonRead, MalformedFilesFailCleanly)
{
    const std::string good = skeleton_fixture::json();
    // The edited cases each make one replacement in a valid file, so a refusal can be traced to
    // that one change. The deeply nested case would exhaust the call stack of a parser that
    // recurses without a limit; it has to come back as an ordinary error.
    struct Case
    {
        const char* what;
        std::string json;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
        {"no bones", "{\"slots\": []}"},
        {"300,000 levels deep", "{\"bones\": " + std::string(300000, '[')},
        {"unknown parent", replaced(good, "\"parent\": \"body\"", "\"parent\": \"leg\"")},
        {"unknown slot bone", replaced(good, "\"bone\": \"arm\"", "\"bone\": \"leg\"")},
        {"number as text", replaced(good, "\"length\": 100", "\"length\": \"long\"")},
        {"missing atlas region", replaced(good, "\"path\": \"arm_basic\"", "\"path\": \"arm_gone\"")},
        {"key times backwards", replaced(good, "{ \"time\": 1, \"angle\": -90 }", "{ \"time\": -1, \"angle\": -90 }")},
        {"skin names unknown slot",
         replaced(good, "\"arm\": { \"arm_a\": { \"x\": 25, \"width\": 50, \"height\": 10, \"path\"",
                  "\"leg\": { \"arm_a\": { \"x\": 25, \"width\": 50, \"height\": 10, \"path\"")},
        {"animation names unknown bone",
         replaced(good, "\"bones\": { \"arm\": { \"scale\"", "\"bones\": { \"leg\": { \"scale\"")},
    };
    for (const Case& c : cases) {
        std::string error;
        // The atlas text is the valid one, so the failure has to come from reading the JSON and
        // not from the atlas stage of load.
        EXPECT_FALSE(load(c.json, skeleton_fixture::atlas(), 1.f, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    // Both texts are valid here, which leaves the scale as the only reason to refuse.
    EXPECT_FALSE(load(good, skeleton_fixture::atlas(), 0.f, error)) << "zero scale";
}

TEST(SkeletonPose, BoneWorldPositionFollowsParentRotation)
{
    auto data = loadFixture();
    ASSERT_TRUE(data);
    Skeleton sk(data);
    // The pointer refers to the bone inside sk, so it shows each later pose without another
    // lookup. A new Skeleton already has its world transforms worked out, which is why the setup
    // position can be read straight away.
    const Bone* arm = sk.findBone("arm");
    ASSERT_TRUE(arm);
    // setup: the body points up, so the arm sits 100 above the body's foot
    EXPECT_NEAR(arm->getWorldX(), 0.f, 1e-4);
    EXPECT_NEAR(arm->getWorldY(), 110.f, 1e-4);
    // The body is turned by 90 degrees and the arm by -90 relative to it, so the two cancel out.
    EXPECT_NEAR(arm->getWorldRotation(), 0.f, 1e-4);

    const Animation& bend = *data->findAnimation("bend");
    // Half way to the -90 key the offset is -45, which turns the body from 90 to 45 degrees. The
    // arm, 100 along it, lands near (70.7, 80.7), and its world rotation is 45 - 90 = -45.
    applyAnimation(bend, sk, 0.5f, false);
    // Without this step the arm would still report the world position of the previous pose.
    sk.updateWorldTransform();
    EXPECT_NEAR(arm->getWorldX(), 100.f * std::cos(M_PI / 4), 1e-3);
    EXPECT_NEAR(arm->getWorldY(), 10.f + 100.f * std::sin(M_PI / 4), 1e-3);
    EXPECT_NEAR(arm->getWorldRotation(), -45.f, 1e-3);

    applyAnimation(bend, sk, 1.f, false);
    // The full -90 lays the body flat at 0 degrees, putting the arm 100 to the right of the foot
    // at height 10.
    sk.updateWorldTransform();
    EXPECT_NEAR(arm->getWorldX(), 100.f, 1e-3);
    EXPECT_NEAR(arm->getWorldY(), 10.f, 1e-3);
}

TEST(SkeletonPose, LinearSteppedAndScaleKeys)
{
    auto data = loadFixture();
    ASSERT_TRUE(data);
    Skeleton sk(data);
    Bone& body = *sk.findBone("body");
    const Animation& walk = *data->findAnimation("walk");
    // All times are applied in turn to the same skeleton, so the cases also show that a pose
    // depends on the time alone: offsets do not pile up from one call to the next. The values are
    // local, so no world update is needed.
    struct
    {
        float t;
        float x;
        float y;
    } walkCases[] = {
        {0.25f, 5.f, 10.f},                     // linear half way to the second key
        {0.5f, 10.f, 10.f}, {1.4f, 10.f, 10.f}, // stepped: holds until the next key
        {1.5f, 20.f, 14.f}, {9.f, 20.f, 14.f},  // past the end: the last key
    };
    for (auto c : walkCases) {
        applyAnimation(walk, sk, c.t, false);
        EXPECT_NEAR(body.x, c.x, 1e-4) << c.t;
        EXPECT_NEAR(body.y, c.y, 1e-4) << c.t;
    }
    // looping wraps the time
    applyAnimation(walk, sk, 1.5f + 0.25f, true);
    // 1.75 seconds wraps around the 1.5 second duration to 0.25, the same pose as the first case
    // above.
    EXPECT_NEAR(body.x, 5.f, 1e-4);

    Bone& arm = *sk.findBone("arm");
    // Half way through grow's 0.25 seconds; the two axes are scaled independently.
    applyAnimation(*data->findAnimation("grow"), sk, 0.125f, false);
    EXPECT_NEAR(arm.scaleX, 1.5f, 1e-4);
    EXPECT_NEAR(arm.scaleY, 2.f, 1e-4);
}

TEST(SkeletonPose, RotationTakesTheShortWayAndBezierEases)
{
    std::string json =
        replaced(skeleton_fixture::json(), "{ \"time\": 1, \"angle\": -90 }", "{ \"time\": 1, \"angle\": 350 }");
    std::string error;
    auto data = load(json, skeleton_fixture::atlas(), 1.f, error);
    ASSERT_TRUE(data) << error;
    Skeleton sk(data);
    // Half of the -10 degree turn is -5, giving 85. Interpolating the raw angles would add 175 and
    // give 265.
    applyAnimation(*data->findAnimation("bend"), sk, 0.5f, false);
    // 0 to 350 is 10 degrees clockwise, not 350 the other way
    EXPECT_NEAR(sk.findBone("body")->rotation, 90.f - 5.f, 1e-3);

    // The control points (0.42, 0) and (0.58, 1) mirror each other about the centre, so the curve
    // passes through (0.5, 0.5), lagging behind linear before it and running ahead after it.
    Curve ease;
    ease.type = Curve::BEZIER;
    ease.cx1 = 0.42f;
    ease.cy1 = 0.f;
    ease.cx2 = 0.58f;
    ease.cy2 = 1.f;
    EXPECT_LT(ease.apply(0.25f), 0.25f);
    EXPECT_NEAR(ease.apply(0.5f), 0.5f, 1e-3);
    EXPECT_GT(ease.apply(0.75f), 0.75f);
    // Close inputs must still give rising outputs, so the easing may not move in coarse steps.
    EXPECT_LT(ease.apply(0.3f), ease.apply(0.31f));
}

TEST(SkeletonPose, AttachmentsByTimelineByCallAndBySkin)
{
    auto data = loadFixture();
    ASSERT_TRUE(data);
    Skeleton sk(data);
    // A reference to the live slot, so the checks below see each change made through sk.
    Slot& arm = *sk.findSlot("arm");
    ASSERT_TRUE(arm.attachment);
    EXPECT_EQ(arm.attachment->name, "arm_a");

    const Animation& sw = *data->findAnimation("switch");
    applyAnimation(sw, sk, 0.6f, false);
    ASSERT_TRUE(arm.attachment);
    EXPECT_EQ(arm.attachment->name, "arm_b");
    applyAnimation(sw, sk, 1.f, false);
    EXPECT_FALSE(arm.attachment); // a null key empties the slot

    EXPECT_TRUE(sk.setAttachment("arm", "arm_b"));
    ASSERT_TRUE(arm.attachment);
    EXPECT_EQ(arm.attachment->name, "arm_b");
    // A refused name, whether of attachment or slot, is reported by the return value and leaves
    // what the slot shows alone.
    EXPECT_FALSE(sk.setAttachment("arm", "arm_z")); // unknown: unchanged
    EXPECT_EQ(arm.attachment->name, "arm_b");
    EXPECT_FALSE(sk.setAttachment("leg", "arm_a"));
    EXPECT_TRUE(sk.setAttachment("arm", ""));
    EXPECT_FALSE(arm.attachment);

    // a skin shows its own picture for the names it has, the default's for the rest
    Skeleton dressed(data);
    EXPECT_FALSE(dressed.setSkin("fancy"));
    EXPECT_TRUE(dressed.setSkin("basic"));
    // The arm was already showing arm_a when the skin changed. setSkin looks that name up again in
    // the new skin, so the picture changes without a call to setAttachment.
    EXPECT_EQ(dressed.findSlot("arm")->attachment->region->name, "arm_basic");
    EXPECT_EQ(dressed.findSlot("body")->attachment->region->name, "body");
    // The basic skin has no arm_b of its own, so the lookup falls back to the default skin.
    EXPECT_TRUE(dressed.setAttachment("arm", "arm_b"));
    EXPECT_EQ(dressed.findSlot("arm")->attachment->region->name, "arm_b");
}

TEST(SkeletonPose, RegionCornersAndBounds)
{
    auto data = loadFixture();
    ASSERT_TRUE(data);
    Skeleton sk(data);
    float x0, y0, x1, y1;
    ASSERT_TRUE(sk.getBounds(x0, y0, x1, y1));
    // body: 40 wide, 100 high, from y 10; arm: 50 x 10 to the right at y 110
    EXPECT_NEAR(x0, -20.f, 1e-3);
    // The right edge comes from the arm, which spans x 0 to 50, as the body reaches only 20. The
    // top is also the arm's: 10 high and centred on 110, it ends at 115.
    EXPECT_NEAR(x1, 50.f, 1e-3);
    EXPECT_NEAR(y0, 10.f, 1e-3);
    EXPECT_NEAR(y1, 115.f, 1e-3);

    SkinVertex v[4];
    // The two 64s are the page size, needed to turn region pixels into texture fractions. Page y
    // runs downwards, so the bottom corners of arm_a, 4 pixels high at the top of the page, get v
    // = 4/64 and the top corners 0.
    ASSERT_TRUE(sk.regionVertices(*sk.findSlot("arm"), 64.f, 64.f, v));
    EXPECT_NEAR(v[0].x, 0.f, 1e-3); // bottom-left
    EXPECT_NEAR(v[0].y, 105.f, 1e-3);
    EXPECT_NEAR(v[2].x, 50.f, 1e-3); // top-right
    EXPECT_NEAR(v[2].y, 115.f, 1e-3);
    EXPECT_FLOAT_EQ(v[0].u, 8.f / 64.f);
    EXPECT_FLOAT_EQ(v[0].v, 4.f / 64.f);
    EXPECT_FLOAT_EQ(v[2].u, 24.f / 64.f);
    EXPECT_FLOAT_EQ(v[2].v, 0.f);

    // a rotated region: the picture's top-left is the page rectangle's top-right
    ASSERT_TRUE(sk.setAttachment("arm", "arm_b"));
    ASSERT_TRUE(sk.regionVertices(*sk.findSlot("arm"), 64.f, 64.f, v));
    // arm_b covers x 32 to 40 and y 0 to 16 on the page, so the picture's width runs down the
    // page. Its top-left corner is at (40, 0) and its bottom-right, v[1], at (32, 16).
    EXPECT_FLOAT_EQ(v[3].u, 40.f / 64.f);
    EXPECT_FLOAT_EQ(v[3].v, 0.f);
    EXPECT_FLOAT_EQ(v[1].u, 32.f / 64.f);
    EXPECT_FLOAT_EQ(v[1].v, 16.f / 64.f);

    ASSERT_TRUE(sk.setAttachment("arm", ""));
    ASSERT_TRUE(sk.setAttachment("body", ""));
    // With neither slot showing anything there is no extent to measure, so the result has to be
    // checked before the four numbers are used.
    EXPECT_FALSE(sk.getBounds(x0, y0, x1, y1));
}
