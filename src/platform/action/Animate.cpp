/*
 * Turns the normalised time of an interval action into a frame index and puts that frame on a
 * sprite. create() fixes the duration from the animation's delay, frame count and loops, so
 * update() can spread 0..1 evenly over the whole run. The start remembers the sprite's frame, if
 * restoring is on, and stop() puts it back.
 */
#include "platform/action/Animate.h"

#include "platform/action/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace eng {

Animate* Animate::create(Animation* animation)
{
    if (!animation)
        return nullptr;
    auto* a = new Animate();
    animation->retain();
    a->_animation = animation;
    a->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    a->autorelease();
    return a;
}

Animate::~Animate()
{
    safeRelease(_originalFrame);
    safeRelease(_animation);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    safeRelease(_originalFrame);
    // No real index is -1, so the first update always sets a frame, even after a restart.
    _shown = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && _animation->getRestoreOriginalFrame()) {
        _originalFrame = sprite->getSpriteFrame();
        if (_originalFrame)
            _originalFrame->retain();
    }
}

void Animate::stop()
{
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _animation->getRestoreOriginalFrame() && _originalFrame)
        sprite->setSpriteFrame(_originalFrame);
    safeRelease(_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    if (!sprite || frames.empty())
        return;
    const long count = static_cast<long>(frames.size());
    // Zero loops count as one here, so a run of zero duration still ends on the last frame.
    const long total = count * static_cast<long>(std::max(1u, _animation->getLoops()));
    long index = total - 1;
    if (t < 1.0f) {
        // Frame i of the whole run shows from i delays on, with the usual
        // tolerance for summed frame times.
        float delay = _animation->getDelayPerUnit();
        // Slack is the time tolerance measured in frames; without it a product just under 3 would
        // floor to 2 and show frame 3 late.
        float slack = delay > 0.0f ? kTimeEpsilon / delay : 0.0f;
        index = std::min(total - 1, static_cast<long>(std::floor(t * static_cast<float>(total) + slack)));
    }
    // With 4 frames and 2 loops, t = 0.5 gives index 4 of 8, which wraps to frame 0.
    index %= count;
    if (index == _shown)
        return;
    _shown = index;
    sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

} // namespace eng
