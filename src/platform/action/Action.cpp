/*
 * Turns frame times into the progress that actions work with. A run opens with startWithTarget,
 * which sets the target and bumps the run counter; step then passes a progress value to update,
 * and stop clears the target. Interval actions derive that value from their elapsed time, instant
 * ones fire once per run, and Speed hands scaled time to the action it holds.
 */
#include "platform/action/Action.h"

#include <algorithm>

namespace eng {

bool Action::isDone() const
{
    return true;
}

void Action::startWithTarget(Node* target)
{
    _originalTarget = target;
    _target = target;
    ++_runCount;
}

void Action::stop()
{
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration)
{
    _duration = std::max(duration, 0.0f);
    _elapsed = 0.0f;
    return true;
}

bool ActionInterval::isDone() const
{
    return _elapsed + kTimeEpsilon >= _duration;
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _elapsed = 0.0f;
}

void ActionInterval::step(float dt)
{
    _elapsed += std::max(dt, 0.0f);
    float t = 1.0f;
    // A zero duration already counts as done here, so it gets t = 1 and is never divided by.
    if (!isDone())
        t = std::min(1.0f, std::max(0.0f, _elapsed / _duration));
    update(t);
}

bool ActionInstant::isDone() const
{
    return _done;
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float)
{
    update(1.0f);
}

void ActionInstant::update(float)
{
    if (_done || !_target)
        return;
    // Set before the call: a restart from inside execute() clears the flag, and that must not be
    // overwritten.
    _done = true;
    execute();
}

Speed* Speed::create(ActionInterval* action, float speed)
{
    if (!action)
        return nullptr;
    auto* s = new Speed();
    s->_inner = action;
    action->retain();
    s->_speed = speed;
    s->autorelease();
    return s;
}

Speed::~Speed()
{
    if (_inner)
        _inner->release();
}

bool Speed::isDone() const
{
    return _inner->isDone();
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop()
{
    _inner->stop();
    Action::stop();
}

void Speed::step(float dt)
{
    // A negative speed holds the inner action still; at 2, a 1 s action ends after 0.5 s.
    _inner->step(dt * std::max(_speed, 0.0f));
}

} // namespace eng
