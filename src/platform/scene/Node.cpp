/*
 * Implements the scene tree. A node retains its children, keeps a bare pointer back to its parent
 * and places itself by a transform relative to that parent. A child added to a running node enters
 * at once and a removed one exits first, while enter, exit, cleanup and drawing travel down the
 * tree. Schedules, actions and event listeners live in services reached through the Director,
 * which are paused and resumed for a node as it exits and enters. Siblings draw by local z order,
 * then by arrival, and are sorted only when something changed.
 */
#include "platform/scene/Node.h"

#include "platform/action/Action.h"
#include "platform/action/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Touch.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;

Scheduler* scheduler()
{
    return Director::getInstance()->getScheduler();
}
ActionManager* actions()
{
    return Director::getInstance()->getActionManager();
}
EventDispatcher* dispatcher()
{
    return Director::getInstance()->getEventDispatcher();
}

// Calls fn on each child there now, holding every one meanwhile: the calls may
// add or remove children.
template <typename Fn>
void forEachChildHeld(const std::vector<Node*>& children, Fn fn)
{
    std::vector<Node*> kids = children;
    for (Node* c : kids)
        c->retain();
    // A child removed by an earlier call still gets its turn, which is why most callers test the
    // parent again inside fn.
    for (Node* c : kids) {
        fn(c);
        c->release();
    }
}

} // namespace

Node* Node::create()
{
    auto* n = new Node();
    return autoreleasedIf(n, n->init());
}

Node::Node() : orderOfArrival_(nextArrival()) {}

bool Node::init()
{
    return true;
}

Node::~Node()
{
    // A node held by value may still have schedules, actions or listeners.
    if (Director::exists()) {
        // The services are given this node's address, so entries left behind would refer to a
        // destroyed node.
        scheduler()->unscheduleAllForTarget(this);
        dispatcher()->removeEventListenersForTarget(this);
        if (actions()->getNumberOfRunningActionsInTarget(this) > 0)
            actions()->removeAllActionsFromTarget(this);
    }
    for (Node* c : children_) {
        // A child retained elsewhere outlives this node, so its pointer back is cleared before the
        // release.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
}

unsigned Node::nextArrival()
{
    // One counter serves all nodes, so a higher number means a later arrival, whichever parent the
    // node is under.
    static unsigned counter = 0;
    return ++counter;
}

// ---- children -----------------------------------------------------------

void Node::addChild(Node* child)
{
    // Passing on the child's own z order and tag keeps whatever was set before it was added.
    if (child)
        addChild(child, child->localZ_, child->tag_);
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child)
        addChild(child, localZOrder, child->tag_);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (child)
        insertChild(child, localZOrder, tag, child->name_);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child)
        insertChild(child, localZOrder, child->tag_, name);
}

void Node::insertChild(Node* child, int localZOrder, int tag, const std::string& name)
{
    if (child == this || child->parent_) {
        // Adding a node twice would leave two parents pointing at it.
        return;
    }
    // This is the parent's own reference; removal or the parent's destructor gives it back.
    child->retain();
    children_.push_back(child);
    child->parent_ = this;
    child->localZ_ = localZOrder;
    child->tag_ = tag;
    child->name_ = name;
    child->orderOfArrival_ = nextArrival();
    // The child goes to the end of the list whatever its z order. The flag leaves the sorting to
    // the next sortAllChildren, so many additions cost one sort.
    reorderDirty_ = true;
    // The links are complete before onEnter, so the child can reach its parent and scene there. If
    // the parent's transition is still running, the child hears of its finish later, together with
    // its siblings.
    if (running_) {
        child->onEnter();
        if (transitionFinished_)
            child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(Node* child, size_t index, bool cleanup)
{
    // The exit calls and cleanup run while the child is still linked, so they can reach the
    // parent. The release comes last because it may free the child.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->release();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child)
        return;
    // A node that is not a direct child is ignored.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end())
        detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* c = getChildByTag(tag))
        removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* c = getChildByName(name))
        removeChild(c, cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // A child's onExit may touch the list; take it first.
    std::vector<Node*> old;
    // With the list already empty, a child that tries to remove itself from its onExit is not
    // found, and so is not released twice. A child added by such a callback lands in the new list
    // and stays.
    old.swap(children_);
    for (Node* c : old) {
        if (running_) {
            c->onExitTransitionDidStart();
            c->onExit();
        }
        if (cleanup)
            c->cleanup();
        c->parent_ = nullptr;
        c->release();
    }
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // The call goes through the parent's virtual removeChild, so an override such as Menu's can
    // drop its own pointers. The parent's reference may be the last one, so this node may be gone
    // when it returns.
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child || child->parent_ != this)
        return;
    child->localZ_ = localZOrder;
    // The new number puts the child above its siblings of equal z order, even when its own z order
    // did not change.
    child->orderOfArrival_ = nextArrival();
    reorderDirty_ = true;
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* c : children_)
        if (c->tag_ == tag)
            return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* c : children_)
        if (c->name_ == name)
            return c;
    return nullptr;
}

