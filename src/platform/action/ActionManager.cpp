#include "platform/action/ActionManager.h"

#include "platform/action/Action.h"
#include "platform/scene/Node.h"

namespace eng {

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    action->retain();
    target->retain();
    _entries.push_back({target, action, paused});
    action->startWithTarget(target);
}

void ActionManager::removeAt(size_t i)
{
    Entry e = _entries[i];
    if (!e.action)
        return;
    _entries[i].action = nullptr;
    e.action->stop();
    e.action->release();
    e.target->release();
}

void ActionManager::removeAllActions()
{
    for (size_t i = 0; i < _entries.size(); ++i)
        removeAt(i);
    _entries.clear();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action && _entries[i].target == target)
            removeAt(i);
}

void ActionManager::removeAction(Action* action)
{
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action == action) {
            removeAt(i);
            return;
        }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action && _entries[i].target == target && _entries[i].action->getTag() == tag) {
            removeAt(i);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action && _entries[i].target == target && _entries[i].action->getTag() == tag)
            removeAt(i);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (const Entry& e : _entries)
        if (e.action && e.target == target && e.action->getTag() == tag)
            return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    size_t n = 0;
    for (const Entry& e : _entries)
        if (e.action && e.target == target)
            ++n;
    return n;
}

size_t ActionManager::getNumberOfRunningActions() const
{
    size_t n = 0;
    for (const Entry& e : _entries)
        if (e.action)
            ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target)
{
    for (Entry& e : _entries)
        if (e.target == target)
            e.paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    for (Entry& e : _entries)
        if (e.target == target)
            e.paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    for (const Entry& e : _entries)
        if (e.action && e.target == target)
            return e.paused;
    return false;
}

void ActionManager::update(float dt)
{
    // Actions added during the step start moving next frame.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (!_entries[i].action || _entries[i].paused)
            continue;
        Action* a = _entries[i].action;
        a->step(dt);
        if (_entries[i].action == a && a->isDone())
            removeAt(i);
    }
    size_t w = 0;
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].action)
            _entries[w++] = _entries[i];
    _entries.resize(w);
}

} // namespace eng
