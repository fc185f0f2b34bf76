/*
 * Bends the progress of a wrapped interval action through a curve. The wrapper keeps the time
 * itself: ActionInterval::step computes a linear t, update() sends it through the subclass's
 * ease() and passes the result to the inner action's update(). The inner action is started and
 * stopped along with the wrapper but never stepped, so its own elapsed time plays no part. The
 * create functions share two templates that tie the inner action to the new wrapper.
 */
#include "platform/action/ActionEase.h"

#include <cmath>

namespace eng {

namespace {

const float kPi = 3.14159265358979f;
const float kBackOvershoot = 1.70158f;

template <class T>
T* wrap(T* ease, ActionInterval* action)
{
    // The wrapper is not in the autorelease pool yet, so without an inner action it is deleted
    // directly and the caller gets null.
    if (!action) {
        delete ease;
        return nullptr;
    }
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

template <class T>
T* wrapRate(T* ease, ActionInterval* action, float rate)
{
    // The rate goes in first because wrap() may delete the ease.
    ease->setRate(rate);
    return wrap(ease, action);
}

} // namespace

// ---- base -------------------------------------------------------------------

ActionEase::~ActionEase()
{
    if (_inner)
        _inner->release();
}

bool ActionEase::initWithAction(ActionInterval* action)
{
    // The duration is copied once; changing the inner action's duration later does not change the
    // length of the ease.
    initWithDuration(action->getDuration());
    // Held until the destructor, since the inner action may itself be only autoreleased.
    action->retain();
    _inner = action;
    return true;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action reads its starting values from the node here, so it has to be started
    // before the first update().
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // The ends are pinned so the wrapped action lands exactly.
    float e = t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : ease(t);
    _inner->update(e);
}

// ---- power ------------------------------------------------------------------

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return wrapRate(new EaseIn(), action, rate);
}

float EaseIn::ease(float t) const
{
    // At rate 2, half the time gives a quarter of the way.
    return std::pow(t, _rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return wrapRate(new EaseOut(), action, rate);
}

float EaseOut::ease(float t) const
{
    // At rate 2, a quarter of the time already gives half the way.
    return std::pow(t, 1.0f / _rate);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return wrapRate(new EaseInOut(), action, rate);
}

float EaseInOut::ease(float t) const
{
    float u = t * 2.0f;
    // Both halves meet at 0.5. At rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (u < 1.0f)
        return 0.5f * std::pow(u, _rate);
    return 1.0f - 0.5f * std::pow(2.0f - u, _rate);
}

// ---- exponential ------------------------------------------------------------

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action)
{
    return wrap(new EaseExponentialIn(), action);
}

float EaseExponentialIn::ease(float t) const
{
    // The formula yields 2^-10, about 0.001, at t = 0; the pinned ends in update() hide that small
    // jump.
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    return wrap(new EaseExponentialOut(), action);
}

float EaseExponentialOut::ease(float t) const
{
    return 1.0f - std::pow(2.0f, -10.0f * t);
}

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action)
{
    return wrap(new EaseExponentialInOut(), action);
}

float EaseExponentialInOut::ease(float t) const
{
    float u = t * 2.0f;
    if (u < 1.0f)
        return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
    // Mirrors the first half: t = 0.25 gives about 0.016 and t = 0.75 about 0.984.
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
}

// ---- sine -------------------------------------------------------------------

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    return wrap(new EaseSineIn(), action);
}

float EaseSineIn::ease(float t) const
{
    return 1.0f - std::cos(t * kPi * 0.5f);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    return wrap(new EaseSineOut(), action);
}

float EaseSineOut::ease(float t) const
{
    return std::sin(t * kPi * 0.5f);
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return wrap(new EaseSineInOut(), action);
}

float EaseSineInOut::ease(float t) const
{
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

// ---- back -------------------------------------------------------------------

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    return wrap(new EaseBackIn(), action);
}

float EaseBackIn::ease(float t) const
{
    const float s = kBackOvershoot;
    // Negative until t reaches s / (s + 1), about 0.63; at t = 0.5 it is about -0.088.
    return t * t * ((s + 1.0f) * t - s);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return wrap(new EaseBackOut(), action);
}

float EaseBackOut::ease(float t) const
{
    const float s = kBackOvershoot;
    float u = t - 1.0f;
    // The in curve turned around: t = 0.5 gives about 1.088, past the end, before it comes back to
    // 1.
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action)
{
    return wrap(new EaseBackInOut(), action);
}

float EaseBackInOut::ease(float t) const
{
    // The larger overshoot makes up for each half being scaled by 0.5; at t = 0.25 the result is
    // about -0.1.
    const float s = kBackOvershoot * 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f)
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

} // namespace eng
