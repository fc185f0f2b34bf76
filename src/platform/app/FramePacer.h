#pragma once

#include <functional>

namespace eng {

// Paces the window's frames at the animation interval, measured on the
// high-resolution counter. Frames are due on a fixed grid, one interval
// apart, so the rate never drifts: a wait that oversleeps is made up by the
// next one. A frame that ends more than one interval late (a stall, a
// suspend, a counter that jumped) moves the grid to now instead of running
// catch-up frames. With vsync the swap does the waiting and the pacer only
// watches: swaps that keep coming back in under half an interval mean the
// driver is not waiting after all, and the pacer waits itself from then on.
// Frames that present nothing (nothing on screen changed) wait all the same.
class FramePacer
{
public:
    // Seconds on a counter that only moves forward (it may jump).
    using Counter = std::function<double()>;
    // Sleeps about that many seconds.
    using Sleeper = std::function<void(double seconds)>;

    static double highResolutionSeconds();
    static void sleepSeconds(double seconds);

    explicit FramePacer(double interval, Counter counter = highResolutionSeconds, Sleeper sleeper = sleepSeconds);

    void setInterval(double seconds);
    double getInterval() const { return interval_; }
    void setVsync(bool on);
    bool isVsync() const { return vsync_; }

    // A frame starts: the seconds since the one before started. The first
    // frame, and one after a gap of more than a quarter second (which only a
    // stall or a jump makes), step one interval.
    double beginFrame();
    // The frame is done (and swapped, when presented): waits until the next
    // one is due. A frame that was not presented swapped nothing, so with
    // vsync it waits here, one interval from its start, and does not count
    // as a swap that came back quickly.
    void endFrame(bool presented = true);

    // How often the grid was moved to now.
    unsigned getResyncs() const { return resyncs_; }

private:
    double interval_;
    Counter counter_;
    Sleeper sleeper_;
    bool vsync_ = false;
    bool started_ = false;
    double lastStart_ = 0.0;
    double lastEnd_ = 0.0;
    double due_ = 0.0; // when the next frame should start
    int quickSwaps_ = 0;
    unsigned resyncs_ = 0;
};

} // namespace eng
