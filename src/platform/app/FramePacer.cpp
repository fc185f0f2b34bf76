#include "platform/app/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng {

namespace {

// A step longer than this is a stall or a jump, not a frame.
constexpr double kLongestStep = 0.25;
// Swaps this many times in a row quicker than half an interval: vsync is not waiting.
constexpr int kQuickSwapsBeforeWaiting = 8;

} // namespace

double FramePacer::highResolutionSeconds()
{
    using namespace std::chrono;
    return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}

void FramePacer::sleepSeconds(double seconds)
{
    if (seconds > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FramePacer::FramePacer(double interval, Counter counter, Sleeper sleeper)
    : interval_(interval > 0.0 ? interval : 1.0 / 60.0), counter_(std::move(counter)), sleeper_(std::move(sleeper))
{
}

void FramePacer::setInterval(double seconds)
{
    if (seconds > 0.0)
        interval_ = seconds;
}

void FramePacer::setVsync(bool on)
{
    vsync_ = on;
    quickSwaps_ = 0;
}

double FramePacer::beginFrame()
{
    double now = counter_();
    double step = interval_;
    if (!started_) {
        started_ = true;
        due_ = now;
        lastEnd_ = now;
    } else {
        step = now - lastStart_;
        if (step < 0.0 || step > kLongestStep)
            step = interval_;
    }
    lastStart_ = now;
    return step;
}

void FramePacer::endFrame(bool presented)
{
    double now = counter_();
    if (vsync_ && !presented) {
        double wait = std::min(lastStart_ + interval_ - now, interval_);
        if (wait > 0.0)
            sleeper_(wait);
        lastEnd_ = counter_(); // the next swap is timed from here
        return;
    }
    if (vsync_) {
        quickSwaps_ = now - lastEnd_ < 0.5 * interval_ ? quickSwaps_ + 1 : 0;
        lastEnd_ = now;
        if (quickSwaps_ < kQuickSwapsBeforeWaiting)
            return;
        vsync_ = false;
        due_ = now;
    }
    lastEnd_ = now;
    due_ += interval_;
    double wait = due_ - now;
    if (wait < -interval_) {
        // more than a frame late: the grid starts again here, with no frames to catch up
        due_ = now;
        ++resyncs_;
        return;
    }
    if (wait > interval_) {
        // the counter went back: the next frame is never more than an interval away
        due_ = now + interval_;
        wait = interval_;
        ++resyncs_;
    }
    if (wait > 0.0)
        sleeper_(wait);
}

} // namespace eng
