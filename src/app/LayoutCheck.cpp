#include "app/LayoutCheck.h"

#include "app/Script.h"

#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "platform/text/LabelAtlas.h"

#include <algorithm>
#include <cstdio>

namespace {

// Less than this past an edge or into another label is an outline touching.
constexpr float SLACK = 1.5f;

struct Shown
{
    eng::Node* node;
    bool button;
    eng::Rect box;    // world space: what a label draws of its text
    std::string text; // a label's
    std::vector<std::string> keys;
    std::string name; // as the report says it
    size_t order = 0; // in the order of drawing
};

// A plain opaque rectangle (a colour layer, a sprite without a picture) and
// how many labels and buttons were drawn before it: what it hides of them
// the player never sees.
struct Cover
{
    size_t after;
    eng::Rect box;
    const eng::Node* node;
};

// A button's own picture hides none of it.
bool within(const eng::Node* n, const eng::Node* ancestor)
{
    for (; n != nullptr; n = n->getParent())
        if (n == ancestor)
            return true;
    return false;
}

bool isCover(const eng::Node* n)
{
    if (n->getDisplayedOpacity() < 255)
        return false;
    if (dynamic_cast<const eng::LayerColor*>(n) != nullptr)
        return true;
    auto* sprite = dynamic_cast<const eng::Sprite*>(n);
    return sprite != nullptr && dynamic_cast<const eng::Label*>(n) == nullptr && sprite->getTexture() == nullptr;
}

std::string boxText(const eng::Rect& r)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.getMinX(), r.getMinY(), r.size.width, r.size.height);
    return buf;
}

std::string frameName(const eng::Node* n)
{
    auto* sprite = dynamic_cast<const eng::Sprite*>(n);
    if (sprite == nullptr || dynamic_cast<const eng::Label*>(n) != nullptr)
        return std::string();
    return eng::SpriteFrameCache::getInstance().getSpriteFrameName(sprite->getSpriteFrame());
}

// The picture a node is drawn on: its parent, or the normal image of the
// button it belongs to; null when it sits on a layer.
const eng::Node* pictureUnder(const eng::Node* n)
{
    const eng::Node* p = n->getParent();
    if (p == nullptr)
        return nullptr;
    if (auto* item = dynamic_cast<const eng::MenuItemSprite*>(p))
        return item->getNormalImage();
    if (dynamic_cast<const eng::Sprite*>(p) != nullptr && dynamic_cast<const eng::Label*>(p) == nullptr)
        return p;
    return nullptr;
}

bool shownOnScreen(const eng::Node* n)
{
    return n->getDisplayedOpacity() > 0;
}

eng::Rect worldRect(const eng::Node* n, const eng::Rect& local)
{
    return n->getNodeToWorldTransform().apply(local);
}

eng::Rect contentRect(const eng::Node* n)
{
    return eng::Rect(eng::Vec2::ZERO, n->getContentSize());
}

bool hasArea(const eng::Rect& r)
{
    return r.size.width > 0.5f && r.size.height > 0.5f;
}

// A button's caption: the first text drawn on it.
std::string firstText(const eng::Node* n)
{
    for (const eng::Node* c : n->getChildren()) {
        if (!c->isVisible())
            continue;
        std::string t = c->getVisibleText();
        if (t.empty())
            t = firstText(c);
        if (!t.empty())
            return t;
    }
    return std::string();
}

void describe(Shown& s, const LayoutRules& rules)
{
    const eng::Node* n = s.node;
    if (!n->getName().empty())
        s.keys.push_back(n->getName());
    // a button by its caption, a label by its text
    const std::string text = s.button ? firstText(n) : s.text;
    if (!text.empty()) {
        int id = rules.textId ? rules.textId(text) : -1;
        if (id >= 0)
            s.keys.push_back("text " + std::to_string(id));
        s.keys.push_back("\"" + text + "\"");
    }
    std::string frame;
    if (auto* item = dynamic_cast<const eng::MenuItemSprite*>(n))
        frame = frameName(item->getNormalImage());
    if (frame.empty())
        frame = frameName(pictureUnder(n));
    if (!frame.empty())
        s.keys.push_back("on " + frame);
    s.name = s.button ? "button" : "label";
    for (const std::string& k : s.keys)
        s.name += " " + k;
    if (s.keys.empty())
        s.name += " without a name or text";
}

