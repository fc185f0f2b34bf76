// Partial redraw: a frame is drawn again only where it differs from the one
// its target shows, and what it shows is what a whole redraw shows.
#include "platform/action/ActionInterval.h"
#include "platform/action/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Damage.h"
#include "platform/render/DrawNode.h"
#include "platform/render/GLView.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "support/HeadlessGL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Every pixel of want lies in one of the damage's rectangles.
bool covers(const Damage& d, const PixelRect& want)
{
    // A whole redraw covers any area, so the rectangles are not looked at.
    if (d.whole)
        return true;
    // Going pixel by pixel lets several rectangles cover the area between them, which asking for
    // one rectangle that contains it would reject. An empty area is covered by anything.
    for (int y = want.y0; y < want.y1; ++y)
        for (int x = want.x0; x < want.x1; ++x) {
            // Rectangles are half-open: x1 and y1 are the first column and row outside, so this
            // one is exactly one pixel.
            PixelRect px{x, y, x + 1, y + 1};
            bool in = std::any_of(d.rects.begin(), d.rects.end(), [&](const PixelRect& r) { return r.intersects(px); });
            if (!in)
                return false;
        }
    return true;
}

// The strict opposite of covers(): one shared pixel is enough. The tests use covers() for areas
// that must be drawn and touches() for areas that must not.
bool touches(const Damage& d, const PixelRect& area)
{
    if (d.whole)
        return true;
    return std::any_of(d.rects.begin(), d.rects.end(), [&](const PixelRect& r) { return r.intersects(area); });
}

// Text for failure messages, with rectangles written half-open, as in "1 rects: [20,20 40,40)".
std::string describe(const Damage& d)
{
    if (d.whole)
        return "whole";
    std::string s = std::to_string(d.rects.size()) + " rects:";
    for (const PixelRect& r : d.rects)
        s += " [" + std::to_string(r.x0) + "," + std::to_string(r.y0) + " " + std::to_string(r.x1) + "," +
             std::to_string(r.y1) + ")";
    return s;
}

// The key stands for what is drawn and the box for where. A case changes a piece in place by
// giving the same box a new key, as piece 6 does with the box of kA.
DamagePiece piece(uint64_t key, int x0, int y0, int x1, int y1)
{
    return DamagePiece{key, PixelRect{x0, y0, x1, y1}};
}

struct Damage_Case
{
    const char* name;
    // The pieces the target shows and those of the frame to come, both in drawing order, back to
    // front. The order counts: swapping two overlapping pieces is a change.
    std::vector<DamagePiece> shown, next;
    // When this is set, the test stops after checking the flag, so such cases leave both lists
    // below empty.
    bool whole;
    std::vector<PixelRect> damaged; // must be drawn again
    std::vector<PixelRect> clean;   // must not be
};

const PixelRect kArea{0, 0, 320, 480};
const DamagePiece kBack = piece(1, 0, 0, 320, 480); // a background under everything
// kA and kB share {30,30,40,40}, the part that must be drawn again when they swap order. kFar
// meets neither, so it shows whether damage spreads.
const DamagePiece kA = piece(2, 20, 20, 40, 40), kB = piece(3, 30, 30, 60, 60), kFar = piece(4, 250, 400, 300, 450);

// Gives the same boxes for any seed but different keys: seeds 100 and 200 give keys 100-109 and
// 200-209, so ten dots all change in place. The two steps scatter them: dot 7 has x = 259 and y =
// 637 % 460 = 177.
std::vector<DamagePiece> dots(int count, uint64_t seed)
{
    std::vector<DamagePiece> out{kBack};
    for (int i = 0; i < count; ++i) {
        int x = (i * 37) % 300, y = (i * 91) % 460;
        out.push_back(piece(seed + uint64_t(i), x, y, x + 6, y + 6));
    }
    return out;
}

