/*
 * Actions that change a node over time, and the containers that combine them. A leaf action reads
 * the node's state in startWithTarget and computes each frame from that state and t, rather than
 * adding small steps. Sequence, Spawn and Repeat turn their own t back into time or rounds and
 * drive their children through startWithTarget, update and stop; RepeatForever steps its child
 * instead. Containers retain their children, and after calls that may run a call-back they compare
 * the run counter, since the call-back may have stopped or restarted them.
 */
#include "platform/action/ActionInterval.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

template <class T>
T* made(T* action, float duration)
{
    // A negative duration becomes 0, which finishes on the first step.
    action->setDuration(std::max(duration, 0.0f));
    // The caller owns nothing: whoever wants to keep the action has to retain it, as the
    // containers below do.
    action->autorelease();
    return action;
}

float lerp(float a, float b, float t)
{
    // Returns b itself at the end, because a + (b - a) can differ from b after float rounding.
    return t >= 1.0f ? b : a + (b - a) * t;
}

Vec2 lerp(const Vec2& a, const Vec2& b, float t)
{
    return Vec2(lerp(a.x, b.x, t), lerp(a.y, b.y, t));
}

uint8_t lerpByte(uint8_t a, uint8_t b, float t)
{
    if (t >= 1.0f)
        return b;
    float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    // Clamped before the cast, as converting an out-of-range float to a byte is undefined. The
    // fraction is cut off: halfway from 0 to 255 is 127.
    return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, v)));
}

uint8_t addByte(uint8_t from, int16_t delta, float t)
{
    float v = static_cast<float>(from) + static_cast<float>(delta) * std::min(t, 1.0f);
    // A delta may lead out of the byte range, so the sum is held at 0 or 255: 10 with a delta of
    // -20 ends at 0. Unlike lerpByte this rounds to the nearest value.
    return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, std::round(v))));
}

float bezierAt(float a, float b, float c, float d, float t)
{
    float u = 1.0f - t;
    // Cubic Bezier in one coordinate; it gives a at t = 0 and d at t = 1. At t = 0.5 the weights
    // are 1/8, 3/8, 3/8 and 1/8, so 0, 10, 20, 30 gives 15.
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

} // namespace

// ---- move -------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* a = new MoveBy();
    a->_delta = delta;
    return made(a, duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Both start out equal, so the first update sees no foreign movement.
    _start = _previous = target->getPosition();
}

void MoveBy::update(float t)
{
    if (!_target)
        return;
    // Relative moves stack: whatever else moved the node since the last
    // frame shifts our start with it.
    Vec2 now = _target->getPosition();
    // With a delta of 100, t = 0.5 puts the node at 50. If something else moves it to 60, the
    // start becomes 10, and t = 0.6 gives 70 instead of 60.
    _start = _start + (now - _previous);
    Vec2 next = _start + _delta * t;
    _target->setPosition(next);
    _previous = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* a = new MoveTo();
    a->_end = position;
    return made(a, duration);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read when the run starts, not at creation, so inside a sequence the move begins where the
    // previous action left the node. Later moves by others are overwritten, as the path is
    // absolute.
    _start = target->getPosition();
}

void MoveTo::update(float t)
{
    if (_target)
        _target->setPosition(lerp(_start, _end, t));
}

// ---- scale ------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* a = new ScaleTo();
    a->_endX = scaleX;
    a->_endY = scaleY;
    return made(a, duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!_target)
        return;
    _target->setScaleX(lerp(_startX, _endX, t));
    _target->setScaleY(lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* a = new ScaleBy();
    a->_byX = scaleX;
    a->_byY = scaleY;
    return made(a, duration);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // The factors become absolute ends once the base class has read the current scale;
    // ScaleTo::update does the rest. A node at 2 scaled by 1.5 ends at 3, and a second run starts
    // from 3.
    _endX = _startX * _byX;
    _endY = _startY * _byY;
}

