/*
 * Collects triangles and stencil steps from the scene, flattens them into a draw list and draws
 * that with one shader program. beginFrame() opens a queue, the add and group calls fill the
 * innermost open one, and endFrame() sorts and batches it into a DrawList. That list is drawn into
 * an off-screen frame target, kept for a later read, or drawn to a window and presented. Each list
 * is also cut into hashed pieces, so that a frame can be compared with what its target already
 * shows and only the changed regions redrawn. Without gl_ the queues are still built and counted,
 * but nothing is drawn.
 */
#include "platform/render/Renderer.h"

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

// The body compiles as GLSL 3.30 core and as GLSL ES 3.00; the version line
// is chosen at run time.
const char* kVertexShader = R"(
in vec2 a_position;
in vec4 a_color;
in vec2 a_texCoord;
uniform vec4 u_proj;
out vec4 v_color;
out vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position * u_proj.xy + u_proj.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// A threshold of 1.0 turns the alpha test off. Below that, a fragment whose alpha is at or under
// the threshold is discarded; this also keeps it out of the stencil buffer, so a picture can clip
// by its shape and not by its whole quad.
const char* kFragmentShader = R"(
precision mediump float;
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaTest;
out vec4 fragColor;
void main()
{
    vec4 c = texture(u_texture, v_texCoord) * v_color;
    if (u_alphaTest < 1.0 && c.a <= u_alphaTest)
        discard;
    fragColor = c;
}
)";

// Returns a shader the caller must delete, or 0 with error set. The version goes in as the first
// string because GLSL wants #version ahead of all other code.
GLuint compile(GLenum type, const char* body, const char* version, std::string& error)
{
    GLuint s = glCreateShader(type);
    const char* parts[2] = {version, body};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Zeroing the names and the size makes a second call harmless and makes makeTarget build anew.
// Deleting the framebuffer that is currently bound also sets GL's binding back to 0.
void dropTarget(GLuint& fbo, GLuint& color, GLuint& depth, int& haveW, int& haveH)
{
    if (fbo) {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
    fbo = color = depth = 0;
    haveW = haveH = 0;
}

// A frame buffer of colour (a renderbuffer), depth 24 and stencil 8, made
// or remade at w x h; false when the driver will not complete it.
bool makeTarget(GLuint& fbo, GLuint& color, GLuint& depth, int& haveW, int& haveH, int w, int h)
{
    // On success the target is left bound, whether reused or new; a new one has undefined contents
    // until it is cleared.
    if (fbo && haveW == w && haveH == h) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        return true;
    }
    dropTarget(fbo, color, depth, haveW, haveH);
    GLint maxSide = 0;
    // Sizes the driver cannot store are refused before any storage is asked for.
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSide);
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide)
        return false;
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        dropTarget(fbo, color, depth, haveW, haveH);
        return false;
    }
    // The size is recorded only once the target is complete, so a failed attempt is not taken for
    // a usable one on the next call.
    haveW = w;
    haveH = h;
    return true;
}

// Hashing a piece: 32-bit words into 64 bits.
struct Hash
{
    uint64_t h = 0xcbf29ce484222325ull;
    // Multiplying carries bits only upwards, so the shift folds the high half back down and lets
    // early words affect the low bits too.
    void add(uint64_t w)
    {
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    // Reads through memcpy, so the data may have any alignment. Bytes left over after the last
    // full word are added one at a time: three 16-bit indices, 6 bytes, make one word and two
    // single bytes.
    void addBytes(const void* p, size_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        size_t i = 0;
        for (; i + 4 <= n; i += 4) {
            uint32_t w;
            std::memcpy(&w, b + i, 4);
            add(w);
        }
        for (; i < n; ++i)
            add(b[i]);
    }
    // Works on a copy, so more can be added after a result was taken.
    uint64_t done() const
    {
        uint64_t x = h;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        return x;
    }
};

uint32_t floatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

} // namespace

// The clips open while a draw list is flattened: a piece's key holds them.
struct Renderer::Flatten
{
    struct Scope
    {
        uint64_t outer; // the clips around this one
        Hash shape;     // this one: its kind and the pieces of its stencil
    };
    std::vector<Scope> scopes;
    // Stands for all clips in force at this point of the list, and is 0 outside any. It changes
    // when a stencil is finished and goes back to Scope::outer when its clip ends.
    uint64_t clips = 0;
    bool inStencil = false;
};

// One draw call, or one stencil step between them.
struct Renderer::Op
{
    bool draw = true;
    StencilStep step = StencilStep::BEGIN;
    const Texture2D* texture = nullptr;
    uint64_t revision = 0; // the texture's, when the frame was made
    BlendFunc blend;
    float alpha = 1.f;
    uint32_t iStart = 0, iCount = 0;

    // Stencil steps have no other meaningful field than the step. For draws the texture's revision
    // counts as well, so a picture whose pixels changed under the same pointer makes the ops
    // differ.
    bool operator==(const Op& o) const
    {
        if (draw != o.draw)
            return false;
        if (!draw)
            return step == o.step;
        return texture == o.texture && revision == o.revision && blend == o.blend && alpha == o.alpha &&
               iStart == o.iStart && iCount == o.iCount;
    }
};

// The GL names the renderer owns. gl_ being null is how the rest of the class knows that there is
// no GL to call.
struct Renderer::GL
{
    GLuint program = 0;
    GLint uProj = -1, uTexture = -1, uAlphaTest = -1;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
    int fboW = 0, fboH = 0;
    // the window's frame buffer, and the one a check draws whole into
    GLuint winFbo = 0, winColor = 0, winDepth = 0;
    int winW = 0, winH = 0;
    GLuint checkFbo = 0, checkColor = 0, checkDepth = 0;
    int checkW = 0, checkH = 0;
    std::vector<Op> partOps; // a region's steps and indices
    std::vector<uint32_t> partIndices;
};

// Defaulted here and not in the class body because these need Op to be a complete type, which it
// is only from this point on.
Renderer::DrawList::DrawList() = default;
Renderer::DrawList::~DrawList() = default;
Renderer::DrawList::DrawList(DrawList&&) noexcept = default;
Renderer::DrawList& Renderer::DrawList::operator=(DrawList&&) noexcept = default;

// The pieces are left out since they follow from the vertices, indices and ops compared here. The
// byte comparison is stricter than a float one: 0.0 and -0.0 count as different, which costs a
// redraw but never hides a change.
bool Renderer::DrawList::sameAs(const DrawList& o) const
{
    // vertices compare as bytes: V2F_C4B_T2F has no padding
    static_assert(sizeof(V2F_C4B_T2F) == 5 * sizeof(float), "a vertex is packed");
    return projW == o.projW && projH == o.projH && vx == o.vx && vy == o.vy && vw == o.vw && vh == o.vh &&
           ops == o.ops && verts.size() == o.verts.size() && indices == o.indices &&
           (verts.empty() || std::memcmp(verts.data(), o.verts.data(), verts.size() * sizeof(V2F_C4B_T2F)) == 0);
}

