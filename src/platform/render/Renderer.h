#pragma once

#include "platform/base/Types.h"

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

    // A frame: begin clears, the scene is visited (adding commands), end draws.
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

    // Commands, in the order the visit meets them.
    void addTriangles(const V2F_C4B_T2F* verts, size_t vertCount, const uint16_t* indices, size_t indexCount,
                      const Texture2D* texture, const BlendFunc& blend, float globalZ);
    void addQuad(const V2F_C4B_T2F quad[4], const Texture2D* texture, const BlendFunc& blend, float globalZ);
    // A plain rectangle in node space (colour layers); colour straight alpha.
    void addSolidRect(const AffineTransform& transform, const Rect& rect, const Color4B& color, const BlendFunc& blend,
                      float globalZ);
    // Runs between the batches around it (stencil set-up and the like); on
    // the null backend it is skipped.
    void addCustom(std::function<void()> fn, float globalZ);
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

    // Stencil clipping, for ClippingNode's custom commands.
    int stencilDepth() const { return stencilDepth_; }
    void stencilBeginLayer(bool inverted);
    void stencilAfterStencil();
    void stencilEndLayer();

    // The last finished frame (or target) in draw calls.
    int getDrawCalls() const { return lastDrawCalls_; }
    int getCommandCount() const { return lastCommands_; }

    // Reads the frame surface back; empty on the null backend.
    bool readFrame(Image& out, bool withAlpha = true);
    bool saveScreenshot(const std::string& path);
    // Reads a framebuffer of the given size (render textures).
    bool readFramebuffer(unsigned int fbo, int width, int height, Image& out);

    // Debug: sprites of missing frames draw a magenta box.
    void setShowMissing(bool on) { showMissing_ = on; }
    bool getShowMissing() const { return showMissing_; }

    // The white texture untextured sprites and draw nodes use (null on null).
    const Texture2D* whiteTexture() const { return white_; }
    // The window, when there is one, presents after endFrame.
    void setPresentHook(std::function<void()> fn) { present_ = std::move(fn); }
    // The frame target (GL framebuffer name; 0 on the null backend).
    unsigned int frameFramebuffer() const;

private:
    struct GL;
    struct Command
    {
        enum Kind : uint8_t { TRIS, CUSTOM, GROUP } kind = TRIS;
        float z = 0.f;
        const Texture2D* texture = nullptr;
        BlendFunc blend;
        float alpha = 1.f;
        uint32_t vStart = 0, vCount = 0, iStart = 0, iCount = 0;
        int index = 0; // custom function or group queue
    };
    struct Queue
    {
        std::vector<std::vector<Command>> groups{1};
        std::vector<bool> sorted{true};
        std::vector<int> open{0};
        std::vector<V2F_C4B_T2F> verts;
        std::vector<uint16_t> indices;
        std::vector<std::function<void()>> customs;
    };
    // What a queue turns into once sorted and batched: ready for GL.
    struct Op;
    struct DrawList
    {
        std::vector<Op> ops;
        std::vector<V2F_C4B_T2F> verts;
        std::vector<uint32_t> indices;
        std::vector<std::function<void()>> customs;
        float projW = 0.f, projH = 0.f;
        int vx = 0, vy = 0, vw = 0, vh = 0;
        DrawList();
        ~DrawList();
        DrawList(DrawList&&) noexcept;
        DrawList& operator=(DrawList&&) noexcept;
    };

    Renderer();
    ~Renderer();
    void updateViewport();
    void clearFrameTarget(const Color4B& clear);
    // Sorts and batches a queue (and counts the frame's figures).
    void buildDrawList(Queue& q, DrawList& out);
    void submit(const DrawList& list);
    void flushQueue(Queue& q, float projW, float projH, int vx, int vy, int vw, int vh);
    void appendGroup(Queue& q, int group, DrawList& out);
    // The kept frame, drawn now if it is still waiting.
    void drawKeptFrame();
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
    std::function<void()> present_;
    bool deferFrames_ = false;
    Color4B frameClear_{0, 0, 0, 255};
    // The last frame while nobody has read it, with its textures retained.
    struct KeptFrame
    {
        bool waiting = false;
        Color4B clear;
        DrawList list;
        std::vector<Texture2D*> textures;
    };
    std::unique_ptr<KeptFrame> kept_;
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
