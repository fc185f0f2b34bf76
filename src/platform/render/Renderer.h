#pragma once

#include "platform/base/Types.h"
#include "platform/render/Damage.h"
#include "platform/scene/Letterbox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Image;
class Texture2D;

// One vertex of the sprite batcher: design-space position, premultiplied
// colour, texture coordinate (v = 0 is the top row of the picture).
struct V2F_C4B_T2F
{
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// The vertex colour of a colour at an opacity: premultiplied when the blend
// takes the source as it is (GL_ONE), as premultiplied textures want.
Color4B vertexColor(const Color4B& color, const BlendFunc& blend);

// The steps of a stencil clip, between the draws they wrap.
enum class StencilStep : uint8_t { BEGIN, BEGIN_INVERTED, AFTER_STENCIL, END };

// Collects what the scene draws during a visit and draws it when the frame
// ends: sorted by global z (stable, so equal z keeps the visit order), with
// one draw call per run of equal texture, blend and alpha test. The same
// queue runs on GL or on the null backend, which only counts.
class Renderer
{
public:
    static Renderer& getInstance();

    // Needs a current GL 3.3 core (or GLES 3.0) context; on failure the
    // renderer stays on the null backend and error says why.
    bool initGL(std::string& error);
    // Forget GL (the context is about to go); textures made later are null.
    void shutdownGL();
    bool isGL() const { return gl_ != nullptr; }

    // Screen geometry: the surface in pixels and the design size shown on it
    // whole (show-all: uniform scale, letterboxed, centred).
    void setFrameSize(int width, int height);
    void setDesignResolutionSize(float width, float height);
    // The same geometry from the director's view, for any policy: the design
    // area lands on viewport (pixels, origin lower left) of a frame.
    void setGeometry(const Size& frame, const Size& design, const Rect& viewport);
    Size getFrameSize() const { return Size(float(frameW_), float(frameH_)); }
    Size getDesignSize() const { return design_; }
    Size getVisibleSize() const { return design_; }
    float getScaleX() const { return scale_; }
    float getScaleY() const { return scale_; }
    // Viewport in surface pixels, origin lower left.
    Rect getViewportRect() const { return viewport_; }
    // Surface pixel (origin top left, as input events give them) to design units.
    Vec2 frameToDesign(float px, float py) const;

    // A frame: begin, the scene is visited (adding commands), end draws: into
    // the frame target, or in a window straight onto the window.
    void beginFrame(const Color4B& clear = Color4B(0, 0, 0, 255));
    void endFrame();
    bool isInFrame() const { return inFrame_; }

    // Headless, a frame nobody reads need not be rasterised: endFrame then
    // keeps the frame's sorted draw list (and the textures it shows), and the
    // first read of the frame target draws it. The visit, the sort and the
    // frame's figures happen every frame all the same; render-texture draws
    // always rasterise at once, since later frames show them. GL work is
    // flushed at the end of every such frame, so nothing piles up in the
    // driver however long a run goes.
    void setDeferFrames(bool on);
    bool defersFrames() const { return deferFrames_; }

    // In a window a frame is drawn straight onto the window's surface at its
    // own size (the frame letterboxed in it, fitLetterbox) and presented. A
    // frame whose draw list is the one the window shows already, at the same
    // size, is neither drawn nor presented: the frame's update and visit ran,
    // and nothing on screen moved. Reads of the frame target (screenshots)
    // draw the last frame at the frame's size. drawableSize gives the surface
    // in pixels, or false while the window cannot show (minimised, hidden);
    // present swaps. Empty functions: no window.
    struct WindowOutput
    {
        std::function<bool(int& width, int& height)> drawableSize;
        std::function<void()> present;
        // How many presents ago the back buffer was drawn, where the driver
        // says (1: it holds the frame presented last); 0 or empty: not known.
        std::function<int()> bufferAge;
    };
    void setWindowOutput(WindowOutput output);
    bool hasWindowOutput() const { return bool(window_.present); }
    // The window lost its picture (exposed, resized, restored, moved to
    // another screen): the next frame is presented whatever it holds.
    void redrawWindow() { windowStale_ = true; }
    // Frames presented to the window, and whether the last frame was one.
    unsigned getPresentCount() const { return presents_; }
    bool wasLastFramePresented() const { return lastPresented_; }
    // Where the frame went in the window when it was last presented.
    const Letterbox& getWindowLetterbox() const { return letterbox_; }

