// Frames in a window: drawn straight onto the window at its size, letterboxed,
// and presented only when something on screen changed.
#include "platform/action/ActionInterval.h"
#include "platform/action/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/GLView.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Letterbox.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "support/HeadlessGL.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace eng;

namespace {

uint32_t rgba(int r, int g, int b, int a = 255)
{
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | uint32_t(a);
}

// The process's GL context drawing onto a window of its own (hidden, on the
// offscreen driver) that stands in for the game's window: presents are
// counted, the window can be made to not show (minimised), and what a
// present showed can be read back.
class WindowFrameTest : public ::testing::Test
{
protected:
    static constexpr int FW = 72, FH = 128; // the frame
    static constexpr int WW = 72, WH = 64;  // the window: smaller, and wider than the frame

    void SetUp() override
    {
        std::string why;
        ASSERT_NE(headlessGL(FW, FH, &why), nullptr) << why;
        context = SDL_GL_GetCurrentContext();
        headless = SDL_GL_GetCurrentWindow();
        window = SDL_CreateWindow("window frames", 0, 0, WW, WH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_EQ(SDL_GL_MakeCurrent(window, context), 0) << SDL_GetError();
        Renderer::WindowOutput out;
        out.drawableSize = [this](int& w, int& h) {
            w = drawW;
            h = drawH;
            return shows;
        };
        out.present = [this] {
            ++presents;
            if (readOnPresent)
                readWindow();
        };
        out.bufferAge = [this] { return age; };
        Renderer::getInstance().setWindowOutput(std::move(out));
        root = Node::create();
        root->retain();
    }

    void TearDown() override
    {
        if (root)
            root->release();
        Renderer::getInstance().setWindowOutput(Renderer::WindowOutput());
        if (window) {
            SDL_GL_MakeCurrent(headless, context);
            SDL_DestroyWindow(window);
        }
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::instance().drain();
    }

    void frame()
    {
        Renderer& r = Renderer::getInstance();
        r.beginFrame(Color4B(0, 0, 0, 255));
        root->visit(r, AffineTransform::IDENTITY, 0);
        r.endFrame();
    }

    // Presents over n frames.
    int framesPresenting(int n)
    {
        int before = presents;
        for (int i = 0; i < n; ++i)
            frame();
        return presents - before;
    }

    // The window's pixels, rows top first, as the present left them.
    void readWindow()
    {
        shown.assign(size_t(drawW) * drawH, 0);
        std::vector<uint8_t> px(shown.size() * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, drawW, drawH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        for (int y = 0; y < drawH; ++y)
            for (int x = 0; x < drawW; ++x) {
                const uint8_t* p = &px[(size_t(drawH - 1 - y) * drawW + x) * 4];
                shown[size_t(y) * drawW + x] = rgba(p[0], p[1], p[2], 255);
            }
    }

    void expectShown(int x, int y, uint32_t want, const char* what)
    {
        ASSERT_FALSE(shown.empty());
        uint32_t got = shown[size_t(y) * drawW + x];
        EXPECT_LE(colourDistance(got, want), 3)
            << what << " at window (" << x << "," << y << "): got " << colourText(got) << ", want " << colourText(want);
    }

    Texture2D* solidTexture(const char* key, uint32_t colour, int w = 8, int h = 8)
    {
        Image img;
        fillImage(img, w, h, colour);
        return TextureCache::getInstance().addImage(img, key);
    }

    SDL_GLContext context = nullptr;
    SDL_Window* headless = nullptr;
    SDL_Window* window = nullptr;
    Node* root = nullptr;
    int drawW = WW, drawH = WH;
    bool shows = true;
    bool readOnPresent = false;
    int age = 0; // the back buffer's, as the driver would tell it
    int presents = 0;
    std::vector<uint32_t> shown;
};

TEST_F(WindowFrameTest, AStaticScenePresentsOnceThenNothingWhileItsUpdateRuns)
{
    Director* d = Director::getInstance();
    d->reset();
    d->setFrameSize(float(FW), float(FH));
    d->setDesignResolutionSize(float(FW), float(FH), ResolutionPolicy::SHOW_ALL);
    attachRenderer(d);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(30, 60, 90, 255), float(FW), float(FH)));
    Sprite* s = Sprite::createWithTexture(solidTexture("static", rgba(200, 0, 0)));
    s->setPosition(20, 20);
    scene->addChild(s);
    int updates = 0;
    scene->schedule([&](float) { ++updates; }, "count");
    d->runWithScene(scene);
    d->mainLoopStep(1.f / 60.f); // the scene lands at the end of this frame
    int before = presents;
    d->mainLoopStep(1.f / 60.f);
    EXPECT_EQ(presents - before, 1);
    for (int i = 0; i < 100; ++i)
        d->mainLoopStep(1.f / 60.f);
    EXPECT_EQ(presents - before, 1) << "a frame that changed nothing was presented";
    EXPECT_EQ(updates, 101);
    EXPECT_FALSE(Renderer::getInstance().wasLastFramePresented());
    detachRenderer(d);
    d->reset();
}

TEST_F(WindowFrameTest, AMovingNodeDrawsEveryFrame)
{
    Sprite* s = Sprite::createWithTexture(solidTexture("moving", rgba(0, 200, 0)));
    s->setPosition(10, 10);
    root->addChild(s);
    s->runAction(MoveBy::create(10.f, Vec2(60, 0)));
    s->onEnter(); // actions run on nodes in a running tree
    Director* d = Director::getInstance();
    int before = presents;
    for (int i = 0; i < 30; ++i) {
        d->getActionManager()->update(1.f / 60.f);
        frame();
    }
    EXPECT_EQ(presents - before, 30);
    s->onExit();
    d->getActionManager()->removeAllActions();
}

// Each change to a scene that has been presented shows in exactly one more
// present; a change that leaves the picture as it was shows in none.
TEST_F(WindowFrameTest, EveryKindOfChangePresentsOnceAndANoChangeNone)
{
    Texture2D* red = solidTexture("red", rgba(255, 0, 0));
    Texture2D* sheet = solidTexture("sheet", rgba(0, 0, 255), 16, 8);
    Sprite* a = Sprite::createWithTexture(red);
    a->setPosition(20, 20);
    Sprite* b = Sprite::createWithTexture(sheet, Rect(0, 0, 8, 8));
    b->setPosition(24, 24);
    Label* text = Label::createWithSystemFont("one", "Arial", 12);
    text->setPosition(36, 90);
    RenderTexture* canvas = RenderTexture::create(8, 8);
    ASSERT_NE(canvas, nullptr);
    canvas->setPosition(50, 50);
    root->addChild(a);
    root->addChild(b);
    root->addChild(text);
    root->addChild(canvas);
    Node* extra = Sprite::createWithTexture(red);
    extra->retain();

    struct Case
    {
        const char* what;
        std::function<void()> change;
        int presents;
    } cases[] = {
        {"moved", [&] { a->setPosition(21, 20); }, 1},
        {"moved to where it is", [&] { a->setPosition(21, 20); }, 0},
        {"hidden", [&] { a->setVisible(false); }, 1},
        {"shown", [&] { a->setVisible(true); }, 1},
        {"coloured", [&] { a->setColor(Color3B(10, 200, 10)); }, 1},
        {"faded", [&] { a->setOpacity(100); }, 1},
        {"scaled", [&] { a->setScale(1.5f); }, 1},
        {"another part of its texture", [&] { b->setTextureRect(Rect(8, 0, 8, 8)); }, 1},
        {"drawn above the other", [&] { a->setLocalZOrder(5); }, 1},
        {"another text", [&] { text->setString("two"); }, 1},
        {"the same text", [&] { text->setString("two"); }, 0},
        {"a child added", [&] { root->addChild(extra); }, 1},
        {"a child removed", [&] { extra->removeFromParent(); }, 1},
        {"its texture's filter", [&] { red->setAliasTexParameters(); }, 1},
        {"a render texture drawn into", [&] { canvas->clear(1, 1, 0, 1); }, 1},
    };
    EXPECT_EQ(framesPresenting(3), 1);
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(framesPresenting(5), c.presents) << c.what;
    }
    extra->release();
}