// With a source factor of ONE the blend does not multiply by alpha, so the colour has to bring it
// along. The division truncates: (200, 100, 0) at alpha 128 becomes (100, 50, 0). Other source
// factors get the colour unchanged.
Color4B vertexColor(const Color4B& color, const BlendFunc& blend)
{
    if (blend.src != gl::ONE)
        return color;
    return Color4B(uint8_t(color.r * color.a / 255), uint8_t(color.g * color.a / 255), uint8_t(color.b * color.a / 255),
                   color.a);
}

Renderer& Renderer::getInstance()
{
    static Renderer r;
    return r;
}

Renderer::Renderer() = default;

// At exit GL may already be gone: nothing is handed back to it here (the
// kept frame's textures are let go with GL already forgotten).
Renderer::~Renderer()
{
    gl_.reset();
    dropKeptFrame();
}

// Needs a current GL context. The names are gathered in a local GL and moved to gl_ only when
// everything worked, so a failure leaves the renderer without GL and the call can be repeated. A
// call after success does nothing.
bool Renderer::initGL(std::string& error)
{
    if (gl_)
        return true;
    const char* version = epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
    // epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33.
    if (epoxy_gl_version() < (epoxy_is_desktop_gl() ? 33 : 30)) {
        error = "OpenGL 3.3 core (or GLES 3.0) is needed, got " + std::to_string(epoxy_gl_version());
        return false;
    }
    auto gl = std::make_unique<GL>();
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, version, error);
    if (!vs)
        return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader, version, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    gl->program = glCreateProgram();
    glAttachShader(gl->program, vs);
    glAttachShader(gl->program, fs);
    // Locations take effect at link time, so they are bound before glLinkProgram. They must match
    // the numbers used in the glVertexAttribPointer calls below.
    glBindAttribLocation(gl->program, 0, "a_position");
    glBindAttribLocation(gl->program, 1, "a_color");
    glBindAttribLocation(gl->program, 2, "a_texCoord");
    glLinkProgram(gl->program);
    // An attached shader lives on until its program is deleted, so the names can be given up
    // already, whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(gl->program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetProgramInfoLog(gl->program, sizeof log - 1, nullptr, log);
        error = std::string("shader link: ") + log;
        glDeleteProgram(gl->program);
        return false;
    }
    gl->uProj = glGetUniformLocation(gl->program, "u_proj");
    gl->uTexture = glGetUniformLocation(gl->program, "u_texture");
    gl->uAlphaTest = glGetUniformLocation(gl->program, "u_alphaTest");

    glGenVertexArrays(1, &gl->vao);
    glBindVertexArray(gl->vao);
    glGenBuffers(1, &gl->vbo);
    glGenBuffers(1, &gl->ebo);
    glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
    // The vertex array object remembers this binding and the attribute layout, which is why it is
    // bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->ebo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V2F_C4B_T2F),
                          reinterpret_cast<void*>(offsetof(V2F_C4B_T2F, x)));
    // Normalised: the bytes 0..255 reach the shader as 0.0..1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V2F_C4B_T2F),
                          reinterpret_cast<void*>(offsetof(V2F_C4B_T2F, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V2F_C4B_T2F),
                          reinterpret_cast<void*>(offsetof(V2F_C4B_T2F, u)));

    gl_ = std::move(gl);
    if (white_) {
        white_->release();
        white_ = nullptr;
    }
    // Stands in for a missing texture. White times the vertex colour is the vertex colour, so
    // plain shapes use the same shader as pictures and no second program is needed.
    white_ = new Texture2D();
    const uint8_t px[4] = {255, 255, 255, 255};
    white_->initWithData(px, 1, 1);
    updateViewport();
    return true;
}

// Call it while the context is still current. The kept frame and white_ are released before gl_ is
// reset, and frameShown_ is cleared because the target it describes is gone.
void Renderer::shutdownGL()
{
    if (!gl_)
        return;
    dropKeptFrame();
    if (white_) {
        white_->release();
        white_ = nullptr;
    }
    glDeleteProgram(gl_->program);
    glDeleteBuffers(1, &gl_->vbo);
    glDeleteBuffers(1, &gl_->ebo);
    glDeleteVertexArrays(1, &gl_->vao);
    if (gl_->frameFbo) {
        glDeleteFramebuffers(1, &gl_->frameFbo);
        glDeleteTextures(1, &gl_->frameColor);
        glDeleteRenderbuffers(1, &gl_->frameDepth);
    }
    dropWindowTarget();
    dropTarget(gl_->checkFbo, gl_->checkColor, gl_->checkDepth, gl_->checkW, gl_->checkH);
    gl_.reset();
    frameShown_ = Shown();
}

// Ends the fixed viewport of setGeometry() and goes back to fitting the design size. At least one
// pixel a side is kept, so the scale stays above zero.
void Renderer::setFrameSize(int width, int height)
{
    fixedViewport_ = false;
    frameW_ = std::max(1, width);
    frameH_ = std::max(1, height);
    updateViewport();
}

void Renderer::setDesignResolutionSize(float width, float height)
{
    if (width <= 0.f || height <= 0.f)
        return;
    design_ = Size(width, height);
    fixedViewport_ = false;
    updateViewport();
}

// Takes the viewport as the caller worked it out; updateViewport() then leaves it alone until
// setFrameSize() or setDesignResolutionSize() is called. The scale comes from the widths alone,
// and frameToDesign() uses it for both axes.
void Renderer::setGeometry(const Size& frame, const Size& design, const Rect& viewport)
{
    if (design.width <= 0.f || design.height <= 0.f)
        return;
    frameW_ = std::max(1, int(frame.width + 0.5f));
    frameH_ = std::max(1, int(frame.height + 0.5f));
    design_ = design;
    fixedViewport_ = true;
    viewport_ = viewport;
    scale_ = viewport.size.width / design.width;
    updateViewport();
}

void Renderer::updateViewport()
{
    if (!fixedViewport_) {
        // The smaller ratio lets the whole design fit, centred with bars on the longer side. A
        // 960x640 design in a 1280x720 frame gets min(1.333, 1.125) = 1.125, so the viewport is
        // 1080x720 starting at x = 100.
        scale_ = std::min(frameW_ / design_.width, frameH_ / design_.height);
        float vw = design_.width * scale_, vh = design_.height * scale_;
        viewport_ = Rect((frameW_ - vw) * 0.5f, (frameH_ - vh) * 0.5f, vw, vh);
    }
}

