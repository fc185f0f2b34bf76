/*
 * Keeps a flat list of retained listeners and works out their order afresh for each event, from
 * the draw order of the running scene and the fixed priorities. Touches and keys then walk that
 * ordered copy, calling callbacks until one stops the event or, for touches, a claiming listener
 * swallows it. Callbacks may add or remove listeners meanwhile: a removed one is skipped, and a
 * new one waits for the next event. A claim flag on each touch listener carries the answer given
 * at the start of a touch over to its later phases.
 */
#include "platform/scene/EventDispatcher.h"

#include "platform/scene/Director.h"
#include "platform/scene/EventListener.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {

// Nodes in the order they are drawn: children with z < 0, the node, the rest;
// then global z moves nodes before or after everything else.
void collectDrawOrder(Node* n, std::vector<Node*>& out)
{
    // Sorting must come first: the scan below stops at the first child whose z is not negative.
    // Children with z -1, 0 and 2 under P come out as -1, P, 0, 2.
    n->sortAllChildren();
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
        collectDrawOrder(kids[i], out);
    out.push_back(n);
    for (; i < kids.size(); ++i)
        collectDrawOrder(kids[i], out);
}

// A node counts as under itself; the walk goes up the parents until it meets root or runs out.
bool isUnder(const Node* n, const Node* root)
{
    for (; n; n = n->getParent())
        if (n == root)
            return true;
    return false;
}

} // namespace

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

// A listener that is already registered keeps its old place; remove it before binding it
// elsewhere. The node is held as a plain pointer without a retain, so its listeners have to be
// removed before it dies.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node || listener->registered_)
        return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->order_ = nextOrder_++;
    // A listener added before its node runs stays silent until resumeEventListenersForTarget
    // clears the flag.
    listener->paused_ = !node->isRunning();
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->registered_)
        return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = nullptr;
    // Zero is stored as 1, so such a listener comes after those bound to nodes and ties with the
    // others of priority 1.
    listener->fixedPriority_ = priority == 0 ? 1 : priority;
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end())
        return;
    listeners_.erase(it);
    // The fields are cleared before the release, which may destroy the listener.
    listener->registered_ = false;
    listener->node_ = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    // Matches are gathered first because removeEventListener erases from listeners_, which would
    // break a loop running over it.
    std::vector<EventListener*> gone;
    for (EventListener* l : listeners_)
        if (l->node_ && (l->node_ == node || (recursive && isUnder(l->node_, node))))
            gone.push_back(l);
    for (EventListener* l : gone)
        removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners()
{
    // The swap empties the member before anything is released, so a call back into the dispatcher
    // from a destructor finds an empty list.
    std::vector<EventListener*> gone;
    gone.swap(listeners_);
    for (EventListener* l : gone) {
        l->registered_ = false;
        l->node_ = nullptr;
        l->release();
    }
}

// Only a flag changes; orderedListeners reads it when it builds the list for the next event.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    for (EventListener* l : listeners_)
        if (l->node_ && (l->node_ == node || (recursive && isUnder(l->node_, node))))
            l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    for (EventListener* l : listeners_)
        if (l->node_ && (l->node_ == node || (recursive && isUnder(l->node_, node))))
            l->paused_ = false;
}