TEST_F(WindowFrameTest, ARedrawOrAResizeOfAStaticScenePresentsOneFrame)
{
    root->addChild(LayerColor::create(Color4B(0, 0, 120, 255), float(FW), float(FH)));
    Renderer& r = Renderer::getInstance();
    EXPECT_EQ(framesPresenting(5), 1);
    r.redrawWindow(); // an expose
    EXPECT_EQ(framesPresenting(5), 1);
    drawW = 40; // the window's size changed, with no event said
    EXPECT_EQ(framesPresenting(5), 1);
}

TEST_F(WindowFrameTest, AMinimisedWindowPresentsNothingAndItsRestorePresentsTheNextFrame)
{
    Sprite* s = Sprite::createWithTexture(solidTexture("min", rgba(0, 200, 200)));
    root->addChild(s);
    EXPECT_EQ(framesPresenting(2), 1);
    shows = false;
    for (int i = 0; i < 20; ++i) {
        s->setPosition(float(i), 10.f);
        frame();
    }
    EXPECT_EQ(presents, 1);
    shows = true;
    EXPECT_EQ(framesPresenting(10), 1); // nothing moves now, but the window lost its picture
    drawW = drawH = 0;                  // a window whose size reads 0 shows nothing
    s->setPosition(30, 30);
    EXPECT_EQ(framesPresenting(3), 0);
    EXPECT_GT(Renderer::getInstance().getWindowLetterbox().scale, 0.f);
}