// ---- rotate -----------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float angle)
{
    auto* a = new RotateTo();
    a->_dst = angle;
    return made(a, duration);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // fmod drops full turns but keeps the sign, so the start lies between -360 and 360.
    _start = std::fmod(target->getRotation(), 360.0f);
    _diff = _dst - _start;
    // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes +20. The
    // node then ends at 370, the same direction as 10.
    if (_diff > 180.0f)
        _diff -= 360.0f;
    if (_diff < -180.0f)
        _diff += 360.0f;
}

void RotateTo::update(float t)
{
    if (_target)
        _target->setRotation(_start + _diff * std::min(t, 1.0f));
}

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    auto* a = new RotateBy();
    a->_delta = deltaAngle;
    return made(a, duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No reduction to one turn here, so a delta of 720 really spins twice.
    _start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (_target)
        _target->setRotation(_start + _delta * std::min(t, 1.0f));
}

// ---- fade and tint ----------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    auto* a = new FadeTo();
    a->_to = opacity;
    return made(a, duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (_target)
        _target->setOpacity(lerpByte(_from, _to, t));
}

FadeIn* FadeIn::create(float duration)
{
    auto* a = new FadeIn();
    // Only the end is set; the node is not made transparent first.
    a->_to = 255;
    return made(a, duration);
}