// A moved piece damages both its old and its new place. The 300 by 400 piece takes 120000 of
// 153600 pixels, about 78%, and is expected to turn the damage whole. The ten dots are more than
// the eight rectangles allowed, so some must share one; their clean list is empty because a shared
// rectangle may take in pixels between dots.
const Damage_Case kDamageCases[] = {
    {"nothing changed", {kBack, kA, kB, kFar}, {kBack, kA, kB, kFar}, false, {}, {kArea}},
    {"a piece moved",
     {kBack, kA, kFar},
     {kBack, piece(5, 120, 20, 140, 40), kFar},
     false,
     {{20, 20, 40, 40}, {120, 20, 140, 40}},
     {{250, 400, 300, 450}, {60, 100, 100, 200}}},
    {"a piece gone", {kBack, kA, kB, kFar}, {kBack, kA, kFar}, false, {{30, 30, 60, 60}}, {{250, 400, 300, 450}}},
    {"a piece come", {kBack, kA}, {kBack, kA, kFar}, false, {{250, 400, 300, 450}}, {{100, 100, 200, 200}}},
    {"two overlapping pieces swapped in order",
     {kBack, kA, kB, kFar},
     {kBack, kB, kA, kFar},
     false,
     {{30, 30, 40, 40}},
     {{250, 400, 300, 450}}},
    {"a piece under an unchanged one changed",
     {kBack, kA, kB},
     {kBack, piece(6, 20, 20, 40, 40), kB},
     false,
     {{20, 20, 40, 40}},
     {{100, 100, 200, 200}}},
    {"the background changed", {kBack, kA}, {piece(7, 0, 0, 320, 480), kA}, true, {}, {}},
    {"most of the area", {kBack}, {kBack, piece(8, 0, 0, 300, 400)}, true, {}, {}},
    {"ten scattered dots",
     dots(10, 100),
     dots(10, 200),
     false,
     {{0, 0, 6, 6}, {37, 91, 43, 97}, {259, 177, 265, 183}},
     {}},
    {"a piece outside the area", {kBack}, {kBack, piece(9, 400, 500, 420, 520)}, false, {}, {kArea}},
};

class DamageTableTest : public ::testing::TestWithParam<Damage_Case>
{
};

} // namespace

// Besides the areas of each case, this checks the form of the damage: at most eight rectangles,
// each inside the area and no two overlapping.
TEST_P(DamageTableTest, UnpairedPiecesAreDrawnAgainAndPairedOnesAreLeft)
{
    const Damage_Case& c = GetParam();
    Damage d = findDamage(c.shown, c.next, kArea);
    // Fatal, because the checks on rectangles below mean nothing if the flag is wrong.
    ASSERT_EQ(d.whole, c.whole) << describe(d);
    if (c.whole)
        return;
    EXPECT_LE(d.rects.size(), 8u) << describe(d);
    for (size_t i = 0; i < d.rects.size(); ++i) {
        // Clipping leaves a rectangle as it is only if it already lies inside the area.
        EXPECT_EQ(d.rects[i].clippedTo(kArea), d.rects[i]) << "outside the area: " << describe(d);
        // Starting at i + 1 compares each pair once and no rectangle with itself.
        for (size_t j = i + 1; j < d.rects.size(); ++j)
            EXPECT_FALSE(d.rects[i].intersects(d.rects[j])) << "overlapping: " << describe(d);
    }
    for (const PixelRect& r : c.damaged)
        EXPECT_TRUE(covers(d, r)) << "[" << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1 << ") left out of "
                                  << describe(d);
    for (const PixelRect& r : c.clean)
        EXPECT_FALSE(touches(d, r)) << "[" << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1 << ") drawn in "
                                    << describe(d);
}

