#pragma once

#include "platform/host/HostValue.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// The game's entry points as the host calls them, by exported name
// ("Java_org_nerolan_lumo_AppActivity_InAppBillingResult"). A host may post
// from any thread; the posts run on the main thread at the start of the next
// frame, in the host slot, in the order posted.
class HostEntries
{
public:
    using Entry = std::function<HostValue(const HostArgs& args)>;

    static HostEntries& instance();

    // Main thread, at start-up.
    void define(const std::string& name, Entry entry);
    void undefine(const std::string& name);
    bool isDefined(const std::string& name) const;

    // Any thread. A post to a name nobody defined is dropped when it runs.
    void post(const std::string& name, const HostArgs& args = HostArgs());
    void post(std::function<void()> task);
    // Main thread: calls an entry at once (an answer the host waits for).
    HostValue callNow(const std::string& name, const HostArgs& args = HostArgs());

    // Once per frame, in the host slot: the host's own frame work first, then
    // everything posted before this call. Posts made meanwhile wait a frame.
    void runFrame();
    void setHostFrame(std::function<void()> frame) { hostFrame_ = std::move(frame); }
    size_t pendingCount() const;
    // Drops the queue and the host frame (tests, shutdown); definitions stay.
    void clearQueue();

    // Registers runFrame() in the director's host slot (again after Director::reset).
    static int attachToDirector();

private:
    HostEntries() = default;

    std::map<std::string, Entry> entries_;
    std::function<void()> hostFrame_;
    mutable std::mutex mutex_; // guards queue_ only
    std::vector<std::function<void()>> queue_;
};

} // namespace eng
