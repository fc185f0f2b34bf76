#pragma once

#include "platform/base/Ref.h"

namespace eng {

class Node;

// Base of everything a node can run. The action manager steps it once per
// frame with the frame's dt until isDone(); composites drive their children
// through update(t) with t in [0, 1].
class Action : public Ref
{
public:
    static const int INVALID_TAG = -1;

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Ends the run; the target is forgotten so no further step touches it.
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

    // A child's call-back may stop or restart its parent: composites compare
    // the run counter before and after each child to know they must bail out.
    unsigned runCount() const { return _runCount; }
    bool stillRunning(unsigned run) const { return _target != nullptr && _runCount == run; }

    Node* _originalTarget = nullptr;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;

private:
    unsigned _runCount = 0;
};

// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

protected:
    float _duration = 0.0f;
};

// Runs over a time span: the elapsed time grows by each dt from the first
// step on, so a 1 s action stepped at 1/60 s ends on the 60th frame.
class ActionInterval : public FiniteTimeAction
{
public:
    // Frame times summed in float drift by a few ulps; a span counts as over
    // within a tenth of a millisecond of its end, so it ends on its frame.
    static constexpr float kTimeEpsilon = 1e-4f;

    float getElapsed() const { return _elapsed; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    bool initWithDuration(float duration);

    float _elapsed = 0.0f;
};

// Happens at once, on the first step after it was started.
class ActionInstant : public FiniteTimeAction
{
public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;

protected:
    // What the action does; called once per run.
    virtual void execute() = 0;

private:
    bool _done = false;
};

// Plays an interval action faster or slower.
class Speed : public Action
{
public:
    static Speed* create(ActionInterval* action, float speed);
    ~Speed() override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner; }

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    Speed() = default;

    ActionInterval* _inner = nullptr;
    float _speed = 1.0f;
};

} // namespace eng
