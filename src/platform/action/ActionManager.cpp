#include "platform/action/ActionManager.h"

#include "platform/action/Action.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace eng {

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    // One action runs on one node: running it on another moves it there.
    // Held here: the old node may have been its only owner.
    action->retain();
    Node* previous = action->getOriginalTarget();
    if (previous && previous != target)
        removeAction(action);
    Element* element = find(target);
    if (!element) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        target->retain();
        _elements.push_back(element);
        _byTarget[target] = element;
    }
    // Running an action that is already running restarts it in one slot.
    auto& list = element->actions;
    if (std::find(list.begin(), list.end(), action) == list.end()) {
        action->retain();
        list.push_back(action);
    }
    action->startWithTarget(target);
    action->release();
}

void ActionManager::removeAllActions()
{
    // Copy first: stopping may release a target whose destructor calls back.
    std::vector<Node*> targets;
    for (Element* e : _elements)
        targets.push_back(e->target);
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = find(target);
    if (!element)
        return;
    for (size_t i = 0; i < element->actions.size(); ++i)
        detach(element, i);
    if (!_updating)
        compact();
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    Node* target = action->getOriginalTarget();
    Element* element = find(target);
    if (!element)
        return;
    auto& list = element->actions;
    auto it = std::find(list.begin(), list.end(), action);
    if (it == list.end())
        return;
    detach(element, static_cast<size_t>(it - list.begin()));
    if (!_updating)
        compact();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (!element || tag == Action::INVALID_TAG)
        return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* a = element->actions[i];
        if (a && a->getTag() == tag) {
            detach(element, i);
            break;
        }
    }
    if (!_updating)
        compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (!element || tag == Action::INVALID_TAG)
        return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* a = element->actions[i];
        if (a && a->getTag() == tag)
            detach(element, i);
    }
    if (!_updating)
        compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Element* element = find(target);
    if (!element || tag == Action::INVALID_TAG)
        return nullptr;
    for (Action* a : element->actions)
        if (a && a->getTag() == tag)
            return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    if (!element)
        return 0;
    return static_cast<size_t>(
        std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const
{
    size_t n = 0;
    for (Element* e : _elements)
        n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Element* element = find(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target))
        element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt)
{
    if (_updating)
        return;
    _updating = true;
    // Only what ran before this frame moves this frame; later additions land
    // past these bounds.
    const size_t elementCount = _elements.size();
    for (size_t i = 0; i < elementCount; ++i) {
        Element* element = _elements[i];
        if (element->paused)
            continue;
        const size_t actionCount = element->actions.size();
        for (size_t j = 0; j < actionCount; ++j) {
            Action* action = element->actions[j];
            if (!action)
                continue;
            // Held across the step: a call-back may stop this very action.
            action->retain();
            action->step(dt);
            if (element->actions[j] == action && action->isDone())
                detach(element, j);
            action->release();
        }
    }
    _updating = false;
    compact();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

// Takes the action out of its slot, leaving a hole compact() closes later.
void ActionManager::detach(Element* element, size_t index)
{
    Action* action = element->actions[index];
    if (!action)
        return;
    element->actions[index] = nullptr;
    element->holes = true;
    _holes = true;
    action->stop();
    action->release();
}

// Closes the holes left by actions that ended or were stopped, and lets go
// of targets with nothing left to run.
void ActionManager::compact()
{
    if (!_holes)
        return;
    _holes = false;
    std::vector<Node*> freed;
    size_t kept = 0;
    for (Element* e : _elements) {
        if (e->holes) {
            e->holes = false;
            auto& list = e->actions;
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            if (list.empty()) {
                _byTarget.erase(e->target);
                freed.push_back(e->target);
                delete e;
                continue;
            }
        }
        _elements[kept++] = e;
    }
    _elements.resize(kept);
    // Released last: a target freed here may call back into us.
    for (Node* t : freed)
        t->release();
}

} // namespace eng