void Renderer::bindFrameTarget()
{
    // The target is left bound, and is remade only when the frame size has changed.
    if (gl_->frameFbo && gl_->fboW == frameW_ && gl_->fboH == frameH_) {
        glBindFramebuffer(GL_FRAMEBUFFER, gl_->frameFbo);
        return;
    }
    // The frame is drawn into our own target (colour, depth 24, stencil 8)
    // headless, and in a window only for a read, so screenshots have the
    // frame's size whatever the window's.
    if (gl_->frameFbo) {
        glDeleteFramebuffers(1, &gl_->frameFbo);
        glDeleteTextures(1, &gl_->frameColor);
        glDeleteRenderbuffers(1, &gl_->frameDepth);
    }
    frameShown_ = Shown(); // a new target shows nothing yet
    glGenTextures(1, &gl_->frameColor);
    glBindTexture(GL_TEXTURE_2D, gl_->frameColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frameW_, frameH_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenRenderbuffers(1, &gl_->frameDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, gl_->frameDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, frameW_, frameH_);
    glGenFramebuffers(1, &gl_->frameFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, gl_->frameFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl_->frameColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gl_->frameDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log(LogLevel::Error, "render: the frame target is incomplete");
    gl_->fboW = frameW_;
    gl_->fboH = frameH_;
}

// Pixels come with y down from the top and design units have y up, hence the flip first. With a
// 960x640 design in a 1280x720 frame, pixel (640, 360) gives ((640 - 100) / 1.125, 360 / 1.125) =
// (480, 320). Points in the bars give values outside the design.
Vec2 Renderer::frameToDesign(float px, float py) const
{
    float yUp = frameH_ - py;
    return Vec2((px - viewport_.origin.x) / scale_, (yUp - viewport_.origin.y) / scale_);
}

// A frame still waiting is drawn before deferring ends, so a later read finds it in the frame
// target.
void Renderer::setDeferFrames(bool on)
{
    if (!on)
        drawKeptFrame();
    deferFrames_ = on;
}

namespace {

// Clears the bound framebuffer, w x h pixels of it.
void clearBound(const Color4B& clear, int w, int h)
{
    glViewport(0, 0, w, h);
    // glClear obeys the scissor box and the write masks, and a clipping node or a partial redraw
    // may have left them narrowed.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

void Renderer::clearFrameTarget(const Color4B& clear)
{
    bindFrameTarget();
    clearBound(clear, frameW_, frameH_);
    // The pixels no longer match any list of pieces, so the next draw into this target has to be a
    // whole one.
    frameShown_ = Shown();
}

// Everything remembered about the targets is dropped in both directions, so the next frame is
// drawn whole and later ones are compared only with what was drawn under the new setting.
void Renderer::setPartialRedraw(bool on)
{
    partial_ = on;
    frameShown_ = Shown();
    windowShown_ = Shown();
    windowStale_ = true;
    if (gl_ && !on)
        dropWindowTarget();
}

void Renderer::setWindowOutput(WindowOutput output)
{
    window_ = std::move(output);
    windowStale_ = true;
    // A new window gets another chance at partial drawing, even if windowDrawsWhole() gave it up
    // for the one before.
    windowPartial_ = true;
    if (gl_)
        dropWindowTarget();
    lastPresented_ = false;
    // a kept frame of another mode means nothing here
    dropKeptFrame();
    kept_.reset();
}

// Starts with a single queue and the alpha test off. Commands and targets left over from before
// are thrown away.
void Renderer::beginFrame(const Color4B& clear)
{
    queues_.assign(1, Queue());
    targets_.clear();
    alphaThreshold_ = 1.f;
    inFrame_ = true;
    frameClear_ = clear;
    if (hasWindowOutput())
        return; // the frame before stays kept: this one is compared with it
    // the frame before was not read, and now never will be
    dropKeptFrame();
}

// Flattens the frame's queue and then picks one of three ways: present to the window, keep the
// list for a later read, or draw it into the frame target now. Counts are taken even without GL.
void Renderer::endFrame()
{
    // a target left open by a faulty caller must not swallow the frame
    while (queues_.size() > 1)
        endTarget();
    DrawList list;
    list.projW = design_.width;
    list.projH = design_.height;
    list.vx = int(viewport_.origin.x + 0.5f);
    list.vy = int(viewport_.origin.y + 0.5f);
    list.vw = int(viewport_.size.width + 0.5f);
    list.vh = int(viewport_.size.height + 0.5f);
    buildDrawList(queues_.back(), list);
    queues_.assign(1, Queue());
    inFrame_ = false;
    lastPresented_ = false;
    if (!gl_)
        return;
    if (hasWindowOutput()) {
        endWindowFrame(std::move(list));
        return;
    }
    // Checking a partial redraw against a whole one needs the frame drawn at once, so it overrides
    // deferring.
    if (deferFrames_ && !checkPartial_) {
        keepFrame(std::move(list));
        // the render-texture draws and uploads of this frame go to the driver
        // now, so its queue never grows from frame to frame
        glFlush();
        return;
    }
    bindFrameTarget();
    drawInto(list, Viewport{list.vx, list.vy, list.vw, list.vh}, frameW_, frameH_, frameClear_, frameShown_);
}

// Presents only when something differs from what the window shows. It tries, in order, drawing the
// changes straight into a back buffer that still holds the last frame, drawing them into our
// window-sized buffer and copying that, and drawing everything onto the window. Whichever is used,
// kept_ holds the frame afterwards for the next comparison and for reads.
void Renderer::endWindowFrame(DrawList&& list)
{
    int w = 0, h = 0;
    bool shows = window_.drawableSize && window_.drawableSize(w, h) && w > 0 && h > 0;
    // Compared before keepFrame() replaces the old list. An equal frame keeps the old one, along
    // with its texture references.
    bool same = kept_ && kept_->clear == frameClear_ && kept_->list.sameAs(list);
    if (!same)
        keepFrame(std::move(list));
    if (!shows) {
        windowStale_ = true; // what it showed is gone when it comes back
        return;
    }
    // Besides an equal frame this needs an unchanged drawable size and a window that still shows
    // the last present; otherwise the same list is drawn again.
    if (same && !windowStale_ && w == shownW_ && h == shownH_)
        return; // nothing on screen moved
    letterbox_ = fitLetterbox(getFrameSize(), Size(float(w), float(h)), letterbox_);
    Viewport vp = windowViewport(kept_->list, h);
    const DrawList& shownList = kept_->list;
    std::vector<DamagePiece> pieces;
    Damage d = damageOf(shownList, vp, w, h, kept_->clear, windowShown_, pieces);
    if (partial_ && windowPartial_ && !windowStale_ && !d.whole && window_.bufferAge && window_.bufferAge() == 1) {
        // the back buffer holds the frame presented last: drawn over in part, no copy
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        lastDamage_ = d;
        drawDamage(shownList, vp, w, h, kept_->clear, pieces);
        // Our own buffer missed this frame, so it must be drawn whole before it can be patched
        // again.
        windowBufferCurrent_ = false;
        remember(windowShown_, vp, w, h, kept_->clear, std::move(pieces));
        presentWindow(w, h);
        return;
    }
    // A frame drawn whole goes straight onto the window: through the buffer
    // it would cost a copy more. The buffer is brought up to date (drawn
    // whole) by the first frame after it that changes in part.
    bool copied = false;
    // When the buffer is behind and there are no regions to draw, filling it and copying would
    // gain nothing, so that case falls through to the direct whole draw.
    if (partial_ && windowPartial_ && !d.whole && (windowBufferCurrent_ || !d.rects.empty())) {
        if (bindWindowTarget(w, h)) {
            // The damage was worked out against what the window shows. A buffer that lags behind
            // the window needs more than those regions.
            if (!windowBufferCurrent_)
                d.whole = true;
            lastDamage_ = d;
            drawDamage(shownList, vp, w, h, kept_->clear, pieces); // the bars are cleared with it
            // Clears older errors from GL's queue, so that the check after the blit speaks only of
            // the copy.
            while (glGetError() != GL_NO_ERROR) {}
            glBindFramebuffer(GL_READ_FRAMEBUFFER, gl_->winFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            copied = glGetError() == GL_NO_ERROR;
            if (!copied)
                windowDrawsWhole("the window will not take a copy of its frame buffer");
        } else {
            windowDrawsWhole("no frame buffer of the window's size");
        }
    }
    if (!copied) {
        // Reached when no partial way applied and also when the copy failed, so a failure costs no
        // missing frame.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        clearBound(kept_->clear, w, h); // the bars too
        submit(shownList, vp);
        lastDamage_ = Damage();
        lastDamage_.whole = true;
    }
    windowBufferCurrent_ = copied;
    // The pieces describe the window's contents from now on, also after a whole draw; without this
    // the next frame could not be drawn in part.
    if (partial_ && windowPartial_)
        remember(windowShown_, vp, w, h, kept_->clear, std::move(pieces));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    presentWindow(w, h);
}

void Renderer::presentWindow(int w, int h)
{
    window_.present();
    // a swap need not flush (an off-screen driver's surface is a pbuffer,
    // whose swap does nothing): the frame goes to the driver now, so its
    // queue never grows from frame to frame
    glFlush();
    ++presents_;
    lastPresented_ = true;
    windowStale_ = false;
    shownW_ = w;
    shownH_ = h;
}

// Leaves the window's buffer bound on success. A buffer of another size is made anew and holds
// nothing, which windowBufferCurrent_ has to say before it is used.
bool Renderer::bindWindowTarget(int w, int h)
{
    if (gl_->winW != w || gl_->winH != h)
        windowBufferCurrent_ = false; // made new
    if (makeTarget(gl_->winFbo, gl_->winColor, gl_->winDepth, gl_->winW, gl_->winH, w, h))
        return true;
    windowShown_ = Shown();
    return false;
}

void Renderer::dropWindowTarget()
{
    dropTarget(gl_->winFbo, gl_->winColor, gl_->winDepth, gl_->winW, gl_->winH);
    windowShown_ = Shown();
    windowBufferCurrent_ = false;
}

// Gives up partial drawing until the next setWindowOutput(), so a driver that refuses once is not
// asked again every frame.
void Renderer::windowDrawsWhole(const char* why)
{
    log(LogLevel::Info, "render: %s; the window is drawn whole every frame", why);
    windowPartial_ = false;
    dropWindowTarget();
}

Renderer::Viewport Renderer::windowViewport(const DrawList& list, int h) const
{
    // the frame's viewport, origin lower left, as window pixels from the top
    Vec2 topLeft = letterbox_.frameToWindow(Vec2(float(list.vx), float(frameH_ - list.vy - list.vh)));
    Vec2 bottomRight = letterbox_.frameToWindow(Vec2(float(list.vx + list.vw), float(frameH_ - list.vy)));
    // The edges are rounded, and the size is taken from them, so the box meets the bars without a
    // gap. GL counts from the bottom: in a window 700 high, top 20 and bottom 660 give y = 700 -
    // 660 = 40 and height 640.
    int x0 = int(std::lround(topLeft.x)), x1 = int(std::lround(bottomRight.x));
    int top = int(std::lround(topLeft.y)), bottom = int(std::lround(bottomRight.y));
    return Viewport{x0, h - bottom, x1 - x0, bottom - top};
}

// Takes over the list and holds a reference to the texture of each draw, once per op, which
// dropKeptFrame() gives back one for one. white_ is left out because the renderer owns it anyway.
void Renderer::keepFrame(DrawList&& list)
{
    dropKeptFrame();
    if (!kept_)
        kept_ = std::make_unique<KeptFrame>();
    kept_->waiting = true;
    kept_->clear = frameClear_;
    for (const Op& op : list.ops)
        if (op.draw && op.texture && op.texture != white_) {
            // the frame may be read after its nodes and their textures are gone
            Texture2D* t = const_cast<Texture2D*>(op.texture);
            t->retain();
            kept_->textures.push_back(t);
        }
    kept_->list = std::move(list);
}

// Brings the off-screen frame target up to date for a read. In window mode the frame is drawn here
// a second time, since presenting does not touch that target; with no frame to show it becomes
// opaque black. The caller's framebuffer binding is restored.
void Renderer::drawKeptFrame()
{
    if (!gl_)
        return;
    bool window = hasWindowOutput();
    if (!window && (!kept_ || !kept_->waiting))
        return;
    GLint prev = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
    bool any = kept_ && kept_->waiting;
    if (any) {
        bindFrameTarget();
        const DrawList& l = kept_->list;
        drawInto(l, Viewport{l.vx, l.vy, l.vw, l.vh}, frameW_, frameH_, kept_->clear, frameShown_);
    } else {
        clearFrameTarget(Color4B(0, 0, 0, 255));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
    // GL holds on to what it still draws from; the frame target has the
    // pixels now. A window keeps its frame: the next one is compared with it.
    if (!window)
        dropKeptFrame();
}

void Renderer::dropKeptFrame()
{
    if (!kept_)
        return;
    kept_->waiting = false;
    // The list goes first, so no op is left pointing at a texture that the releases below may
    // destroy.
    kept_->list = DrawList();
    for (Texture2D* t : kept_->textures)
        t->release();
    kept_->textures.clear();
}

// Copies vertices and indices into the innermost queue, so the caller's arrays may be reused at
// once. The texture is kept as a bare pointer and must live until the queue is flattened. Indices
// count from this call's own first vertex; appendGroup() shifts them. Empty input adds nothing.
void Renderer::addTriangles(const V2F_C4B_T2F* verts, size_t vertCount, const uint16_t* indices, size_t indexCount,
                            const Texture2D* texture, const BlendFunc& blend, float globalZ)
{
    if (!verts || !indices || vertCount == 0 || indexCount == 0)
        return;
    Queue& q = queues_.back();
    Command c;
    c.kind = Command::TRIS;
    c.z = globalZ;
    c.texture = texture;
    c.blend = blend;
    c.alpha = alphaThreshold_;
    c.vStart = uint32_t(q.verts.size());
    c.vCount = uint32_t(vertCount);
    c.iStart = uint32_t(q.indices.size());
    c.iCount = uint32_t(indexCount);
    q.verts.insert(q.verts.end(), verts, verts + vertCount);
    q.indices.insert(q.indices.end(), indices, indices + indexCount);
    q.groups[q.open.back()].push_back(c);
}

void Renderer::addQuad(const V2F_C4B_T2F quad[4], const Texture2D* texture, const BlendFunc& blend, float globalZ)
{
    // corners: bottom left, bottom right, top left, top right
    static const uint16_t kIdx[6] = {0, 1, 2, 2, 1, 3};
    addTriangles(quad, 4, kIdx, 6, texture, blend, globalZ);
}

void Renderer::addSolidRect(const AffineTransform& t, const Rect& rect, const Color4B& color, const BlendFunc& blend,
                            float globalZ)
{
    if (rect.size.width <= 0.f || rect.size.height <= 0.f || color.a == 0)
        return;
    Color4B c = vertexColor(color, blend);
    const Vec2 p[4] = {t.apply(Vec2(rect.getMinX(), rect.getMinY())), t.apply(Vec2(rect.getMaxX(), rect.getMinY())),
                       t.apply(Vec2(rect.getMinX(), rect.getMaxY())), t.apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    // The null texture passed on becomes white_ when the queue is flattened; 0.5 is the centre of
    // its single pixel.
    V2F_C4B_T2F q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = V2F_C4B_T2F{p[i].x, p[i].y, c.r, c.g, c.b, c.a, 0.5f, 0.5f};
    addQuad(q, nullptr, blend, globalZ);
}

// A step is an ordinary command in the open group, so its place among the draws is what decides
// which of them form the stencil and which are clipped.
void Renderer::addStencilStep(StencilStep step)
{
    Queue& q = queues_.back();
    Command c;
    c.kind = Command::STENCIL;
    c.index = int(step);
    q.groups[q.open.back()].push_back(c);
}

// A group is one command in its parent, placed by its own globalZ, so its contents move together
// and cannot mix with the parent's other commands. Groups refer to each other by index because the
// vector of groups may move when it grows.
void Renderer::pushGroup(float globalZ, bool sorted)
{
    Queue& q = queues_.back();
    Command c;
    c.kind = Command::GROUP;
    c.z = globalZ;
    c.index = int(q.groups.size());
    q.groups[q.open.back()].push_back(c);
    q.groups.emplace_back();
    q.sorted.push_back(sorted);
    q.open.push_back(c.index);
}

void Renderer::popGroup()
{
    Queue& q = queues_.back();
    // The root group stays open, so a popGroup() too many is ignored and later commands still have
    // a place to go.
    if (q.open.size() > 1)
        q.open.pop_back();
}

// Walks a group in drawing order, going into nested groups where they stand, and appends ops,
// shifted indices and pieces to out. Flatten carries the open clips through the recursion, since a
// clip may span groups.
void Renderer::appendGroup(Queue& q, int group, DrawList& out, Flatten& f)
{
    std::vector<Command>& cmds = q.groups[group];
    // Stable, so commands of equal z keep the order they were added in.
    if (q.sorted[group])
        std::stable_sort(cmds.begin(), cmds.end(), [](const Command& a, const Command& b) { return a.z < b.z; });
    for (const Command& c : cmds) {
        if (c.kind == Command::GROUP) {
            appendGroup(q, c.index, out, f);
            continue;
        }
        if (c.kind == Command::STENCIL) {
            Op op;
            op.draw = false;
            op.step = StencilStep(c.index);
            out.ops.push_back(op);
            // what a piece shows depends on the clips around it: their kinds,
            // depth and stencil pieces go into its key
            if (op.step == StencilStep::BEGIN || op.step == StencilStep::BEGIN_INVERTED) {
                // A clip opened while another's stencil is still being drawn breaks the expected
                // nesting. An uneven list is drawn whole, because its keys cannot say reliably
                // what is clipped by what.
                if (f.inStencil)
                    out.uneven = true;
                Flatten::Scope scope{f.clips, Hash()};
                // The shape starts from the clips outside, the kind and the depth, so equal
                // stencils under different clips still give different keys.
                scope.shape.add(f.clips);
                scope.shape.add(uint64_t(c.index) + 1);
                scope.shape.add(f.scopes.size());
                f.scopes.push_back(scope);
                f.inStencil = true;
            } else if (op.step == StencilStep::AFTER_STENCIL) {
                // The stencil's pieces are all in by now, so its hash becomes the key of the clips
                // that the following content is drawn under.
                if (f.scopes.empty() || !f.inStencil)
                    out.uneven = true;
                else
                    f.clips = f.scopes.back().shape.done();
                f.inStencil = false;
            } else {
                if (f.scopes.empty() || f.inStencil) {
                    out.uneven = true;
                } else {
                    f.clips = f.scopes.back().outer;
                    f.scopes.pop_back();
                }
                f.inStencil = false;
            }
            continue;
        }
        const Texture2D* tex = c.texture ? c.texture : white_;
        // Each command's indices start at 0 and are shifted to where its vertices land: with 8
        // vertices already in the list, 0, 1, 2, 2, 1, 3 become 8, 9, 10, 10, 9, 11.
        uint32_t base = uint32_t(out.verts.size());
        out.verts.insert(out.verts.end(), q.verts.begin() + c.vStart, q.verts.begin() + c.vStart + c.vCount);
        Op* last = out.ops.empty() ? nullptr : &out.ops.back();
        // Neighbouring commands with the same texture, blend and threshold share one draw call.
        // Only the last op is looked at, so the order never changes, and a stencil step in between
        // starts a new call.
        if (!(last && last->draw && last->texture == tex && last->blend == c.blend && last->alpha == c.alpha)) {
            Op op;
            op.texture = tex;
            op.revision = tex ? tex->getRevision() : 0;
            op.blend = c.blend;
            op.alpha = c.alpha;
            op.iStart = uint32_t(out.indices.size());
            out.ops.push_back(op);
            last = &out.ops.back();
        }
        // A piece stays one command even when its op was merged, so a change in one sprite does
        // not mark the whole batch as changed.
        Piece piece;
        piece.op = uint32_t(out.ops.size() - 1);
        piece.iStart = uint32_t(out.indices.size());
        piece.iCount = c.iCount;
        for (uint32_t i = 0; i < c.iCount; ++i)
            out.indices.push_back(base + q.indices[c.iStart + i]);
        last->iCount += c.iCount;

        Hash h;
        // The inverted value tells a shape drawn into a stencil from the same shape drawn visibly
        // under the same clips.
        h.add(f.inStencil ? ~f.clips : f.clips);
        h.add(last->revision);
        h.add(uint64_t(c.blend.src) << 32 | c.blend.dst);
        h.add(floatBits(c.alpha));
        h.add(c.vCount);
        const V2F_C4B_T2F* v = q.verts.data() + c.vStart;
        h.addBytes(v, c.vCount * sizeof(V2F_C4B_T2F));
        h.addBytes(q.indices.data() + c.iStart, c.iCount * sizeof(uint16_t));
        piece.key = h.done();
        // The box is in design units and covers all the command's vertices, whether or not an
        // index uses them.
        piece.x0 = piece.x1 = v[0].x;
        piece.y0 = piece.y1 = v[0].y;
        for (uint32_t i = 1; i < c.vCount; ++i) {
            piece.x0 = std::min(piece.x0, v[i].x);
            piece.x1 = std::max(piece.x1, v[i].x);
            piece.y0 = std::min(piece.y0, v[i].y);
            piece.y1 = std::max(piece.y1, v[i].y);
        }
        // Feeding stencil pieces into the shape means that a stencil that moves changes the key of
        // everything it clips, even where the content itself stayed put.
        if (f.inStencil && !f.scopes.empty())
            f.scopes.back().shape.add(piece.key);
        out.pieces.push_back(piece);
    }
}

void Renderer::buildDrawList(Queue& q, DrawList& out)
{
    out.verts.reserve(q.verts.size());
    out.indices.reserve(q.indices.size());
    Flatten f;
    appendGroup(q, 0, out, f);
    // A clip never closed leaves its scope on the stack.
    if (!f.scopes.empty())
        out.uneven = true;
    int calls = 0;
    for (const Op& op : out.ops)
        if (op.draw)
            ++calls;
    lastDrawCalls_ = calls;
    // Counts commands as they were added, with stencil steps and groups included, while
    // lastDrawCalls_ has only the draws left after merging.
    lastCommands_ = 0;
    for (const auto& g : q.groups)
        lastCommands_ += int(g.size());
}

// Draws a whole list into the bound framebuffer. The vertices go first because uploadVertices()
// binds the vertex array, which is what remembers the index buffer bound after it.
void Renderer::submit(const DrawList& list, const Viewport& viewport)
{
    uploadVertices(list, viewport);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl_->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    drawOps(list.ops);
}

void Renderer::uploadVertices(const DrawList& list, const Viewport& viewport)
{
    glViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    glUseProgram(gl_->program);
    // Maps design units to GL's -1..1 with the origin at the lower left: for a width of 960, x = 0
    // gives -1, 480 gives 0 and 960 gives 1.
    glUniform4f(gl_->uProj, 2.f / list.projW, 2.f / list.projH, -1.f, -1.f);
    glUniform1i(gl_->uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.verts.size() * sizeof(V2F_C4B_T2F)), list.verts.data(),
                 GL_STREAM_DRAW);
}

// Expects the program, vertices and indices to be bound already. Depth testing is off, so what
// comes later in the list covers what came before.
void Renderer::drawOps(const std::vector<Op>& ops)
{
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const Op& op : ops) {
        if (!op.draw) {
            switch (op.step) {
            case StencilStep::BEGIN: stencilBeginLayer(false); break;
            case StencilStep::BEGIN_INVERTED: stencilBeginLayer(true); break;
            case StencilStep::AFTER_STENCIL: stencilAfterStencil(); break;
            case StencilStep::END: stencilEndLayer(); break;
            }
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, op.texture ? op.texture->getName() : 0);
        // Colour uses the op's own factors, but alpha is always added up as src + dst * (1 - src),
        // so a target's alpha stays a proper coverage value whatever the colour blend is.
        glBlendFuncSeparate(op.blend.src, op.blend.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1f(gl_->uAlphaTest, op.alpha);
        // With an element buffer bound the last argument is an offset in bytes: iStart 6 means 24.
        glDrawElements(GL_TRIANGLES, GLsizei(op.iCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uintptr_t(op.iStart) * sizeof(uint32_t)));
    }
    if (stencilDepth_ == 0)
        glDisable(GL_STENCIL_TEST);
}

namespace {

// A piece's box in the pixels of a target the viewport maps design units
// onto, a pixel wider all round; the whole viewport when it is not a number.
PixelRect pixelBounds(float x0, float y0, float x1, float y1, float projW, float projH, const PixelRect& vp)
{
    // The extra pixel makes room for rounding at the edges. With a viewport from x = 100 to 1180
    // and a width of 960 the scale is 1.125, so x from 10 to 20 covers 111.25 to 122.5 and gives
    // the pixels 110 to 124.
    double sx = double(vp.x1 - vp.x0) / projW, sy = double(vp.y1 - vp.y0) / projH;
    double a = vp.x0 + x0 * sx, b = vp.x0 + x1 * sx, c = vp.y0 + y0 * sy, d = vp.y0 + y1 * sy;
    if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d)))
        return vp;
    // Clamped before the cast, since converting a double that does not fit into an int is
    // undefined.
    auto lo = [](double v) { return int(std::floor(std::max(-1e7, std::min(1e7, v)))) - 1; };
    auto hi = [](double v) { return int(std::ceil(std::max(-1e7, std::min(1e7, v)))) + 1; };
    return PixelRect{lo(a), lo(c), hi(b), hi(d)}.clippedTo(vp);
}

} // namespace

// Works out which regions of a target differ from what shown says is in it. The pieces are filled
// in even when the answer is a whole redraw, because the caller remembers them for the next frame.
Damage Renderer::damageOf(const DrawList& list, const Viewport& viewport, int w, int h, const Color4B& clear,
                          const Shown& shown, std::vector<DamagePiece>& pieces) const
{
    PixelRect vp{viewport.x, viewport.y, viewport.x + viewport.w, viewport.y + viewport.h};
    pieces.resize(list.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = list.pieces[i];
        pieces[i].key = p.key;
        pieces[i].bounds = pixelBounds(p.x0, p.y0, p.x1, p.y1, list.projW, list.projH, vp);
    }
    // Old and new pieces can be compared only for the same size, viewport and clear colour, and
    // with well-nested clips.
    bool inPart = partial_ && shown.valid && !list.uneven && shown.clear == clear && shown.w == w && shown.h == h &&
                  shown.viewport == viewport;
    Damage d;
    if (inPart)
        d = findDamage(shown.pieces, pieces, vp);
    if (!inPart || d.whole) {
        d = Damage();
        d.whole = true;
    }
    return d;
}

// Reads the regions from lastDamage_, not from a parameter, so the caller has to set it first, and
// needs the target bound.
void Renderer::drawDamage(const DrawList& list, const Viewport& viewport, int w, int h, const Color4B& clear,
                          const std::vector<DamagePiece>& pieces)
{
    if (lastDamage_.whole) {
        clearBound(clear, w, h);
        submit(list, viewport);
        return;
    }
    drawRegions(list, viewport, pieces, lastDamage_, clear);
    if (checkPartial_)
        checkAgainstWhole(list, viewport, w, h, clear);
}

// Call it after the draw: from here on the target is taken to hold exactly these pieces, and an
// entry for a draw that did not happen would leave old pixels standing.
void Renderer::remember(Shown& shown, const Viewport& viewport, int w, int h, const Color4B& clear,
                        std::vector<DamagePiece>&& pieces)
{
    shown.valid = true;
    shown.clear = clear;
    shown.w = w;
    shown.h = h;
    shown.viewport = viewport;
    shown.pieces = std::move(pieces);
}

// Damage, draw and remember for one target, which the caller has bound and which shown must belong
// to.
void Renderer::drawInto(const DrawList& list, const Viewport& viewport, int w, int h, const Color4B& clear,
                        Shown& shown)
{
    std::vector<DamagePiece> pieces;
    lastDamage_ = damageOf(list, viewport, w, h, clear, shown, pieces);
    drawDamage(list, viewport, w, h, clear, pieces);
    remember(shown, viewport, w, h, clear, std::move(pieces));
}

// Clears each region and redraws the pieces that reach it, with the scissor box keeping the rest
// of the target as it was. The vertices are uploaded once for all regions; only the indices are
// built anew for each. No regions means no GL calls at all.
void Renderer::drawRegions(const DrawList& list, const Viewport& viewport, const std::vector<DamagePiece>& pieces,
                           const Damage& damage, const Color4B& clear)
{
    if (damage.rects.empty())
        return;
    uploadVertices(list, viewport);
    std::vector<Op>& ops = gl_->partOps;
    std::vector<uint32_t>& idx = gl_->partIndices;
    for (const PixelRect& r : damage.rects) {
        // The scissor also bounds the stencil clears that clipping steps make while the ops are
        // drawn.
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xff);
        glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // only the pieces that reach the region, in their order
        ops.clear();
        idx.clear();
        // Runs forward through the pieces once for all ops, which works because appendGroup() adds
        // them in the order of their ops.
        size_t p = 0;
        for (size_t i = 0; i < list.ops.size(); ++i) {
            const Op& op = list.ops[i];
            if (!op.draw) {
                // Stencil steps are copied even when nothing between them reaches the region, so
                // the begins and ends stay paired and stencilDepth_ comes out right.
                ops.push_back(op);
                continue;
            }
            Op part = op;
            part.iStart = uint32_t(idx.size());
            part.iCount = 0;
            for (; p < list.pieces.size() && list.pieces[p].op == i; ++p) {
                if (!pieces[p].bounds.intersects(r))
                    continue;
                const Piece& piece = list.pieces[p];
                idx.insert(idx.end(), list.indices.begin() + piece.iStart,
                           list.indices.begin() + piece.iStart + piece.iCount);
                part.iCount += piece.iCount;
            }
            if (part.iCount > 0)
                ops.push_back(part);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl_->ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STREAM_DRAW);
        drawOps(ops);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Draws the same list whole into a second target and compares the pixels with the bound one, which
// is bound again afterwards. Only the first difference is logged, so mismatches_ counts frames and
// not pixels. If the second target cannot be made, the check is skipped.
void Renderer::checkAgainstWhole(const DrawList& list, const Viewport& viewport, int w, int h, const Color4B& clear)
{
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (!makeTarget(gl_->checkFbo, gl_->checkColor, gl_->checkDepth, gl_->checkW, gl_->checkH, w, h)) {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
        return;
    }
    clearBound(clear, w, h);
    submit(list, viewport);
    std::vector<uint8_t> whole(size_t(w) * h * 4), part(whole.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, part.data());
    for (size_t i = 0; i < whole.size(); i += 4)
        if (std::memcmp(&whole[i], &part[i], 4) != 0) {
            ++mismatches_;
            // Rows come bottom first and are reported from the top. In a picture 100 wide and 80
            // high, byte 1000 is pixel 250, so x = 50 and row 2, reported as 80 - 1 - 2 = 77.
            int px = int(i / 4 % size_t(w)), py = int(i / 4 / size_t(w));
            log(LogLevel::Error, "render: a frame drawn in part differs from it drawn whole at pixel (%d, %d)", px,
                h - 1 - py);
            return;
        }
}

void Renderer::flushQueue(Queue& q, float projW, float projH, int vx, int vy, int vw, int vh)
{
    DrawList list;
    list.projW = projW;
    list.projH = projH;
    list.vx = vx;
    list.vy = vy;
    list.vw = vw;
    list.vh = vh;
    buildDrawList(q, list);
    if (gl_)
        submit(list, Viewport{vx, vy, vw, vh});
}

// Later commands go to the new queue until endTarget(), so targets may nest and the frame's own
// queue is not disturbed. The clear is done at once while the draws wait; with a null clear the
// old contents stay.
void Renderer::beginTarget(unsigned int framebuffer, int width, int height, const Color4B* clear)
{
    targets_.push_back(Target{framebuffer, width, height});
    queues_.emplace_back();
    if (!gl_ || !clear)
        return;
    GLint prev = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(clear->r / 255.f, clear->g / 255.f, clear->b / 255.f, clear->a / 255.f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
}

// Closes the innermost target and draws its queue right away, so its texture is ready before a
// frame that shows it is drawn. Without an open target it does nothing, which protects the frame's
// own queue.
void Renderer::endTarget()
{
    if (targets_.empty() || queues_.size() < 2)
        return;
    Target t = targets_.back();
    targets_.pop_back();
    Queue q = std::move(queues_.back());
    queues_.pop_back();
    int savedCalls = lastDrawCalls_, savedCommands = lastCommands_;
    int savedDepth = stencilDepth_;
    // The target has a stencil buffer of its own, so its clips count from layer 0. The outer depth
    // is put back after the draw.
    stencilDepth_ = 0;
    GLint prev = 0;
    if (gl_) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glDisable(GL_STENCIL_TEST);
    }
    // The projection equals the pixel size, so one design unit is one pixel here.
    flushQueue(q, float(t.w), float(t.h), 0, 0, t.w, t.h);
    stencilDepth_ = savedDepth;
    if (gl_) {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
        if (stencilDepth_ > 0)
            glEnable(GL_STENCIL_TEST);
    }
    // the frame's figures stay those of the frame
    if (inFrame_) {
        lastDrawCalls_ = savedCalls;
        lastCommands_ = savedCommands;
    }
}

// Gives each nested clip one bit of the 8-bit stencil: the third layer, number 2, uses bit 4. The
// depth is raised even without GL or beyond 8 layers, so that every end still has its begin.
void Renderer::stencilBeginLayer(bool inverted)
{
    int layer = stencilDepth_++;
    if (!gl_)
        return;
    if (layer >= 8) {
        static bool told = false;
        if (!told) {
            log(LogLevel::Error, "render: more than 8 nested clipping nodes; the inner ones do not clip");
            told = true;
        }
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE); // the stencil itself must still not show
        return;
    }
    GLuint bit = 1u << layer;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    // Only the bit let through by the stencil mask is cleared, so the outer layers keep theirs. An
    // inverted clip starts with the bit set everywhere and its shapes take it away.
    glClearStencil(inverted ? 0xff : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The test fails for every fragment, so the first operation, the one for a failed test, does
    // the writing and no colour is drawn.
    glStencilFunc(GL_NEVER, GLint(bit), bit);
    glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
}

void Renderer::stencilAfterStencil()
{
    if (!gl_)
        return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    int layers = std::min(stencilDepth_, 8);
    // Content must have the bits of all open layers set, which makes it the intersection of the
    // clips: three layers give mask 7. Writes are off, so the content cannot change the stencil.
    GLuint mask = (1u << layers) - 1u;
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, GLint(mask), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::stencilEndLayer()
{
    if (stencilDepth_ > 0)
        --stencilDepth_;
    if (!gl_)
        return;
    // With clips still open the test goes back to the bits of those, so content after an inner
    // clip is again held by the outer ones alone.
    int layers = std::min(stencilDepth_, 8);
    if (layers == 0) {
        glDisable(GL_STENCIL_TEST);
        // The write mask is opened again, as a later stencil clear would otherwise have no effect.
        glStencilMask(0xff);
        return;
    }
    GLuint mask = (1u << layers) - 1u;
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, GLint(mask), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Fails without GL or for an empty size. Otherwise it waits for the drawing to finish and returns
// the pixels upright with straight alpha, leaving the caller's framebuffer bound as before.
bool Renderer::readFramebuffer(unsigned int fbo, int width, int height, Image& out)
{
    if (!gl_ || width <= 0 || height <= 0)
        return false;
    GLint prev = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    std::vector<uint8_t> px(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
    // stored premultiplied; pictures on disk are straight alpha
    for (size_t i = 0; i < px.size(); i += 4) {
        unsigned a = px[i + 3];
        // Full alpha needs no change, and zero cannot be divided by.
        if (a == 255 || a == 0)
            continue;
        // Divides by alpha with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. An
        // additive blend can leave a colour above its alpha, hence the limit of 255.
        for (int k = 0; k < 3; ++k)
            px[i + k] = uint8_t(std::min(255u, (px[i + k] * 255u + a / 2) / a));
    }
    out.initWithRawData(px.data(), width, height);
    out.flipVertical();
    return true;
}

// Draws a frame that is still waiting first, so the result is the latest one ended and not the one
// last drawn into the target.
bool Renderer::readFrame(Image& out, bool withAlpha)
{
    if (!gl_)
        return false;
    drawKeptFrame();
    if (!gl_->frameFbo || gl_->fboW != frameW_ || gl_->fboH != frameH_) {
        // no frame was drawn at this size yet: it reads as cleared
        GLint prev = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
        clearFrameTarget(frameClear_);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
    }
    if (!readFramebuffer(gl_->frameFbo, frameW_, frameH_, out))
        return false;
    if (!withAlpha) {
        uint8_t* p = out.getData();
        // Only the alpha bytes are set, at 3, 7, 11 and so on; the colours stay as they were
        // converted.
        for (size_t i = 3; i < out.getDataLen(); i += 4)
            p[i] = 255;
    }
    return true;
}

bool Renderer::saveScreenshot(const std::string& path)
{
    Image img;
    if (!readFrame(img, false))
        return false;
    return img.saveToFile(path, false);
}

QuadBatch::QuadBatch(Renderer& renderer, const Texture2D* texture, const BlendFunc& blend, float globalZ,
                     size_t expectedQuads)
    : renderer_(renderer), texture_(texture), blend_(blend), globalZ_(globalZ)
{
    // Capped at 64000 vertices, since a batch is flushed before it outgrows 16-bit indices and
    // more room would go unused.
    verts_.reserve(std::min<size_t>(expectedQuads, 16000) * 4);
}

void QuadBatch::add(const V2F_C4B_T2F quad[4])
{
    // A batch holds at most 65532 vertices, or 16383 quads, so the highest index, 65531, fits into
    // 16 bits. The next quad starts a new batch.
    if (verts_.size() + 4 > 65535)
        flush();
    uint16_t base = uint16_t(verts_.size());
    verts_.insert(verts_.end(), quad, quad + 4);
    for (uint16_t i : {0, 1, 2, 2, 1, 3})
        indices_.push_back(uint16_t(base + i));
}

// addTriangles() copies the data, so both arrays can be emptied and filled again at once. With
// nothing collected no command is added.
void QuadBatch::flush()
{
    if (!verts_.empty())
        renderer_.addTriangles(verts_.data(), verts_.size(), indices_.data(), indices_.size(), texture_, blend_,
                               globalZ_);
    verts_.clear();
    indices_.clear();
}

} // namespace eng