TEST_F(WindowFrameTest, TheFrameShowsLetterboxedAtTheWindowsSizeAndScreenshotsKeepTheFrame)
{
    root->addChild(LayerColor::create(Color4B(200, 0, 0, 255), float(FW), float(FH)));
    Sprite* corner = Sprite::createWithTexture(solidTexture("corner", rgba(255, 255, 255)));
    corner->setColor(Color3B(0, 0, 255));
    corner->setAnchorPoint(Vec2(0, 1));
    corner->setPosition(0, float(FH)); // the frame's top left corner
    root->addChild(corner);
    // the window's own surface clips with its stencil: green only in the frame's lower half
    DrawNode* lower = DrawNode::create();
    lower->drawSolidRect(Vec2(0, 0), Vec2(float(FW), float(FH / 2)), Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(lower);
    clip->addChild(LayerColor::create(Color4B(0, 200, 0, 255), float(FW), float(FH)));
    clip->setPositionY(-float(FH / 4)); // its stencil moves with it
    root->addChild(clip);
    readOnPresent = true;
    ASSERT_EQ(framesPresenting(1), 1);
    // 72 x 128 in 72 x 64: half size, 36 wide, bars of 18 on each side
    Letterbox fit = Renderer::getInstance().getWindowLetterbox();
    EXPECT_FLOAT_EQ(fit.scale, 0.5f);
    EXPECT_EQ(fit.offset, Vec2(18, 0));
    expectShown(8, 32, rgba(0, 0, 0), "left bar");
    expectShown(63, 32, rgba(0, 0, 0), "right bar");
    expectShown(36, 20, rgba(200, 0, 0), "the frame");
    expectShown(36, 56, rgba(0, 200, 0), "inside the clip");
    expectShown(36, 44, rgba(200, 0, 0), "above the clip");
    expectShown(19, 1, rgba(0, 0, 255), "the frame's top left corner");
    expectShown(24, 1, rgba(200, 0, 0), "beside the corner, at half size");

    // a screenshot after frames that changed nothing is the frame at its own size
    corner->setColor(Color3B(0, 255, 0));
    framesPresenting(4);
    Image shot;
    ASSERT_TRUE(Renderer::getInstance().readFrame(shot, false));
    ASSERT_EQ(shot.getWidth(), FW);
    ASSERT_EQ(shot.getHeight(), FH);
    EXPECT_LE(colourDistance(shot.pixelAt(2, 2), rgba(0, 255, 0)), 3) << colourText(shot.pixelAt(2, 2));
    EXPECT_LE(colourDistance(shot.pixelAt(10, 10), rgba(200, 0, 0)), 3) << colourText(shot.pixelAt(10, 10));
    EXPECT_LE(colourDistance(shot.pixelAt(40, 70), rgba(200, 0, 0)), 3) << colourText(shot.pixelAt(40, 70));
    EXPECT_LE(colourDistance(shot.pixelAt(40, 120), rgba(0, 200, 0)), 3) << colourText(shot.pixelAt(40, 120));
    int before = presents;
    frame(); // reading the frame is no change to the window
    EXPECT_EQ(presents, before);
}

// Drawn in part, into the window's own frame buffer copied whole onto the
// window or straight over a back buffer that keeps the last frame: each
// present shows what the same frame drawn whole shows, the bars included, and
// a picture the window lost comes back from the buffer without a redraw.
TEST_F(WindowFrameTest, AWindowDrawnInPartShowsWhatAWholeDrawShows)
{
    Renderer& r = Renderer::getInstance();
    root->addChild(LayerColor::create(Color4B(30, 60, 90, 255), float(FW), float(FH)));
    Sprite* mover = Sprite::createWithTexture(solidTexture("mover", rgba(250, 200, 0)));
    root->addChild(mover);
    Sprite* fader = Sprite::createWithTexture(solidTexture("fader", rgba(0, 200, 250), 16, 16));
    fader->setPosition(50, 100);
    root->addChild(fader);
    readOnPresent = true;
    // the same twelve frames drawn in part, then whole: through the window's
    // buffer, and straight over a back buffer that keeps the last frame (the
    // offscreen driver's window is a pbuffer, which does)
    for (int bufferAge : {0, 1}) {
        SCOPED_TRACE("back buffer age " + std::to_string(bufferAge));
        age = bufferAge;
        std::vector<std::vector<uint32_t>> inPart, whole;
        int drawnWhole = 0;
        unsigned mismatches = r.getPartialMismatches();
        for (bool partial : {true, false}) {
            r.setPartialRedraw(partial);
            r.setCheckPartial(partial);
            for (int f = 0; f < 12; ++f) {
                mover->setPosition(float(8 + f * 4), float(20 + f));
                fader->setOpacity(uint8_t(255 - f * 20));
                ASSERT_EQ(framesPresenting(1), 1);
                (partial ? inPart : whole).push_back(shown);
                if (partial && r.getLastDamage().whole)
                    ++drawnWhole;
            }
        }
        r.setCheckPartial(false);
        for (int f = 0; f < 12; ++f)
            EXPECT_TRUE(inPart[size_t(f)] == whole[size_t(f)]) << "frame " << f << " drawn in part differs";
        EXPECT_EQ(r.getPartialMismatches(), mismatches);
        // the window is small: two moving sprites may reach most of it
        EXPECT_LE(drawnWhole, 6) << "half the frames or more are drawn in part";
    }
    age = 0;
    // drawn whole straight onto the window, whole into its buffer, in part
    r.setPartialRedraw(true);
    for (int f = 0; f < 3; ++f) {
        mover->setPosition(float(8 + f), 20.f);
        ASSERT_EQ(framesPresenting(1), 1);
    }
    EXPECT_FALSE(r.getLastDamage().whole);
    // the window lost its picture: the buffer still has it
    std::vector<uint32_t> last = shown;
    r.redrawWindow();
    ASSERT_EQ(framesPresenting(1), 1);
    EXPECT_TRUE(r.getLastDamage().rects.empty() && !r.getLastDamage().whole);
    EXPECT_TRUE(last == shown);
}

// A window whose frame buffer cannot be had (larger than the driver makes
// them) is drawn whole, straight onto it, and one --verbose line says so.
TEST_F(WindowFrameTest, AWindowWithoutItsFrameBufferIsDrawnWholeAndSaysSoOnce)
{
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSide);
    drawW = maxSide + 1;
    Sprite* mover = Sprite::createWithTexture(solidTexture("big", rgba(250, 200, 0)));
    root->addChild(mover);
    bool verbose = isLogVerbose();
    setLogVerbose(true);
    testing::internal::CaptureStderr();
    for (int f = 0; f < 3; ++f) {
        mover->setPosition(float(10 + f), 10.f);
        EXPECT_EQ(framesPresenting(1), 1);
        EXPECT_TRUE(Renderer::getInstance().getLastDamage().whole);
    }
    std::string said = testing::internal::GetCapturedStderr();
    setLogVerbose(verbose);
    const std::string line = "the window is drawn whole every frame";
    size_t at = said.find(line);
    ASSERT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "said more than once: " << said;
}

