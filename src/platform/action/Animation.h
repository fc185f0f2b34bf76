#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace eng {

class SpriteFrame;

// Sprite frames shown one after another, each for the same delay.
class Animation : public Ref
{
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.0f,
                                             unsigned loops = 1);
    ~Animation() override;

    // A null frame (an unknown name) is skipped.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return _frames; }

    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float delay) { _delayPerUnit = delay < 0.0f ? 0.0f : delay; }
    unsigned getLoops() const { return _loops; }
    void setLoops(unsigned loops) { _loops = loops; }
    // Whether the sprite gets its frame from before back when the run ends.
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    // One pass through the frames, in seconds.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }

private:
    Animation() = default;

    std::vector<SpriteFrame*> _frames;
    float _delayPerUnit = 0.0f;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace eng
