#pragma once

#include "platform/action/Action.h"

namespace eng {

class Animation;
class SpriteFrame;

// Plays an Animation on a sprite (on any other node it does nothing). The
// first frame shows on the first step; with the animation's restore switch
// on, the sprite's own frame comes back when the run ends or is stopped.
class Animate : public ActionInterval
{
public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return _animation; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;

    Animation* _animation = nullptr;
    SpriteFrame* _originalFrame = nullptr;
    long _shown = -1;
};

} // namespace eng
