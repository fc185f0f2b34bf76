/*
 * Keeps one list of heap-allocated entries and walks it in insertion order on update. Scheduling
 * appends an entry or alters the live one with the same target and key, while unscheduling only
 * marks entries dead. Dead entries are deleted by compact, which does nothing during an update
 * pass, so a callback can unschedule without freeing an entry the loop still holds. Paused targets
 * are also remembered in a list of their own.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace eng {

Scheduler::~Scheduler()
{
    for (Entry* e : entries_)
        delete e;
}

// Dead entries are passed over, so a key unscheduled during a pass can be scheduled again at once
// as a new entry. With update set, the key is ignored and the target alone decides.
Scheduler::Entry* Scheduler::find(const void* target, const std::string& key, bool update)
{
    for (Entry* e : entries_)
        if (!e->dead && e->target == target &&
            (update ? e->updateTarget != nullptr : (e->updateTarget == nullptr && e->key == key)))
            return e;
    return nullptr;
}

void Scheduler::scheduleUpdate(Node* target, int, bool paused)
{
    if (!target || find(target, std::string(), true))
        return;
    auto* e = new Entry();
    e->target = target;
    e->updateTarget = target;
    e->paused = paused;
    entries_.push_back(e);
}

void Scheduler::unscheduleUpdate(Node* target)
{
    if (Entry* e = find(target, std::string(), true))
        e->dead = true;
    compact();
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key)
{
    if (!callback)
        return;
    Entry* e = find(target, key, false);
    if (!e) {
        e = new Entry();
        e->target = target;
        e->key = key;
        // A target paused earlier passes its pause on to a new entry, even when the caller gives
        // false.
        e->paused = paused || isTargetPaused(target);
        entries_.push_back(e);
    }
    // Scheduling a key again only changes its timing.
    e->callback = callback;
    e->interval = interval;
    e->repeat = repeat;
    e->delay = delay;
    e->useDelay = delay > 0.f;
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    if (Entry* e = find(target, key, false))
        e->dead = true;
    compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return const_cast<Scheduler*>(this)->find(target, key, false) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    for (Entry* e : entries_)
        if (e->target == target)
            e->dead = true;
    pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target), pausedTargets_.end());
    compact();
}

void Scheduler::unscheduleAll()
{
    for (Entry* e : entries_)
        e->dead = true;
    pausedTargets_.clear();
    compact();
}

void Scheduler::pauseTarget(const void* target)
{
    for (Entry* e : entries_)
        if (e->target == target)
            e->paused = true;
    if (!isTargetPaused(target))
        pausedTargets_.push_back(target);
}

void Scheduler::resumeTarget(const void* target)
{
    for (Entry* e : entries_)
        if (e->target == target)
            e->paused = false;
    pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target), pausedTargets_.end());
}

bool Scheduler::isTargetPaused(const void* target) const
{
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::fire(Entry& e, float dt)
{
    // The call-back may unschedule itself; keep a copy alive for the call.
    std::function<void(float)> cb = e.callback;
    cb(dt);
}

void Scheduler::update(float dt)
{
    dt *= timeScale_;
    // A counter rather than a flag, so a nested update cannot compact the list under the outer
    // loop.
    ++updating_;
    // Entries added during this pass start next frame.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i];
        if (e->dead || e->paused)
            continue;
        if (e->updateTarget) {
            Node* n = e->updateTarget;
            // The node may lose its last other reference inside update; this one keeps it alive
            // until the call returns.
            n->retain();
            n->update(dt);
            n->release();
            continue;
        }
        e->elapsed += dt;
        float due = e->useDelay ? e->delay : e->interval;
        if (e->elapsed < due)
            continue;
        float elapsed = e->elapsed;
        // Time beyond the due point is not carried over: with interval 0.5 and frames of 0.2, the
        // entry fires with 0.6 and counts again from zero.
        e->elapsed = 0.f;
        e->useDelay = false;
        ++e->fired;
        // With repeat 2, this turns true when fired reaches 3. The entry is marked dead before the
        // call, so a callback that schedules the same key gets a fresh entry.
        bool last = e->repeat != REPEAT_FOREVER && e->fired > e->repeat;
        if (last)
            e->dead = true;
        fire(*e, elapsed);
    }
    --updating_;
    compact();
}

void Scheduler::compact()
{
    if (updating_ > 0)
        return;
    // The stable form keeps the surviving entries in the order they were scheduled, which is the
    // order they run in.
    auto dead = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry* e) { return !e->dead; });
    for (auto it = dead; it != entries_.end(); ++it)
        delete *it;
    entries_.erase(dead, entries_.end());
}

} // namespace eng
