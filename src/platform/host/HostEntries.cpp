/*
 * Maps entry names to functions and carries work from any thread to the main thread through a
 * locked queue. post() only appends; runFrame() takes the queue and runs it in order, and a named
 * post finds its entry at that moment. The entry table has no lock, so define, undefine and
 * callNow belong to the main thread.
 */
#include "platform/host/HostEntries.h"

#include "platform/scene/Director.h"

namespace eng {

HostEntries& HostEntries::instance()
{
    static HostEntries entries;
    return entries;
}

void HostEntries::define(const std::string& name, Entry entry)
{
    entries_[name] = std::move(entry);
}

void HostEntries::undefine(const std::string& name)
{
    entries_.erase(name);
}

bool HostEntries::isDefined(const std::string& name) const
{
    return entries_.count(name) != 0;
}

void HostEntries::post(const std::string& name, const HostArgs& args)
{
    // looked up when it runs, on the main thread: the table is never touched here
    post([this, name, args] { callNow(name, args); });
}

void HostEntries::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(task));
}

HostValue HostEntries::callNow(const std::string& name, const HostArgs& args)
{
    auto it = entries_.find(name);
    if (it == entries_.end())
        return HostValue();
    // The copy lets an entry redefine or undefine itself while it runs.
    Entry entry = it->second;
    return entry(args);
}

void HostEntries::runFrame()
{
    if (hostFrame_) {
        std::function<void()> frame = hostFrame_;
        frame();
    }
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping under the lock and running outside it lets a task post again without deadlock.
        // Posts made by the host frame above still join this batch.
        batch.swap(queue_);
    }
    for (auto& task : batch)
        task();
}

size_t HostEntries::pendingCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

int HostEntries::attachToDirector()
{
    return Director::getInstance()->addFrameHook(FrameSlot::HOST_ENTRIES, [](float) { instance().runFrame(); });
}

void HostEntries::clearQueue()
{
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    hostFrame_ = nullptr;
}

} // namespace eng