FadeOut* FadeOut::create(float duration)
{
    auto* a = new FadeOut();
    a->_to = 0;
    return made(a, duration);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color)
{
    auto* a = new TintTo();
    a->_to = color;
    return made(a, duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t)
{
    if (!_target)
        return;
    _target->setColor(Color3B(lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t), lerpByte(_from.b, _to.b, t)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
{
    auto* a = new TintBy();
    a->_dr = deltaRed;
    a->_dg = deltaGreen;
    a->_db = deltaBlue;
    return made(a, duration);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t)
{
    if (!_target)
        return;
    // Computed from the starting colour each time, so neither rounding nor clamping in one frame
    // carries over into the next.
    _target->setColor(Color3B(addByte(_from.r, _dr, t), addByte(_from.g, _dg, t), addByte(_from.b, _db, t)));
}

// ---- jump -------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    auto* a = new JumpBy();
    a->_delta = delta;
    a->_height = height;
    // With 0 jumps the arc vanishes and the node moves in a straight line.
    a->_jumps = std::max(jumps, 0);
    return made(a, duration);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!_target)
        return;
    t = std::min(t, 1.0f);
    // The position within the current hop, from 0 up to 1. The parabola 4f(1 - f) peaks at 1 in
    // the middle: 2 jumps of height 40 at t = 0.25 give f = 0.5 and the full 40. At t = 1 f is 0,
    // so the node lands on the delta.
    float frac = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    float y = _height * 4.0f * frac * (1.0f - frac) + _delta.y * t;
    float x = _delta.x * t;
    Vec2 now = _target->getPosition();
    // Takes in movement by others, as in MoveBy::update.
    _start = _start + (now - _previous);
    Vec2 next = _start + Vec2(x, y);
    _target->setPosition(next);
    _previous = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    auto* a = new JumpTo();
    a->_end = position;
    a->_height = height;
    a->_jumps = std::max(jumps, 0);
    return made(a, duration);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // The base class has to run first, since it sets _start. From here on the jump is relative.
    _delta = _end - _start;
}

void JumpTo::update(float t)
{
    if (t >= 1.0f && _target) {
        // Lands on the exact target, dropping rounding errors and any shift picked up from other
        // moves on the way.
        _target->setPosition(_end);
        _previous = _end;
        return;
    }
    JumpBy::update(t);
}

// ---- bezier -----------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const ccBezierConfig& config)
{
    auto* a = new BezierBy();
    a->_config = config;
    return made(a, duration);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void BezierBy::update(float t)
{
    if (!_target)
        return;
    t = std::min(t, 1.0f);
    const ccBezierConfig& c = _config;
    // The curve is an offset from the start, hence the first point 0.
    float x = bezierAt(0.0f, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t);
    float y = bezierAt(0.0f, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t);
    Vec2 now = _target->getPosition();
    _start = _start + (now - _previous);
    Vec2 next = _start + Vec2(x, y);
    _target->setPosition(next);
    _previous = next;
}

BezierTo* BezierTo::create(float duration, const ccBezierConfig& config)
{
    auto* a = new BezierTo();
    a->_absolute = config;
    return made(a, duration);
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    // The absolute points stay untouched in _absolute, so each run can derive its offsets from
    // wherever the node stands then.
    _config.controlPoint_1 = _absolute.controlPoint_1 - _start;
    _config.controlPoint_2 = _absolute.controlPoint_2 - _start;
    _config.endPosition = _absolute.endPosition - _start;
}

void BezierTo::update(float t)
{
    if (t >= 1.0f && _target) {
        _target->setPosition(_absolute.endPosition);
        _previous = _absolute.endPosition;
        return;
    }
    BezierBy::update(t);
}

// ---- delay ------------------------------------------------------------------

DelayTime* DelayTime::create(float duration)
{
    return made(new DelayTime(), duration);
}

// Nothing to do: only the duration counts, and the timing code of the base class or the container
// waits it out.
void DelayTime::update(float) {}

// ---- sequence ---------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* s = new Sequence();
    float total = 0.0f;
    for (FiniteTimeAction* a : actions) {
        // The first null ends the list, and whatever follows it is ignored.
        if (!a)
            break;
        a->retain();
        s->_actions.push_back(a);
        // Each child's start time is the sum of the durations before it: 0.2, 5, 0.2 and 0 s start
        // at 0, 0.2, 5.2 and 5.4.
        s->_starts.push_back(total);
        total += a->getDuration();
    }
    return made(s, total);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    // A null second action gives a sequence of one; a null first action gives an empty one.
    return create(std::vector<FiniteTimeAction*>{one, two});
}

Sequence::~Sequence()
{
    for (FiniteTimeAction* a : _actions)
        a->release();
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No child is started yet. Each is started in update() when its turn comes, so that it reads
    // the state its predecessor left behind.
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop()
{
    // At most the current child is running: earlier ones were stopped as they ended, later ones
    // never started.
    if (_current < _actions.size() && _currentStarted)
        _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const unsigned run = runCount();
    const float now = t * _duration;
    // One long frame may finish several children. With durations 0.2 and 5 and now = 0.25, the
    // first gets its final update and the second starts at 0.05 / 5 = 0.01.
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* a = _actions[_current];
        if (!_currentStarted) {
            _currentStarted = true;
            a->startWithTarget(_target);
        }
        float d = a->getDuration();
        float into = now - _starts[_current];
        // At t = 1 every remaining child is finished, even if float sums fall slightly short. A
        // child may end within the tolerance before its time, which makes the next one's time
        // slightly negative; hence the lower bound of 0.
        if (t < 1.0f && into + kTimeEpsilon < d) {
            a->update(std::min(1.0f, std::max(into / d, 0.0f)));
            return;
        }
        a->update(1.0f);
        // After a stop or restart from the child's call-back, _current belongs to another run, and
        // the lines below would spoil it.
        if (!stillRunning(run))
            return;
        a->stop();
        _currentStarted = false;
        ++_current;
    }
}

// ---- spawn ------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* s = new Spawn();
    float longest = 0.0f;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            break;
        a->retain();
        s->_actions.push_back(a);
        // The children run side by side, so the longest one sets the length.
        longest = std::max(longest, a->getDuration());
    }
    s->_finished.assign(s->_actions.size(), false);
    return made(s, longest);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    return create(std::vector<FiniteTimeAction*>{one, two});
}

Spawn::~Spawn()
{
    for (FiniteTimeAction* a : _actions)
        a->release();
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const unsigned run = runCount();
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* a : _actions) {
        // All children start together, before any update, so they read the same node state unless
        // a start itself changes it.
        a->startWithTarget(target);
        if (!stillRunning(run))
            return;
    }
}

