/*
 * Moves a set of tracks through time, each with a current entry and a linked queue behind it.
 * update advances the clocks, hands over to queued entries and retires finished ones; apply then
 * poses a skeleton in track order, so a higher track wins where both key the same value. Track
 * changes put events in events_, and drain calls the listeners afterwards. Entries are owned here
 * by raw pointer, and ended ones wait in ended_ until a later update frees them.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace skel {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState()
{
    // No events now: whoever listened may be going away too.
    for (TrackEntry* t : tracks_)
        disposeQueue(t);
    for (TrackEntry* e : ended_)
        delete e;
}

TrackEntry* AnimationState::newEntry(int track, const Animation* animation, bool loop)
{
    auto* e = new TrackEntry();
    e->animation_ = animation;
    e->name_ = animation->name;
    e->track_ = track;
    e->duration_ = animation->duration;
    e->loop_ = loop;
    return e;
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop)
{
    if (track < 0 || track >= kMaxTracks)
        return nullptr;
    const Animation* anim = data_ ? data_->findAnimation(name) : nullptr;
    if (!anim) {
        clearTrack(track);
        return nullptr;
    }
    TrackEntry* e = newEntry(track, anim, loop);
    setCurrent(track, e);
    // A listener run from here may replace e at once; e then sits in ended_, so the pointer
    // returned below is still valid.
    drain();
    return e;
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    if (track < 0 || track >= kMaxTracks)
        return nullptr;
    const Animation* anim = data_ ? data_->findAnimation(name) : nullptr;
    if (!anim)
        return nullptr;
    if (!std::isfinite(delay))
        delay = 0.f;
    TrackEntry* e = newEntry(track, anim, loop);
    TrackEntry* last = getCurrent(track);
    if (!last) {
        // With no entry to count from, the wait is kept in delayLeft_, which update runs down
        // before the entry's own time moves. START is still raised at once.
        e->delayLeft_ = std::max(0.f, delay);
        setCurrent(track, e);
        drain();
        return e;
    }
    while (last->next_)
        last = last->next_;
    // After an entry of 2 seconds, a delay of -0.5 becomes 1.5, so the new one starts half a
    // second early; -3 is raised to 0.
    if (delay <= 0.f)
        delay = std::max(0.f, last->duration_ + delay);
    e->delay_ = delay;
    last->next_ = e;
    return e;
}

void AnimationState::clearTrack(int track)
{
    if (track < 0 || size_t(track) >= tracks_.size() || !tracks_[size_t(track)])
        return;
    endCurrent(track);
    drain();
}

void AnimationState::clearTracks()
{
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i])
            endCurrent(int(i));
    drain();
}

TrackEntry* AnimationState::getCurrent(int track) const
{
    if (track < 0 || size_t(track) >= tracks_.size())
        return nullptr;
    return tracks_[size_t(track)];
}

void AnimationState::update(float dt)
{
    // Entries that ended since the last update go now: until here a pointer
    // handed out by a call stays good, even if a listener ended its entry.
    if (!draining_) {
        for (TrackEntry* e : ended_)
            delete e;
        ended_.clear();
    }
    if (!std::isfinite(dt) || dt < 0.f)
        dt = 0.f;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* cur = tracks_[i];
        if (!cur)
            continue;
        float d = dt;
        if (cur->delayLeft_ > 0.f) {
            cur->delayLeft_ -= d;
            if (cur->delayLeft_ > 0.f)
                continue;
            // With 0.1 left and a step of 0.25, delayLeft_ is now -0.15, and that 0.15 is played
            // in this same step.
            d = -cur->delayLeft_;
            cur->delayLeft_ = 0.f;
        }
        float last = cur->trackTime_;
        cur->trackTime_ += d;
        bool finishedNow = false;
        float dur = cur->duration_;
        if (cur->loop_) {
            // Compares whole loops before and after the step: with a duration of 2, going from 1.9
            // to 2.1 moves from loop 0 to 1. A step across several loops raises one COMPLETE.
            if (dur <= 0.f || std::floor(cur->trackTime_ / dur) > std::floor(last / dur))
                events_.push_back({EventType::COMPLETE, cur});
        } else if (!cur->completed_ && cur->trackTime_ >= dur) {
            cur->completed_ = true;
            finishedNow = true;
            events_.push_back({EventType::COMPLETE, cur});
        }
        if (TrackEntry* next = cur->next_) {
            if (cur->trackTime_ >= next->delay_) {
                // Unlink next before setCurrent, because endCurrent frees whatever still hangs on
                // cur->next_.
                cur->next_ = nullptr;
                // The overshoot goes to the new entry: due at 1.5 and reached at 1.6, it starts
                // 0.1 in.
                float carry = cur->trackTime_ - next->delay_;
                setCurrent(int(i), next);
                next->trackTime_ = carry;
            }
        } else if (!cur->loop_ && cur->completed_ && !finishedNow) {
            endCurrent(int(i));
        }
    }
    drain();
}

void AnimationState::apply(Skeleton& skeleton) const
{
    bool any = false;
    for (TrackEntry* t : tracks_)
        if (t && t->delayLeft_ <= 0.f)
            any = true;
    if (!any)
        return;
    // Slots are not reset here, so an attachment set by a key stays until something else changes
    // it.
    skeleton.setBonesToSetupPose();
    for (TrackEntry* t : tracks_) {
        if (!t || t->delayLeft_ > 0.f || !t->animation_)
            continue;
        // A one-shot past its end holds its last moment, for instance while a queued entry waits
        // out a longer delay.
        float time = t->loop_ ? t->trackTime_ : std::min(t->trackTime_, t->duration_);
        applyAnimation(*t->animation_, skeleton, time, t->loop_);
    }
}

void AnimationState::setCurrent(int track, TrackEntry* entry)
{
    if (size_t(track) >= tracks_.size())
        tracks_.resize(size_t(track) + 1, nullptr);
    if (tracks_[size_t(track)])
        endCurrent(track);
    tracks_[size_t(track)] = entry;
    events_.push_back({EventType::START, entry});
}

void AnimationState::endCurrent(int track)
{
    TrackEntry* cur = tracks_[size_t(track)];
    tracks_[size_t(track)] = nullptr;
    // queued entries never started, so they end without events
    disposeQueue(cur->next_);
    cur->next_ = nullptr;
    events_.push_back({EventType::END, cur});
    // Kept, not deleted, since the END event just added still points at it.
    ended_.push_back(cur);
}

void AnimationState::disposeQueue(TrackEntry* first)
{
    while (first) {
        TrackEntry* next = first->next_;
        delete first;
        first = next;
    }
}

void AnimationState::drain()
{
    if (draining_)
        return;
    draining_ = true;
    // Listeners may set animations, which adds events: go by index.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Copied, as a listener that adds events can move the vector's storage. The function below
        // is a copy too, so a listener may replace itself.
        Event ev = events_[i];
        TrackEntryListener fn = ev.type == EventType::START ? start_ : ev.type == EventType::END ? end_ : complete_;
        if (fn)
            fn(ev.entry);
    }
    events_.clear();
    draining_ = false;
}

} // namespace skel
} // namespace eng
