/*
 * Declares the easing wrappers, which differ only in their curve. ActionEase owns the timing and
 * forwards the bent progress, so a new curve needs just an ease() and a create function. Objects
 * from create() are autoreleased, and a null action yields null.
 */
#pragma once

#include "platform/action/Action.h"

namespace eng {

// Wraps an interval action and bends its time through a curve.
class ActionEase : public ActionInterval
{
public:
    ~ActionEase() override;

    // Borrowed pointer: the ease keeps its own reference and releases it when destroyed.
    ActionInterval* getInnerAction() const { return _inner; }
    void startWithTarget(Node* target) override;
    void stop() override;
    // Calls ease() only strictly between the ends; 0 and 1 are passed on as they are.
    void update(float t) override;

    // The curve, t in [0, 1].
    virtual float ease(float t) const = 0;

    // Needs a non-null action, and must come before the first start, since the other methods use
    // the inner action unchecked.
    bool initWithAction(ActionInterval* action);

protected:
    ActionInterval* _inner = nullptr;
};

// Power curves with a rate.
class EaseRateAction : public ActionEase
{
public:
    float getRate() const { return _rate; }
    // Read on every ease() call, so a change during a run takes effect at the next update.
    void setRate(float rate) { _rate = rate; }

protected:
    float _rate = 1.0f;
};

// t^rate
class EaseIn : public EaseRateAction
{
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// t^(1/rate)
class EaseOut : public EaseRateAction
{
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// With u = 2t: 0.5 u^rate below 1, else 1 - 0.5 (2 - u)^rate.
class EaseInOut : public EaseRateAction
{
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// Starts very slowly: half the time covers about 3% of the way.
class EaseExponentialIn : public ActionEase
{
public:
    static EaseExponentialIn* create(ActionInterval* action);
    float ease(float t) const override;
};

// The reverse: half the time covers about 97%.
class EaseExponentialOut : public ActionEase
{
public:
    static EaseExponentialOut* create(ActionInterval* action);
    float ease(float t) const override;
};

class EaseExponentialInOut : public ActionEase
{
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// A quarter cosine wave, about 0.29 at half time.
class EaseSineIn : public ActionEase
{
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
};

// A quarter sine wave, about 0.71 at half time.
class EaseSineOut : public ActionEase
{
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase
{
public:
    static EaseSineInOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Pulls back a little before it goes (in), or overshoots and settles (out).
class EaseBackIn : public ActionEase
{
public:
    static EaseBackIn* create(ActionInterval* action);
    float ease(float t) const override;
};

class EaseBackOut : public ActionEase
{
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Leaves [0, 1] on both sides: below 0 early on, above 1 late.
class EaseBackInOut : public ActionEase
{
public:
    static EaseBackInOut* create(ActionInterval* action);
    float ease(float t) const override;
};

} // namespace eng
