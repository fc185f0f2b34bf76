/*
 * Gives tests an off-screen GL surface, one-frame drawing of a node tree, and helpers to fill,
 * write and compare colours. The surface and the renderer are shared by the whole process, so
 * headlessGL comes before drawFrame and sets the size it draws at. Packed colours carry red in the
 * top byte, and pixels are stored as four bytes in that same order.
 */
#include "support/HeadlessGL.h"

#include "platform/render/GLView.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

eng::GLView* headlessGL(int width, int height, std::string* error)
{
    // kept to exit on purpose: the GL objects of every cache die with the process
    static eng::GLView* view = nullptr;
    static std::string why;
    // Creation is tried once: after a failure the kept reason blocks another try, and later calls
    // return null with the same text. The fallback text keeps that true when create gives no
    // reason.
    if (!view && why.empty()) {
        eng::GLView::Options o;
        o.width = width;
        o.height = height;
        o.headless = true;
        view = eng::GLView::create(o, why).release();
        if (!view && why.empty())
            why = "no GL view";
    }
    if (error)
        *error = why;
    if (view) {
        eng::Renderer::getInstance().setFrameSize(width, height);
        eng::Renderer::getInstance().setDesignResolutionSize(float(width), float(height));
    }
    return view;
}

eng::Renderer& drawFrame(eng::Node* root)
{
    eng::Renderer& r = eng::Renderer::getInstance();
    r.beginFrame();
    root->visit(r, eng::AffineTransform::IDENTITY, 0);
    r.endFrame();
    return r;
}

int colourDistance(uint32_t a, uint32_t b)
{
    int d = 0;
    // The largest channel gap counts, not the sum: 0x102030ff against 0x102830f0 gives gaps of 15,
    // 0, 8 and 0, so 15.
    for (int s = 0; s < 32; s += 8)
        d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return d;
}

std::string colourText(uint32_t rgba)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%08x", rgba);
    return buf;
}

void fillImage(eng::Image& img, int width, int height, uint32_t rgba)
{
    std::vector<uint8_t> px(size_t(width) * height * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = uint8_t(rgba >> 24);
        px[i + 1] = uint8_t(rgba >> 16);
        px[i + 2] = uint8_t(rgba >> 8);
        px[i + 3] = uint8_t(rgba);
    }
    img.initWithRawData(px.data(), width, height);
}

bool writeSolidPng(const std::string& path, int width, int height, uint32_t rgba)
{
    eng::Image img;
    fillImage(img, width, height, rgba);
    return img.saveToFile(path, true);
}

void setPixel(eng::Image& image, int x, int y, uint32_t rgba)
{
    if (x < 0 || y < 0 || x >= image.getWidth() || y >= image.getHeight())
        return;
    // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    uint8_t* p = image.getData() + (size_t(y) * image.getWidth() + x) * 4;
    p[0] = uint8_t(rgba >> 24);
    p[1] = uint8_t(rgba >> 16);
    p[2] = uint8_t(rgba >> 8);
    p[3] = uint8_t(rgba);
}