std::vector<EventListener*> EventDispatcher::orderedListeners(int type) const
{
    std::vector<Node*> drawn;
    if (Scene* s = Director::getInstance()->getRunningScene())
        collectDrawOrder(s, drawn);
    // The stable sort keeps tree order between nodes of equal global z.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    std::unordered_map<const Node*, size_t> rank;
    for (size_t i = 0; i < drawn.size(); ++i)
        rank[drawn[i]] = i;

    struct Item
    {
        EventListener* l;
        int group; // 0 fixed < 0, 1 scene graph, 2 fixed > 0
        // The negated draw rank in group 1, the fixed priority in the other two; the lowest goes
        // first.
        long long key;
        unsigned order;
    };
    std::vector<Item> items;
    for (EventListener* l : listeners_) {
        if (static_cast<int>(l->getType()) != type || !l->isEnabled())
            continue;
        if (l->getAssociatedNode()) {
            // A node outside the running scene has no rank, so its listeners are left out.
            auto it = rank.find(l->getAssociatedNode());
            if (it == rank.end() || !l->getAssociatedNode()->isRunning() || l->isPaused())
                continue;
            // Nodes drawn as A, B, C have ranks 0, 1, 2 and keys 0, -1, -2, so C on top is asked
            // first.
            items.push_back({l, 1, -static_cast<long long>(it->second), l->order_});
        } else {
            items.push_back({l, l->getFixedPriority() < 0 ? 0 : 2, l->getFixedPriority(), l->order_});
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.key != b.key)
            return a.key < b.key;
        // Listeners on one node, or with one priority, go in the order they were registered;
        // std::sort alone would not promise that.
        return a.order < b.order;
    });
    std::vector<EventListener*> out;
    out.reserve(items.size());
    for (const Item& it : items)
        out.push_back(it.l);
    return out;
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch)
{
    if (!touch)
        return;
    if (!enabled_) {
        // A touch that began before a fade must not end inside the new scene.
        if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
            for (EventListener* l : listeners_)
                if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
                    static_cast<EventListenerTouchOneByOne*>(l)->claimed_ = false;
        return;
    }
    // The copy and its retains keep each pointer valid even if a callback removes and releases a
    // listener.
    std::vector<EventListener*> list = orderedListeners(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE));
    for (EventListener* l : list)
        l->retain();
    touch->retain();
    EventTouch event(code);
    for (EventListener* base : list) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        // Checked again here, since an earlier callback in this loop may have removed or disabled
        // it.
        if (!l->isRegistered() || !l->isEnabled())
            continue;
        event.setCurrentTarget(l->getAssociatedNode());
        if (code == EventTouch::EventCode::BEGAN) {
            // An old claim is dropped first, so a missing or refusing onTouchBegan leaves the
            // listener unclaimed.
            l->claimed_ = false;
            if (l->onTouchBegan && l->onTouchBegan(touch, &event)) {
                l->claimed_ = true;
                if (l->isSwallowTouches())
                    break;
            }
        } else {
            if (!l->claimed_)
                continue;
            if (code == EventTouch::EventCode::MOVED) {
                if (l->onTouchMoved)
                    l->onTouchMoved(touch, &event);
            } else {
                // Cleared before the callback, so isClaiming() is already false inside it.
                l->claimed_ = false;
                if (code == EventTouch::EventCode::ENDED) {
                    if (l->onTouchEnded)
                        l->onTouchEnded(touch, &event);
                } else if (l->onTouchCancelled) {
                    l->onTouchCancelled(touch, &event);
                }
            }
            // If A claims without swallowing and B below it claims and swallows, both get the
            // later phases and the walk ends at B.
            if (l->isSwallowTouches())
                break;
        }
        if (event.isStopped())
            break;
    }
    // Also clears claims of listeners the loop did not reach, because the event was stopped or
    // they were paused; they get no callback for it.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
        for (EventListener* l : listeners_)
            if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
                static_cast<EventListenerTouchOneByOne*>(l)->claimed_ = false;
    touch->release();
    for (EventListener* l : list)
        l->release();
}

// Keys have no claims: each listener in order gets the key until one calls stopPropagation, and a
// release is delivered whether or not the press was.
void EventDispatcher::dispatchKey(int keyCode, bool pressed)
{
    if (!enabled_)
        return;
    std::vector<EventListener*> list = orderedListeners(static_cast<int>(EventListener::Type::KEYBOARD));
    for (EventListener* l : list)
        l->retain();
    EventKeyboard event(keyCode, pressed);
    for (EventListener* base : list) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!l->isRegistered() || !l->isEnabled())
            continue;
        event.setCurrentTarget(l->getAssociatedNode());
        const auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (fn)
            fn(keyCode, &event);
        if (event.isStopped())
            break;
    }
    for (EventListener* l : list)
        l->release();
}

} // namespace eng
