// 2,000 sprites of one sheet drawn headless (SDL offscreen, Mesa), one frame
// per iteration: the visit, the batch and GL finishing the frame.
#include "platform/base/AutoreleasePool.h"
#include "platform/render/GLView.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Node.h"
#include "platform/text/Label.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace eng;

namespace {

// Times two drawing costs on one shared headless view: a frame full of sprites, from the visit to
// GL finishing, and a label taking a new string. Both benchmarks call view() first, so the GL
// context and the renderer's sizes are set before anything is built. The sprite case builds its
// scene outside the timed loop, so texture and node creation stay out of the figure.
GLView* view()
{
    static GLView* v = nullptr;
    if (!v) {
        GLView::Options o;
        o.width = 720;
        o.height = 1280;
        o.headless = true;
        std::string why;
        // release() gives up ownership: the pointer stays in v for the rest of the process and
        // later calls return the same view.
        v = GLView::create(o, why).release();
        if (!v) {
            std::fprintf(stderr, "bench_render: %s\n", why.c_str());
            std::exit(1);
        }
        Renderer::getInstance().setFrameSize(720, 1280);
        Renderer::getInstance().setDesignResolutionSize(720, 1280);
        // every frame rasterised, as in a window
        Renderer::getInstance().setDeferFrames(false);
    }
    return v;
}

Node* sheetScene(int count)
{
    std::vector<uint8_t> px(256 * 256 * 4);
    // One pixel per step of four bytes; the casts wrap at 256, so at i = 40 red is 280 - 256 = 24
    // and green is 120.
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = uint8_t(i * 7);
        px[i + 1] = uint8_t(i * 3);
        px[i + 2] = 200;
        px[i + 3] = 255;
    }
    Image img;
    img.initWithRawData(px.data(), 256, 256);
    Texture2D* tex = TextureCache::getInstance().addImage(img, "bench-sheet");
    // Cuts the sheet into a 4 by 4 grid: cell 6 is column 2, row 1, so its rectangle starts at
    // (128, 64).
    for (int i = 0; i < 16; ++i)
        SpriteFrameCache::getInstance().addSpriteFrame(
            SpriteFrame::create(tex, Rect(float(i % 4) * 64, float(i / 4) * 64, 64, 64)), "cell" + std::to_string(i));
    Node* root = Node::create();
    // This reference carries the root through the drain below; the caller has to release it.
    root->retain();
    // A fixed seed repeats the same layout, so runs can be compared.
    srand(7);
    for (int i = 0; i < count; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName("cell" + std::to_string(i % 16));
        s->setPosition(float(rand() % 720), float(rand() % 1280));
        s->setRotation(float(rand() % 360));
        s->setScale(0.5f + float(rand() % 100) / 100.f);
        root->addChild(s, rand() % 5);
    }
    AutoreleasePool::instance().drain();
    return root;
}

void BM_TwoThousandSpritesOneSheet(benchmark::State& state)
{
    view();
    Node* root = sheetScene(int(state.range(0)));
    Renderer& r = Renderer::getInstance();
    for (auto _ : state) {
        r.beginFrame();
        root->visit(r, AffineTransform::IDENTITY, 0);
        r.endFrame();
        // Waits for GL to complete the frame; without it an iteration could end with drawing still
        // queued.
        glFinish();
    }
    state.counters["draw_calls"] = r.getDrawCalls();
    state.counters["sprites"] = double(state.range(0));
    root->release();
}
BENCHMARK(BM_TwoThousandSpritesOneSheet)->Arg(2000)->Unit(benchmark::kMillisecond);

// A counting label drawing a new number every frame, outlined as the game's labels are.
void BM_LabelNewNumber(benchmark::State& state)
{
    view();
    Label* l = Label::createWithSystemFont("0", "Arial", 30);
    l->retain();
    l->enableOutline(Color4B(0, 0, 0, 205), 4);
    // Raised before each use, so the texts run 123457, 123458 and on, and no iteration sets the
    // text already there.
    int n = 0;
    for (auto _ : state)
        l->setString(std::to_string(123456 + ++n));
    l->release();
}
BENCHMARK(BM_LabelNewNumber)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
