#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps every running action once per frame, before the per-node schedules.
// A target is retained while it has actions.
class ActionManager
{
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry
    {
        Node* target;
        Action* action;
        bool paused;
    };
    void removeAt(size_t i);

    std::vector<Entry> _entries; // in the order run; null action = removed mid-frame
};

} // namespace eng
