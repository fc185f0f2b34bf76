#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

// Per-target frame functions and interval schedules. Everything runs in the
// order it was scheduled, so headless runs repeat exactly. An interval
// schedule fires at most once a frame, with the time since it last fired.
class Scheduler
{
public:
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The target's virtual update(dt) every frame.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    // repeat counts the firings after the first; REPEAT_FOREVER for ever.
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Scales every dt handed out (1 = real speed).
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

private:
    struct Entry
    {
        const void* target = nullptr;
        Node* updateTarget = nullptr; // set for scheduleUpdate entries
        std::function<void(float)> callback;
        std::string key;
        float interval = 0.f;
        float delay = 0.f;
        float elapsed = 0.f;
        unsigned repeat = REPEAT_FOREVER;
        unsigned fired = 0;
        bool useDelay = false;
        bool paused = false;
        bool dead = false;
    };

    Entry* find(const void* target, const std::string& key, bool update);
    void fire(Entry& e, float dt);
    void compact();

    std::vector<Entry*> entries_;
    std::vector<const void*> pausedTargets_;
    float timeScale_ = 1.f;
    int updating_ = 0;
};

} // namespace eng