    // Partial redraw (on unless turned off): a frame is drawn over what its
    // target shows already, the frame before on that target, and only where
    // the two differ (findDamage: pieces gone, come, changed or reordered),
    // each region scissored and cleared first; a frame that differs over
    // most of the target is drawn whole. Headless that target is the frame
    // target. In a window it is the back buffer where the driver says that
    // holds the frame presented last (bufferAge 1), else a frame buffer of
    // the window's size, copied whole onto the window at each present; a
    // frame drawn whole goes straight onto the window. Where that buffer or
    // its copy cannot be had the window is drawn whole every frame (one
    // --verbose line says so). Off, every frame is drawn whole straight
    // onto its target.
    void setPartialRedraw(bool on);
    bool partialRedraw() const { return partial_; }
    // What the last frame drawn into a target drew again, in that target's
    // pixels: whole, or the regions (none when nothing changed).
    const Damage& getLastDamage() const { return lastDamage_; }
    // Checking (tests): every frame is rasterised, and each one drawn in part
    // is drawn whole aside as well and the two compared pixel for pixel; a
    // difference is logged as an error and counted.
    void setCheckPartial(bool on) { checkPartial_ = on; }
    unsigned getPartialMismatches() const { return mismatches_; }

    // Commands, in the order the visit meets them.
    void addTriangles(const V2F_C4B_T2F* verts, size_t vertCount, const uint16_t* indices, size_t indexCount,
                      const Texture2D* texture, const BlendFunc& blend, float globalZ);
    void addQuad(const V2F_C4B_T2F quad[4], const Texture2D* texture, const BlendFunc& blend, float globalZ);
    // A plain rectangle in node space (colour layers); colour straight alpha.
    void addSolidRect(const AffineTransform& transform, const Rect& rect, const Color4B& color, const BlendFunc& blend,
                      float globalZ);
    // A step of a stencil clip, between the batches around it (ClippingNode);
    // on the null backend it is skipped.
    void addStencilStep(StencilStep step);
    // Commands added until popGroup sort among themselves and draw together at
    // globalZ in the enclosing queue (clipping nodes).
    // Clipping groups keep their visit order (sorted = false): their stencil
    // steps must stay between the draws they wrap.
    void pushGroup(float globalZ, bool sorted = true);
    void popGroup();

