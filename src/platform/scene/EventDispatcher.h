#pragma once

#include "platform/scene/Event.h"

#include <cstddef>
#include <vector>

namespace eng {

class EventListener;
class Node;
class Touch;

// Hands touches and keys to listeners. Listeners bound to a node go in
// reverse draw order (the node drawn on top first) and only while their node
// is running; fixed-priority listeners go before them (priority < 0) or
// after them (priority > 0), lowest first.
class EventDispatcher
{
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // Off during scene fades.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void dispatchTouch(EventTouch::EventCode code, Touch* touch);
    void dispatchKey(int keyCode, bool pressed);

    std::size_t getListenerCount() const { return listeners_.size(); }

private:
    std::vector<EventListener*> orderedListeners(int type) const;

    std::vector<EventListener*> listeners_;
    unsigned nextOrder_ = 0;
    bool enabled_ = true;
};

} // namespace eng
