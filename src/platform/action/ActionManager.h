#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps every running action once per frame, before the per-node schedules.
// A target is retained while it has actions; actions may be added, stopped
// or finish from inside another action's call-back. Targets are stepped in
// the order they first got an action, and a target's actions in the order
// they were run, so headless runs repeat exactly.
class ActionManager
{
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target; an action added while the manager is
    // stepping first moves on the next frame.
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
    struct Element
    {
        Node* target = nullptr;
        std::vector<Action*> actions; // null where an action left mid-frame
        bool paused = false;
        bool holes = false;
    };

    Element* find(const Node* target) const;
    void detach(Element* element, size_t index);
    void compact();

    std::vector<Element*> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    bool _updating = false;
    bool _holes = false; // some element has null slots to close
};

} // namespace eng