    // Fragments with alpha at or below the threshold are dropped by commands
    // added while it is below 1 (clipping stencils).
    void setAlphaThreshold(float t) { alphaThreshold_ = t; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // Draw straight into an off-screen target (render textures): everything
    // added until endTarget() is drawn into it at endTarget(), with design
    // units mapped 1:1 onto its pixels.
    void beginTarget(unsigned int framebuffer, int width, int height, const Color4B* clear);
    void endTarget();

    // How deep the clips being drawn are nested.
    int stencilDepth() const { return stencilDepth_; }

    // The last finished frame (or target) in draw calls, drawn or not.
    int getDrawCalls() const { return lastDrawCalls_; }
    int getCommandCount() const { return lastCommands_; }

    // Reads the last frame back at the frame's size, whatever the window's;
    // empty on the null backend.
    bool readFrame(Image& out, bool withAlpha = true);
    bool saveScreenshot(const std::string& path);
    // Reads a framebuffer of the given size (render textures).
    bool readFramebuffer(unsigned int fbo, int width, int height, Image& out);

    // Debug: sprites of missing frames draw a magenta box.
    void setShowMissing(bool on) { showMissing_ = on; }
    bool getShowMissing() const { return showMissing_; }

    // The white texture untextured sprites and draw nodes use (null on null).
    const Texture2D* whiteTexture() const { return white_; }

private:
    struct GL;
    struct Command
    {
        enum Kind : uint8_t { TRIS, STENCIL, GROUP } kind = TRIS;
        float z = 0.f;
        const Texture2D* texture = nullptr;
        BlendFunc blend;
        float alpha = 1.f;
        uint32_t vStart = 0, vCount = 0, iStart = 0, iCount = 0;
        int index = 0; // stencil step or group queue
    };
    struct Queue
    {
        std::vector<std::vector<Command>> groups{1};
        std::vector<bool> sorted{true};
        std::vector<int> open{0};
        std::vector<V2F_C4B_T2F> verts;
        std::vector<uint16_t> indices;
    };
    // What a queue turns into once sorted and batched: ready for GL.
    struct Op;
    // A command as it was drawn: what makes it look as it does, hashed (its
    // vertices, texture revision, blend, alpha test and clips), its box in
    // design units and its indices in the draw list.
    struct Piece
    {
        uint64_t key = 0;
        float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
        uint32_t op = 0, iStart = 0, iCount = 0;
    };
    struct DrawList
    {
        std::vector<Op> ops;
        std::vector<Piece> pieces;
        bool uneven = false; // its clips do not nest: never drawn in part
        std::vector<V2F_C4B_T2F> verts;
        std::vector<uint32_t> indices;
        float projW = 0.f, projH = 0.f;
        int vx = 0, vy = 0, vw = 0, vh = 0; // frame pixels, origin lower left
        DrawList();
        ~DrawList();
        DrawList(DrawList&&) noexcept;
        DrawList& operator=(DrawList&&) noexcept;
        // Draws the same pixels: the same steps on the same textures at the
        // same revisions, the same vertices and the same viewport.
        bool sameAs(const DrawList& o) const;
    };
    struct Viewport
    {
        int x, y, w, h;
        bool operator==(const Viewport& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    };
    // What a target shows: the pieces of the frame drawn into it last.
    struct Shown
    {
        bool valid = false;
        Color4B clear;
        int w = 0, h = 0;
        Viewport viewport{0, 0, 0, 0};
        std::vector<DamagePiece> pieces;
    };
    struct Flatten;

    Renderer();
    ~Renderer();
    void updateViewport();
    // The frame target, made when first drawn into at the frame's size.
    void bindFrameTarget();
    void clearFrameTarget(const Color4B& clear);
    // Sorts and batches a queue (and counts the frame's figures).
    void buildDrawList(Queue& q, DrawList& out);
    void submit(const DrawList& list, const Viewport& viewport);
    // Draws the steps over the vertices and indices uploaded.
    void drawOps(const std::vector<Op>& ops);
    void uploadVertices(const DrawList& list, const Viewport& viewport);
    // Where a frame differs from what a target of w x h shows (whole where
    // it cannot tell), with the frame's pieces in the target's pixels.
    Damage damageOf(const DrawList& list, const Viewport& viewport, int w, int h, const Color4B& clear,
                    const Shown& shown, std::vector<DamagePiece>& pieces) const;
    // Draws lastDamage_ of a frame into the bound target: whole, or its regions.
    void drawDamage(const DrawList& list, const Viewport& viewport, int w, int h, const Color4B& clear,
                    const std::vector<DamagePiece>& pieces);
    static void remember(Shown& shown, const Viewport& viewport, int w, int h, const Color4B& clear,
                         std::vector<DamagePiece>&& pieces);
    // Draws a frame into the bound target of w x h pixels, in part where
    // shown allows, and makes shown the frame.
    void drawInto(const DrawList& list, const Viewport& viewport, int w, int h, const Color4B& clear, Shown& shown);
    // The regions of a partial draw, each over the pieces it meets.
    void drawRegions(const DrawList& list, const Viewport& viewport, const std::vector<DamagePiece>& pieces,
                     const Damage& damage, const Color4B& clear);
    // Checking: the bound target against the frame drawn whole aside.
    void checkAgainstWhole(const DrawList& list, const Viewport& viewport, int w, int h, const Color4B& clear);
    // The window's own frame buffer at w x h, bound; false when it cannot be had.
    bool bindWindowTarget(int w, int h);
    void dropWindowTarget();
    // The window can no longer be drawn in part: said once, and drawn whole.
    void windowDrawsWhole(const char* why);
    void flushQueue(Queue& q, float projW, float projH, int vx, int vy, int vw, int vh);
    void appendGroup(Queue& q, int group, DrawList& out, Flatten& f);
    void stencilBeginLayer(bool inverted);
    void stencilAfterStencil();
    void stencilEndLayer();
    // A window's frame: drawn and presented unless the window shows it already.
    void endWindowFrame(DrawList&& list);
    // Presents what the window's back buffer holds, w x h.
    void presentWindow(int w, int h);
    // Where a frame's viewport lands on a window's surface of height h.
    Viewport windowViewport(const DrawList& list, int h) const;
    // The kept frame, drawn now if it is still waiting; in a window, the
    // last frame, drawn again into the frame target for a read.
    void drawKeptFrame();
    void keepFrame(DrawList&& list);
    void dropKeptFrame();

    std::unique_ptr<GL> gl_;
    std::vector<Queue> queues_{1};
    struct Target
    {
        unsigned int fbo;
        int w, h;
    };
    std::vector<Target> targets_;
    int frameW_ = 720, frameH_ = 1280;
    Size design_{720.f, 1280.f};
    float scale_ = 1.f;
    Rect viewport_{0, 0, 720, 1280};
    bool fixedViewport_ = false;
    bool inFrame_ = false;
    float alphaThreshold_ = 1.f;
    int stencilDepth_ = 0;
    int lastDrawCalls_ = 0;
    int lastCommands_ = 0;
    bool showMissing_ = false;
    Texture2D* white_ = nullptr;
    bool deferFrames_ = false;
    Color4B frameClear_{0, 0, 0, 255};
    // Headless, the last frame while nobody has read it; in a window, the
    // last frame. Its textures are retained.
    struct KeptFrame
    {
        bool waiting = false;
        Color4B clear;
        DrawList list;
        std::vector<Texture2D*> textures;
    };
    std::unique_ptr<KeptFrame> kept_;
    WindowOutput window_;
    bool windowStale_ = true; // the window does not show the kept frame
    int shownW_ = 0, shownH_ = 0;
    Letterbox letterbox_;
    unsigned presents_ = 0;
    bool lastPresented_ = false;
    bool partial_ = true;
    bool windowPartial_ = true;        // false once the window's copy failed
    bool windowBufferCurrent_ = false; // the window's buffer holds windowShown_
    bool checkPartial_ = false;
    unsigned mismatches_ = 0;
    Damage lastDamage_;
    Shown frameShown_, windowShown_;
};

// Quads of one texture and blend, gathered into as few triangle commands as
// 16-bit indices allow; what is left goes to the renderer at flush() or at the end.
class QuadBatch
{
public:
    QuadBatch(Renderer& renderer, const Texture2D* texture, const BlendFunc& blend, float globalZ,
              size_t expectedQuads = 0);
    ~QuadBatch() { flush(); }
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // corners: bottom left, bottom right, top left, top right
    void add(const V2F_C4B_T2F quad[4]);
    void flush();

private:
    Renderer& renderer_;
    const Texture2D* texture_;
    BlendFunc blend_;
    float globalZ_;
    std::vector<V2F_C4B_T2F> verts_;
    std::vector<uint16_t> indices_;
};

} // namespace eng
