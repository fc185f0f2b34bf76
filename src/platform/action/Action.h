#pragma once

#include "platform/base/Ref.h"

namespace eng {

class Node;

// Base of everything a node can run; the action manager steps it once per
// frame until isDone().
class Action : public Ref
{
public:
    static const int INVALID_TAG = -1;

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _originalTarget = nullptr;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
};

} // namespace eng