void Node::sortAllChildren()
{
    if (!reorderDirty_)
        return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        // A child with z 1 and arrival 7 comes before one with z 2 and arrival 3; arrival decides
        // only between equal z orders.
        if (a->localZ_ != b->localZ_)
            return a->localZ_ < b->localZ_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

Scene* Node::getScene() const
{
    // Climbs to the root of the tree. The result is null when that root is not a Scene, as for a
    // subtree not yet added to one.
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- geometry -----------------------------------------------------------

void Node::setPosition(const Vec2& p)
{
    position_ = p;
}

void Node::getPosition(float* x, float* y) const
{
    if (x)
        *x = position_.x;
    if (y)
        *y = position_.y;
}

void Node::setNormalizedPosition(const Vec2& p)
{
    // Worked out once from the parent's present size: (0.5, 0.5) in an 800x600 parent gives (400,
    // 300). A later resize of the parent does not move the node, and without a parent the result
    // is the origin.
    Size s = parent_ ? parent_->contentSize_ : Size::ZERO;
    setPosition(Vec2(p.x * s.width, p.y * s.height));
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    anchor_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchor_ = ignore;
}

void Node::setScale(float s)
{
    scaleX_ = scaleY_ = s;
}

void Node::setScale(float sx, float sy)
{
    scaleX_ = sx;
    scaleY_ = sy;
}

void Node::setScaleX(float sx)
{
    scaleX_ = sx;
}

void Node::setScaleY(float sy)
{
    scaleY_ = sy;
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
}

AffineTransform Node::getNodeToParentTransform() const
{
    Vec2 ap = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    // Here the position means the node's origin corner. The scaled anchor offset added now cancels
    // the one taken away below when there is no rotation; a rotated node still turns about its
    // anchor.
    if (ignoreAnchor_) {
        x += ap.x * scaleX_;
        y += ap.y * scaleY_;
    }
    float cr = 1.f, sr = 0.f;
    if (rotation_ != 0.f) {
        // The minus sign turns clockwise degrees into the counter-clockwise angle the matrix uses:
        // 90 gives cr 0 and sr -1, so the node's x axis points down.
        float rad = -rotation_ * kPi / 180.f; // clockwise on screen
        cr = std::cos(rad);
        sr = std::sin(rad);
    }
    AffineTransform t;
    t.a = cr * scaleX_;
    t.b = sr * scaleX_;
    t.c = -sr * scaleY_;
    t.d = cr * scaleY_;
    // The translation is chosen so that the anchor point lands on (x, y). For a 100x50 node with a
    // centre anchor, scale 2 and position (200, 100), tx is 200 - 2 * 50 = 100 and ty is 100 - 2 *
    // 25 = 50.
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the node's own transform first and
    // the root's last.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverted();
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect(0.f, 0.f, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    // The AR forms measure node points from the anchor point instead of the origin corner, so the
    // anchor offset is added on the way out and taken off on the way in.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const
{
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

// ---- look ---------------------------------------------------------------

void Node::setVisible(bool visible)
{
    visible_ = visible;
}

bool Node::isAnyAncestorInvisible() const
{
    for (const Node* p = parent_; p; p = p->parent_)
        if (!p->visible_)
            return true;
    return false;
}

void Node::setOpacity(uint8_t opacity)
{
    opacity_ = opacity;
}

uint8_t Node::getDisplayedOpacity() const
{
    // The chain climbs until it meets a parent that does not cascade. Dividing by 255 makes full
    // opacity neutral: 128 under a parent displayed at 128 gives 16384 / 255 = 64, rounded down.
    if (parent_ && parent_->cascadeOpacity_)
        return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
    return opacity_;
}

void Node::setColor(const Color3B& color)
{
    color_ = color;
}

Color3B Node::getDisplayedColor() const
{
    // The same rule as for opacity, channel by channel but under its own flag: red 200 under a
    // parent's displayed red of 100 gives 20000 / 255 = 78.
    if (parent_ && parent_->cascadeColor_) {
        Color3B p = parent_->getDisplayedColor();
        return Color3B(static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
                       static_cast<uint8_t>(color_.b * p.b / 255));
    }
    return color_;
}

void Node::setLocalZOrder(int z)
{
    // The parent has to mark its list for sorting, so the change goes through it. Without a parent
    // the value is just stored, and addChild(child) uses it later.
    if (parent_) {
        parent_->reorderChild(this, z);
        return;
    }
    localZ_ = z;
}

// ---- life cycle ---------------------------------------------------------

void Node::onEnter()
{
    transitionFinished_ = false;
    running_ = true;
    // As running_ is already set, a child added during these calls enters through insertChild. The
    // test on the child's own running_ keeps one that was removed and added again from entering
    // twice.
    forEachChildHeld(children_, [this](Node* c) {
        if (c->parent_ == this && !c->running_)
            c->onEnter();
    });
    resume();
}

void Node::onEnterTransitionDidFinish()
{
    transitionFinished_ = true;
    forEachChildHeld(children_, [this](Node* c) {
        if (c->parent_ == this)
            c->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart()
{
    forEachChildHeld(children_, [this](Node* c) {
        if (c->parent_ == this)
            c->onExitTransitionDidStart();
    });
}

void Node::onExit()
{
    // Pausing rather than removing lets a node taken out without cleanup go on with its schedules
    // and actions when it enters again.
    pause();
    // Cleared before the children exit, so a child added by one of their callbacks is not entered.
    running_ = false;
    forEachChildHeld(children_, [this](Node* c) {
        if (c->parent_ == this && c->running_)
            c->onExit();
    });
}

void Node::cleanup()
{
    // Unlike onExit this drops actions and schedules for good, throughout the subtree. Event
    // listeners are not touched here; the destructor removes them.
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildHeld(children_, [](Node* c) { c->cleanup(); });
}

// ---- schedules ----------------------------------------------------------

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // An update scheduled while the node is off stage starts paused, and the resume() in onEnter
    // sets it going. Keyed schedules and actions follow the same rule.
    scheduler()->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate()
{
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    schedule(callback, 0.f, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    scheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    // Repeat 0 means no further call after the first, so only the delay matters here.
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return scheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    scheduler()->unscheduleAllForTarget(this);
}

void Node::pause()
{
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
    dispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
    dispatcher()->resumeEventListenersForTarget(this);
}

// ---- actions ------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    actions()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions()
{
    actions()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    actions()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    actions()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    actions()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actions()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return actions()->getNumberOfRunningActionsInTarget(this);
}

// ---- drawing ------------------------------------------------------------

void Node::draw(Renderer&, const AffineTransform&, uint32_t) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    // A hidden node skips its whole subtree, whatever the children's own visible flags say.
    if (!visible_)
        return;
    AffineTransform t = parentTransform * getNodeToParentTransform();
    sortAllChildren();
    // Keep the children alive even if a draw removes one.
    std::vector<Node*> kids = children_;
    for (Node* c : kids)
        c->retain();
    size_t i = 0;
    // The sorted list is split at z order 0 around the node's own drawing: children at -1, 0 and 2
    // draw as -1, then the node itself, then 0 and 2. The second loop carries on from the same
    // index.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i)
        kids[i]->visit(renderer, t, parentFlags);
    draw(renderer, t, parentFlags);
    for (; i < kids.size(); ++i)
        kids[i]->visit(renderer, t, parentFlags);
    for (Node* c : kids)
        c->release();
}

void Node::visit()
{
    // When drawing starts at this node, the parent's world transform takes the place of the one a
    // walk from the root would have passed down.
    visit(Renderer::getInstance(), parent_ ? parent_->getNodeToWorldTransform() : AffineTransform::IDENTITY, 0);
}

} // namespace eng
