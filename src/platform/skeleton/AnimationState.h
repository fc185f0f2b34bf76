#pragma once

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace skel {

class Skeleton;

// Which animation plays on which track, and the start, end and completion
// events of their entries. A one-shot entry completes when its time reaches
// its duration and ends (leaving the track empty, the pose as it was) one
// update later, so code that polls the track sees it complete for a frame.
// A looping entry completes at every loop. Listeners run after the state has
// moved and may set or queue animations themselves.
class AnimationState
{
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track's entries. An unknown name empties the track and
    // returns null.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry: with delay <= 0 it starts that
    // many seconds after the last entry's duration, else delay seconds after
    // the last entry started. On an empty track it starts now (after a
    // positive delay). An unknown name queues nothing and returns null.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();
    TrackEntry* getCurrent(int track) const;

    void update(float dt);
    // Poses the skeleton from every track in order; a state with nothing
    // playing leaves the pose alone.
    void apply(Skeleton& skeleton) const;

    void setStartListener(TrackEntryListener fn) { start_ = std::move(fn); }
    void setEndListener(TrackEntryListener fn) { end_ = std::move(fn); }
    void setCompleteListener(TrackEntryListener fn) { complete_ = std::move(fn); }

private:
    enum class EventType { START, END, COMPLETE };
    struct Event
    {
        EventType type;
        TrackEntry* entry;
    };

    TrackEntry* newEntry(int track, const Animation* animation, bool loop);
    void setCurrent(int track, TrackEntry* entry);
    void endCurrent(int track);
    void disposeQueue(TrackEntry* first);
    void drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry*> tracks_;
    std::vector<Event> events_;
    std::vector<TrackEntry*> ended_;
    bool draining_ = false;
    TrackEntryListener start_, end_, complete_;
};

} // namespace skel
} // namespace eng
