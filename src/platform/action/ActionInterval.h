#pragma once

#include "platform/action/Action.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

class MoveTo : public ActionInterval
{
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _end;
    Vec2 _start;
};

// Uniform scale sets both axes.
class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endX = 1.0f, _endY = 1.0f;
    float _startX = 1.0f, _startY = 1.0f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo
{
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    float _byX = 1.0f, _byY = 1.0f;
};

// Turns the short way round to the angle (clockwise degrees).
class RotateTo : public ActionInterval
{
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _dst = 0.0f;
    float _start = 0.0f;
    float _diff = 0.0f;
};

class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _delta = 0.0f;
    float _start = 0.0f;
};

class FadeTo : public ActionInterval
{
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t _to = 255;
    uint8_t _from = 255;
};

class FadeIn : public FadeTo
{
public:
    static FadeIn* create(float duration);
};

class FadeOut : public FadeTo
{
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval
{
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _to;
    Color3B _from;
};

// Adds to each channel, clamped to 0..255.
class TintBy : public ActionInterval
{
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int16_t _dr = 0, _dg = 0, _db = 0;
    Color3B _from;
};

// Hops along a straight line; each of the jumps rises by height and lands.
class JumpBy : public ActionInterval
{
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 1;
    Vec2 _start;
    Vec2 _previous;
};

class JumpTo : public JumpBy
{
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _end;
};

// A cubic Bezier: the node's start, two control points, the end point.
struct ccBezierConfig
{
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// Points relative to the node's position at start.
class BezierBy : public ActionInterval
{
public:
    static BezierBy* create(float duration, const ccBezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ccBezierConfig _config;
    Vec2 _start;
    Vec2 _previous;
};

// Points in the parent's space.
class BezierTo : public BezierBy
{
public:
    static BezierTo* create(float duration, const ccBezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ccBezierConfig _absolute;
};

class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float duration);
    void update(float t) override;
};

// Runs its actions one after the other; an instant action between two
// interval ones happens on the frame the first one ends.
class Sequence : public ActionInterval
{
public:
    // Sequence::create(a, b, c, nullptr): the list ends at the first null.
    template <typename... A>
    static Sequence* create(A... actions)
    {
        return create(std::vector<FiniteTimeAction*>{asAction(actions)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static FiniteTimeAction* asAction(FiniteTimeAction* a) { return a; }
    static FiniteTimeAction* asAction(std::nullptr_t) { return nullptr; }

    std::vector<FiniteTimeAction*> _actions;
    std::vector<float> _starts;
    size_t _current = 0;
    bool _currentStarted = false;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval
{
public:
    template <typename... A>
    static Spawn* create(A... actions)
    {
        return create(std::vector<FiniteTimeAction*>{asAction(actions)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static FiniteTimeAction* asAction(FiniteTimeAction* a) { return a; }
    static FiniteTimeAction* asAction(std::nullptr_t) { return nullptr; }

    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned _times = 1;
    unsigned _completed = 0;
};

// Restarts its action each time it ends, carrying over the time past the
// end so a loop keeps its beat; never done.
class RepeatForever : public ActionInterval
{
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    ActionInterval* _inner = nullptr;
};

} // namespace eng