eng::Rect common(const eng::Rect& a, const eng::Rect& b)
{
    float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return eng::Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

// What a clipping node lets through, in world space; the whole window for an
// inverted one or one without a stencil.
eng::Rect clipWindow(const eng::ClippingNode* clip, const eng::Rect& outer)
{
    const eng::Node* stencil = clip->getStencil();
    if (stencil == nullptr || !stencil->isVisible() || clip->isInverted())
        return outer;
    auto* shape = dynamic_cast<const eng::DrawNode*>(stencil);
    eng::Rect local = shape ? shape->getDrawnRect() : contentRect(stencil);
    eng::AffineTransform t = clip->getNodeToWorldTransform() * stencil->getNodeToParentTransform();
    return common(outer, t.apply(local));
}

void collect(eng::Node* n, eng::Rect window, std::vector<Shown>& out, std::vector<Cover>& covers)
{
    if (!n->isVisible())
        return;
    n->sortAllChildren();
    if (isCover(n))
        covers.push_back({out.size(), common(worldRect(n, contentRect(n)), window), n});
    Shown s{n, false, eng::Rect(), std::string(), {}, std::string()};
    if (auto* label = dynamic_cast<eng::Label*>(n)) {
        s.text = label->getString();
        s.box = worldRect(n, label->getInkRect());
    } else if (auto* atlas = dynamic_cast<eng::LabelAtlas*>(n)) {
        s.text = atlas->getString();
        s.box = worldRect(n, contentRect(n));
    } else if (dynamic_cast<eng::MenuItem*>(n) != nullptr) {
        s.button = true;
        s.box = worldRect(n, contentRect(n));
    }
    if (hasArea(s.box))
        s.box = common(s.box, window);
    if ((s.button || !s.text.empty()) && shownOnScreen(n) && hasArea(s.box)) {
        s.order = out.size();
        out.push_back(s);
    }
    if (auto* clip = dynamic_cast<eng::ClippingNode*>(n))
        window = clipWindow(clip, window);
    for (eng::Node* c : n->getChildren())
        collect(c, window, out, covers);
}

bool inside(const eng::Rect& inner, const eng::Rect& outer)
{
    return inner.getMinX() >= outer.getMinX() - SLACK && inner.getMaxX() <= outer.getMaxX() + SLACK &&
           inner.getMinY() >= outer.getMinY() - SLACK && inner.getMaxY() <= outer.getMaxY() + SLACK;
}

// The outlined font draws one text twice, a thick outline under a thin one:
// the same text on the same parent, one box holding the other.
bool oneTextDrawnTwice(const Shown& a, const Shown& b)
{
    if (a.button || b.button || a.text != b.text || a.node->getParent() != b.node->getParent())
        return false;
    return inside(a.box, b.box) || inside(b.box, a.box);
}

// Whether a cover drawn after the one drawn first and no later than the
// other, and not part of the first, holds the whole of box.
bool coveredBetween(const std::vector<Cover>& covers, const Shown& below, size_t last, const eng::Rect& box)
{
    for (const Cover& c : covers)
        if (c.after > below.order && c.after <= last && inside(box, c.box) && !within(c.node, below.node))
            return true;
    return false;
}

bool hasKey(const Shown& s, const std::string& key)
{
    return std::find(s.keys.begin(), s.keys.end(), key) != s.keys.end();
}

bool allowed(const Shown& a, const Shown& b, const LayoutRules& rules)
{
    for (const LayoutOverlap& o : rules.allowed)
        if ((hasKey(a, o.first) && hasKey(b, o.second)) || (hasKey(a, o.second) && hasKey(b, o.first)))
            return true;
    return false;
}

// A label's text against the box it was given and the picture under it.
void checkFit(const Shown& s, std::vector<std::string>& out)
{
    if (auto* label = dynamic_cast<const eng::Label*>(s.node)) {
        const eng::Size& dim = label->getDimensions();
        const eng::Rect& text = label->getTextRect();
        const float t = float(label->getOutlineSize());
        eng::Rect given(0.f, 0.f, dim.width > 0 ? dim.width + 2 * t : text.getMaxX(),
                        dim.height > 0 ? dim.height + 2 * t : text.getMaxY());
        if ((dim.width > 0 || dim.height > 0) && !inside(text, given))
            out.push_back(s.name + ": its text " + boxText(text) + " does not fit its box " +
                          boxText(eng::Rect(0.f, 0.f, dim.width, dim.height)));
    }
    const eng::Node* picture = pictureUnder(s.node);
    if (picture == nullptr || !picture->isVisible())
        return;
    // a caption that hangs wholly beside its picture is not written on it
    eng::Rect under = worldRect(picture, contentRect(picture));
    if (hasArea(under) && s.box.intersectsRect(under) && s.box.size.width > under.size.width + SLACK)
        out.push_back(s.name + " " + boxText(s.box) + " is wider than its picture " + boxText(under));
}

} // namespace