void Spawn::stop()
{
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i])
            _actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    const unsigned run = runCount();
    const float now = t * _duration;
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i])
            continue;
        FiniteTimeAction* a = _actions[i];
        float d = a->getDuration();
        // Each child keeps its own length: with 1 s and 2 s at now = 1, the first finishes and the
        // second gets 0.5.
        if (t < 1.0f && now + kTimeEpsilon < d) {
            a->update(std::min(1.0f, std::max(now / d, 0.0f)));
        } else {
            // Marked before the call, because a restart from inside it clears the flags and must
            // not have one set again afterwards.
            _finished[i] = true;
            a->update(1.0f);
            if (!stillRunning(run))
                return;
            a->stop();
        }
        if (!stillRunning(run))
            return;
    }
}

// ---- repeat -----------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    auto* r = new Repeat();
    if (action)
        action->retain();
    r->_inner = action;
    // Without an action there are no rounds and the duration is 0, so the repeat ends on its first
    // step.
    r->_times = action ? times : 0;
    return made(r, action ? action->getDuration() * static_cast<float>(times) : 0.0f);
}

Repeat::~Repeat()
{
    if (_inner)
        _inner->release();
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_inner && _times > 0)
        _inner->startWithTarget(target);
}

void Repeat::stop()
{
    // After the last round the inner action is already stopped, and with 0 times it was never
    // started.
    if (_inner && _completed < _times)
        _inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    if (!_inner)
        return;
    const unsigned run = runCount();
    const float cycles = t >= 1.0f ? static_cast<float>(_times) : t * static_cast<float>(_times);
    // The same tolerance as a frame's end, in rounds of the inner action.
    const float d = _inner->getDuration();
    // Converts the tolerance from seconds to rounds: at 0.5 s per round it is 0.0002. A
    // zero-length action has no such ratio and gets a whole round.
    const float slack = d > 0.0f ? kTimeEpsilon / d : 1.0f;
    // Catches up on all rounds the frame has passed: from 0 completed and cycles = 2.3, two rounds
    // finish and the third is updated to 0.3.
    while (_completed < _times && cycles + slack >= static_cast<float>(_completed + 1)) {
        _inner->update(1.0f);
        if (!stillRunning(run))
            return;
        _inner->stop();
        ++_completed;
        // The last round is not followed by a new start, so stop() has nothing left to end.
        if (_completed < _times) {
            _inner->startWithTarget(_target);
            if (!stillRunning(run))
                return;
        }
    }
    // The tolerance may close a round a little early, which would make this progress negative
    // without the clamp.
    if (_completed < _times)
        _inner->update(std::min(1.0f, std::max(0.0f, cycles - static_cast<float>(_completed))));
}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action)
        return nullptr;
    auto* r = new RepeatForever();
    action->retain();
    r->_inner = action;
    // The duration is that of a single round; isDone() ignores it.
    return made(r, action->getDuration());
}

RepeatForever::~RepeatForever()
{
    if (_inner)
        _inner->release();
}

bool RepeatForever::isDone() const
{
    return false;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    const unsigned run = runCount();
    // Steps the child rather than updating it, so the child's own elapsed time decides when a
    // round is over.
    _inner->step(dt);
    // A long frame may cover several rounds; each still runs its steps. The
    // bound keeps a zero-length loop from spinning.
    for (int rounds = 0; rounds < 64 && stillRunning(run) && _inner->isDone(); ++rounds) {
        // Has to be read before the restart resets the elapsed time. A 1 s action at 0.9 s with dt
        // = 0.25 leaves 0.15 s for the next round, so the loop does not lose time.
        float over = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(_target);
        // Nothing is carried over when the round ended exactly or within the tolerance; a
        // zero-length action gets one round per step.
        if (!stillRunning(run) || over <= 0.0f || _inner->getDuration() <= 0.0f)
            return;
        _inner->step(over);
    }
}

} // namespace eng