TEST(LetterboxTest, TheFrameFitsWholeAndCentredAndASizeOfNothingKeepsTheLastFit)
{
    const Size frame(720, 1280);
    struct Case
    {
        const char* what;
        Size window;
        float scale;
        Vec2 offset;
    } cases[] = {
        {"the frame's shape, smaller", Size(360, 640), 0.5f, Vec2(0, 0)},
        {"the frame's shape, larger", Size(1080, 1920), 1.5f, Vec2(0, 0)},
        {"wider", Size(1440, 1280), 1.f, Vec2(360, 0)},
        {"taller", Size(720, 1600), 1.f, Vec2(0, 160)},
        {"smaller and wider", Size(300, 400), 0.3125f, Vec2(37.5f, 0)},
        {"smaller and taller", Size(180, 640), 0.25f, Vec2(0, 160)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Letterbox fit = fitLetterbox(frame, c.window, Letterbox());
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
        EXPECT_FLOAT_EQ(fit.size.width, 720.f * c.scale);
        EXPECT_FLOAT_EQ(fit.size.height, 1280.f * c.scale);
        // the frame's corners land on the letterboxed corners, and back
        Vec2 far = fit.offset + Vec2(fit.size.width, fit.size.height);
        EXPECT_EQ(fit.frameToWindow(Vec2(0, 0)), fit.offset);
        Vec2 back = fit.windowToFrame(far);
        EXPECT_NEAR(back.x, 720.f, 1e-3f);
        EXPECT_NEAR(back.y, 1280.f, 1e-3f);
    }
    Letterbox last = fitLetterbox(frame, Size(1440, 1280), Letterbox());
    for (Size nothing : {Size(0, 0), Size(500, 0), Size(0, 500), Size(-5, 100)}) {
        SCOPED_TRACE(testing::Message() << nothing.width << "x" << nothing.height);
        EXPECT_EQ(fitLetterbox(frame, nothing, last), last);
    }
    EXPECT_EQ(fitLetterbox(frame, Size(0, 0), Letterbox()).scale, 1.f); // never a scale of 0
}

} // namespace
