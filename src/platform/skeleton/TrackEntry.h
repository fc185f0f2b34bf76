#pragma once

#include <functional>
#include <string>

namespace eng {

namespace skel {
struct Animation;
class AnimationState;
} // namespace skel

// One animation playing, or waiting to play, on a track of a skeleton. It
// belongs to the skeleton's animation state and stays valid until the update
// after the one in which it ended (or it was replaced or cleared).
class TrackEntry
{
public:
    const std::string& getAnimationName() const { return name_; }
    const skel::Animation* getAnimation() const { return animation_; }
    int getTrackIndex() const { return track_; }
    // Seconds since it started (not wrapped when looping).
    float getTrackTime() const { return trackTime_; }
    void setTrackTime(float t) { trackTime_ = t; }
    // Its animation's duration; 0 without an animation.
    float getDuration() const { return duration_; }
    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // For a queued entry, when it starts, in seconds of the entry before it.
    float getDelay() const { return delay_; }
    // Reached its duration, or has no animation.
    bool isComplete() const { return !animation_ || trackTime_ >= duration_; }
    // The entry queued to follow it, if any.
    TrackEntry* getNext() const { return next_; }

private:
    friend class skel::AnimationState;
    TrackEntry() = default;

    const skel::Animation* animation_ = nullptr;
    std::string name_;
    int track_ = 0;
    float trackTime_ = 0.f;
    float duration_ = 0.f;
    float delay_ = 0.f;
    float delayLeft_ = 0.f;
    bool loop_ = false;
    bool completed_ = false;
    TrackEntry* next_ = nullptr;
};

using TrackEntryListener = std::function<void(TrackEntry*)>;

} // namespace eng