const std::vector<LayoutOverlap>& intendedOverlaps()
{
    // Few screens lay one label on another: their badges (the new marks, the
    // message count's circle, the hammer cards' red dots) are pictures, and a
    // picture is not judged against the button under it. An entry names both
    // labels and the screen that means it.
    static const std::vector<LayoutOverlap> list = {
        {"editor title", "editor hidden area",
         "the map editor's hidden-area label hangs 25 under the step title, their boxes touching"},
        {"attendance card caption", "on slot_item_big.png",
         "the attendance card's reward lies over the calendar's day slots, dark under the card's backdrop"},
        {"attendance card text", "on slot_item_big.png",
         "the words under the attendance card lie over the calendar's day slots, dark under the card's backdrop"},
    };
    return list;
}

std::vector<std::string> checkLayout(eng::Scene* scene, const LayoutRules& rules)
{
    std::vector<std::string> out;
    if (scene == nullptr)
        return out;
    std::vector<Shown> drawn;
    std::vector<Cover> covers;
    collect(shownScene(scene), eng::Rect(-1e6f, -1e6f, 2e6f, 2e6f), drawn, covers);
    // one entry a text the player reads, with the box of its thicker outline;
    // none for what a later cover hides whole
    std::vector<Shown> shown;
    for (const Shown& d : drawn) {
        if (coveredBetween(covers, d, drawn.size(), d.box))
            continue;
        auto same = std::find_if(shown.begin(), shown.end(), [&d](const Shown& s) { return oneTextDrawnTwice(s, d); });
        if (same == shown.end())
            shown.push_back(d);
        else
            same->box = same->box.unionWithRect(d.box);
    }
    for (Shown& s : shown)
        describe(s, rules);
    for (const Shown& s : shown) {
        if (!inside(s.box, rules.frame))
            out.push_back(s.name + " " + boxText(s.box) + " leaves the frame");
        if (!s.button)
            checkFit(s, out);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].button)
            continue;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            if (b.button || allowed(a, b, rules))
                continue;
            eng::Rect both = common(a.box, b.box);
            // the part of the one below that the other overlaps may lie under a cover drawn between them
            const bool a_first = a.order < b.order;
            if (coveredBetween(covers, a_first ? a : b, a_first ? b.order : a.order, both))
                continue;
            if (both.size.width > SLACK && both.size.height > SLACK)
                out.push_back(a.name + " " + boxText(a.box) + " overlaps " + b.name + " " + boxText(b.box) + " by " +
                              boxText(both));
        }
    }
    return out;
}