INSTANTIATE_TEST_SUITE_P(Pieces, DamageTableTest, ::testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<Damage_Case>& info) {
                             std::string n = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names. The names in this table hold nothing else but spaces; other
                             // punctuation in a new one would need replacing too. They must also
                             // stay distinct.
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

namespace {

// Packs red into the highest byte and alpha into the lowest: rgba(0, 120, 200, 160) is 0x0078C8A0.
// Nothing is masked, so a channel outside 0-255 would spill into its neighbours.
uint32_t rgba(int r, int g, int b, int a = 255)
{
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | uint32_t(a);
}

const int W = 160, H = 160;

// A small screen of the kinds of node a game screen is made of: a background,
// sprites of a sheet and of their own, a tinted and a half-clear one, a clip
// with its content, a draw node and a render texture.
class RedrawTest : public ::testing::Test
{
public: // the cases change what it holds
    void SetUp() override
    {
        std::string why;
        // Comes first, as the textures below need the GL context. If it fails, SetUp returns with
        // root still null and TearDown runs all the same, hence the null check there.
        ASSERT_NE(headlessGL(W, H, &why), nullptr) << why;
        Renderer::getInstance().setPartialRedraw(true);
        root = Node::create();
        // The fixture's own reference keeps the tree alive whatever the autorelease pool does;
        // TearDown gives it back.
        root->retain();
        root->addChild(LayerColor::create(Color4B(20, 40, 80, 255), float(W), float(H)));
        // The left 16 columns are opaque and the right 16 have alpha 160. The colour changes from
        // row to row, so a picture drawn a row off shows in the pixel comparison.
        sheet = texture("redraw_sheet", 32, 16, [](int x, int y) {
            return x < 16 ? rgba(200, 40 + y * 8, 0) : rgba(0, 120, 200 - y * 6, 160);
        });
        // 16 by 16 centred on (40, 40), so it fills {32,32,48,48}, the box many cases below name.
        a = Sprite::createWithTexture(sheet, Rect(0, 0, 16, 16));
        a->setPosition(40, 40);
        root->addChild(a);
        // Scaled to 24 by 24 around (48, 44), it fills {36,32,60,56} and overlaps a in
        // {36,32,48,48}. Being half clear, it lets a show through there.
        b = Sprite::createWithTexture(sheet, Rect(16, 0, 16, 16));
        b->setPosition(48, 44);
        b->setScale(1.5f);
        root->addChild(b);
        // Fills {136,136,144,144}, away from everything else, so no case should cause it to be
        // drawn again.
        far = Sprite::createWithTexture(texture("redraw_far", 8, 8, [](int, int) { return rgba(250, 250, 250); }));
        far->setPosition(140, 140);
        root->addChild(far);

        // The stencil lets {90,20,120,40} through. The content fills {85,10,125,50}, larger on
        // every side, so moving or inverting the clip changes what is seen.
        DrawNode* shape = DrawNode::create();
        shape->drawSolidRect(Vec2(0, 0), Vec2(30, 20), Color4F(1, 1, 1, 1));
        clip = ClippingNode::create(shape);
        clip->setPosition(90, 20);
        clipped = Sprite::createWithTexture(
            texture("redraw_clipped", 40, 40, [](int x, int y) { return rgba(x * 6, y * 6, 90); }));
        clipped->setPosition(15, 10);
        clip->addChild(clipped);
        root->addChild(clip);

        dots = DrawNode::create();
        dots->drawSolidRect(Vec2(10, 100), Vec2(30, 110), Color4F(0, 1, 0, 0.5f));
        root->addChild(dots);

        // Centred on (120, 90), so it fills {110,80,130,100}.
        rt = RenderTexture::create(20, 20);
        ASSERT_NE(rt, nullptr);
        rt->setPosition(120, 90);
        paint(rt, 1, 0, 1);
        root->addChild(rt);
    }

    void TearDown() override
    {
        if (root)
            root->release();
        // The renderer outlives the test, so its switches are put back for the next one.
        Renderer::getInstance().setPartialRedraw(true);
        Renderer::getInstance().setCheckPartial(false);
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::instance().drain();
    }

    Texture2D* texture(const char* key, int w, int h, const std::function<uint32_t(int, int)>& px)
    {
        Image img;
        fillImage(img, w, h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                setPixel(img, x, y, px(x, y));
        return TextureCache::getInstance().addImage(img, key);
    }

    // Nothing is drawn between begin and end: the clear alone changes the content, while the node
    // and its place stay the same.
    static void paint(RenderTexture* target, float r, float g, float b)
    {
        target->beginWithClear(r, g, b, 1);
        target->end();
    }

    // Every frame has the same clear colour and root transform, so two frames differ only by what
    // the test changed in the tree. A failed read returns from here only; the calling test goes
    // on.
    void frame(Image* out = nullptr)
    {
        Renderer& r = Renderer::getInstance();
        r.beginFrame(Color4B(0, 0, 0, 255));
        root->visit(r, AffineTransform::IDENTITY, 0);
        r.endFrame();
        if (out)
            ASSERT_TRUE(r.readFrame(*out));
    }

    // Compares exactly, with no tolerance. where names the first pixel that differs and stays as
    // it was when the sizes differ.
    static bool samePixels(const Image& x, const Image& y, std::string& where)
    {
        if (x.getWidth() != y.getWidth() || x.getHeight() != y.getHeight())
            return false;
        for (int py = 0; py < x.getHeight(); ++py)
            for (int px = 0; px < x.getWidth(); ++px)
                if (x.pixelAt(px, py) != y.pixelAt(px, py)) {
                    where = "(" + std::to_string(px) + "," + std::to_string(py) +
                            "): " + colourText(x.pixelAt(px, py)) + " against " + colourText(y.pixelAt(px, py));
                    return false;
                }
        return true;
    }

    // A box of design units (y up) as frame pixels: the frame is the design area here.
    static PixelRect box(int x0, int y0, int x1, int y1) { return PixelRect{x0, y0, x1, y1}; }

    // The only node the fixture retains. The node pointers below are borrowed from the tree and
    // hold only while their nodes stay in it.
    Node* root = nullptr;
    Texture2D* sheet = nullptr;
    Sprite *a = nullptr, *b = nullptr, *far = nullptr, *clipped = nullptr;
    ClippingNode* clip = nullptr;
    DrawNode* dots = nullptr;
    RenderTexture* rt = nullptr;
};

struct Change_Case
{
    const char* name;
    // Run between two frames on the fixture's tree; it must change pixels, or the test fails.
    std::function<void(RedrawTest&)> change;
    std::vector<PixelRect> damaged; // design boxes that must be drawn again
};

} // namespace

// Each change, drawn in part over the frame before, gives the pixels of the
// same screen drawn whole, and draws again where the node was and is now,
// and not the far corner, which nothing touched.
class NodeChangeTest : public RedrawTest, public ::testing::WithParamInterface<Change_Case>
{
};

namespace {

// Boxes follow from the places set in SetUp. Raising a over b changes only their overlap. Moving
// the clip by (5, 5) gives the box around {90,20,120,40} and {95,25,125,45}. Scaling the stencil
// by 1.5 raises its top from 40 to 20 + 30 = 50. Inverting it can change anything within the
// content's {85,10,125,50}.
const Change_Case kChanges[] = {
    {"moved", [](RedrawTest& t) { t.a->setPosition(70, 60); }, {{32, 32, 48, 48}, {62, 52, 78, 68}}},
    {"half clear", [](RedrawTest& t) { t.a->setOpacity(128); }, {{32, 32, 48, 48}}},
    {"hidden", [](RedrawTest& t) { t.b->setVisible(false); }, {{36, 32, 60, 56}}},
    {"tinted", [](RedrawTest& t) { t.b->setColor(Color3B(255, 0, 0)); }, {{36, 32, 60, 56}}},
    {"another frame of the sheet", [](RedrawTest& t) { t.a->setTextureRect(Rect(8, 0, 16, 16)); }, {{32, 32, 48, 48}}},
    {"turned", [](RedrawTest& t) { t.b->setRotation(30); }, {{36, 32, 60, 56}}},
    {"a child added",
     [](RedrawTest& t) {
         // A child's position counts from its parent's lower left corner, here (32, 32), so the 8
         // by 8 child fills {28,28,36,36} and sticks out of a.
         Sprite* s = Sprite::createWithTexture(t.a->getTexture(), Rect(0, 0, 8, 8));
         s->setPosition(0, 0);
         t.a->addChild(s);
     },
     {{28, 28, 36, 36}}},
    {"raised over its sibling", [](RedrawTest& t) { t.a->setLocalZOrder(5); }, {{36, 32, 48, 48}}},
    {"the clip moved", [](RedrawTest& t) { t.clip->setPosition(95, 25); }, {{90, 20, 125, 45}}},
    {"the clip's content moved", [](RedrawTest& t) { t.clipped->setPosition(5, 0); }, {{90, 20, 120, 40}}},
    {"the clip's stencil grew", [](RedrawTest& t) { t.clip->getStencil()->setScaleY(1.5f); }, {{90, 20, 120, 50}}},
    {"the clip turned inside out", [](RedrawTest& t) { t.clip->setInverted(true); }, {{85, 10, 125, 50}}},
    {"a shape redrawn",
     [](RedrawTest& t) {
         // The box expected is the one around the old {10,100,30,110} and the new {14,96,34,112}.
         DrawNode* d = t.dots;
         d->clear();
         d->drawSolidRect(Vec2(14, 96), Vec2(34, 112), Color4F(1, 1, 0, 1));
     },
     {{10, 96, 34, 112}}},
    {"a render texture drawn into", [](RedrawTest& t) { RedrawTest::paint(t.rt, 0, 1, 0); }, {{110, 80, 130, 100}}},
};

} // namespace

TEST_P(NodeChangeTest, DrawsAgainWhereItWasAndIsAndShowsWhatAWholeDrawShows)
{
    const Change_Case& c = GetParam();
    Renderer& r = Renderer::getInstance();
    Image before, inPart, whole;
    // Gives the target a known picture; what it showed before this frame does not matter.
    frame(&before);
    frame(&before); // drawn over itself: nothing to draw again
    EXPECT_TRUE(!r.getLastDamage().whole && r.getLastDamage().rects.empty()) << describe(r.getLastDamage());
    c.change(*this);
    frame(&inPart);
    // A copy, since the whole frame drawn below replaces the renderer's last damage.
    Damage d = r.getLastDamage();
    // Must come before the area checks: covers() says yes to everything when the damage is whole.
    ASSERT_FALSE(d.whole) << "a small change drew the whole frame";
    for (const PixelRect& box : c.damaged)
        EXPECT_TRUE(covers(d, box)) << "[" << box.x0 << "," << box.y0 << " " << box.x1 << "," << box.y1
                                    << ") left out of " << describe(d);
    EXPECT_FALSE(touches(d, box(136, 136, 144, 144))) << "the far corner was drawn: " << describe(d);

    // The tree is not touched from here on, so the next frame is the reference for the one drawn
    // in part.
    r.setPartialRedraw(false);
    frame(&whole);
    EXPECT_TRUE(r.getLastDamage().whole);
    std::string where;
    EXPECT_TRUE(samePixels(inPart, whole, where)) << "drawn in part and whole differ at " << where;
    EXPECT_FALSE(samePixels(before, whole, where)) << "the change showed nothing, so the case shows nothing";
}

INSTANTIATE_TEST_SUITE_P(Changes, NodeChangeTest, ::testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change_Case>& info) {
                             std::string n = info.param.name;
                             // These names hold apostrophes as well as spaces, so everything but
                             // letters and digits is replaced. The cast is needed because isalnum
                             // is undefined for negative char values.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// Many things moving at once, fading, turning and coming and going, over
// frames nobody reads and frames read: each frame drawn in part is checked
// against it drawn whole.
TEST_F(RedrawTest, AScreenInMotionDrawnInPartMatchesItDrawnWholeEveryFrame)
{
    Renderer& r = Renderer::getInstance();
    r.setCheckPartial(true);
    // The count may already hold mismatches from before, so the end compares with this value and
    // not with zero.
    unsigned mismatches = r.getPartialMismatches();
    // A fixed seed repeats the same places from run to run.
    std::srand(11);
    std::vector<Sprite*> flock;
    for (int i = 0; i < 12; ++i) {
        // Even sprites take the opaque half of the sheet and odd ones the half-clear one. Orders 0
        // to 2 put some among the fixture's nodes and others above them.
        Sprite* s = Sprite::createWithTexture(sheet, Rect(float(i % 2) * 16, 0, 16, 16));
        s->setPosition(float(std::rand() % W), float(std::rand() % H));
        root->addChild(s, i % 3);
        flock.push_back(s);
    }
    int inPart = 0;
    for (int f = 0; f < 90; ++f) {
        // Three sprites for each behaviour: opaque ones move or turn, half-clear ones fade or
        // blink. The fade wraps, so sprite 1 jumps from opacity 254 on frame 32 to 5 on frame 33.
        for (size_t i = 0; i < flock.size(); ++i) {
            Sprite* s = flock[i];
            if (i % 4 == 0)
                s->setPosition(s->getPosition() + Vec2(1.5f, 0.5f));
            if (i % 4 == 1)
                s->setOpacity(uint8_t((f * 7 + int(i) * 30) % 256));
            if (i % 4 == 2)
                s->setRotation(float(f * 3));
            if (i % 4 == 3 && f % 10 == 0)
                s->setVisible(!s->isVisible());
        }
        // Six moves in all, taking the clip from (90, 20) to (78, 38).
        if (f % 15 == 0)
            clip->setPosition(clip->getPosition() + Vec2(-2, 3));
        // On frames 5, 25, 45, 65 and 85 the red is 1, 0.5, 0, 1 and 0.5, so each painting really
        // changes the picture.
        if (f % 20 == 5)
            paint(rt, float(f % 3) / 2, 0.5f, 0.2f);
        frame();
        // Without this count the test would also pass if every frame were drawn whole and nothing
        // compared.
        if (!r.getLastDamage().whole)
            ++inPart;
    }
    EXPECT_EQ(r.getPartialMismatches(), mismatches);
    EXPECT_GT(inPart, 60) << "most frames change little and are drawn in part";
}

// Covers frames that change a little and one that changes nothing; both must report whole damage.
// TearDown turns partial redraw back on.
TEST_F(RedrawTest, TurnedOffEveryFrameIsDrawnWhole)
{
    Renderer& r = Renderer::getInstance();
    r.setPartialRedraw(false);
    Image img;
    for (int f = 0; f < 3; ++f) {
        a->setPosition(a->getPosition() + Vec2(1, 0));
        frame(&img);
        EXPECT_TRUE(r.getLastDamage().whole);
    }
    frame(&img);
    EXPECT_TRUE(r.getLastDamage().whole) << "a frame that changed nothing, drawn whole all the same";
}
