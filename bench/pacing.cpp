// Window pacing on the real clock (a plain SDL window; SDL's offscreen driver
// will do): 60 paced frames, several times over, should take one second give
// or take a frame. Then one frame stalls for a while (to the loop, the counter
// jumped forward): the frames after it should come an interval apart, with no
// burst of catch-up frames, and the game should not be handed the stall as
// one step. Prints the figures and "ok" or "FAIL" for each check; exits 1 on
// a failed check.
//   bench_pacing [--runs N] [--jump SECONDS]
#include "Bench_Clock.h"
#include "platform/app/Application.h"
#include "platform/app/MainLoop.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using bench::now;

const double kInterval = 1.0 / 60.0;
const int kAfterJump = 30;

class EmptyApp : public eng::Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        eng::Director::getInstance()->setAnimationInterval(kInterval);
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        return true;
    }
};

bool check(bool ok)
{
    std::printf("  %s\n", ok ? "ok" : "FAIL");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    double jump = 10.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--jump") == 0)
            jump = std::max(0.5, std::atof(argv[i + 1]));
    }
    const unsigned paced = unsigned(runs) * 60; // frames 0 .. paced start the paced runs
    const unsigned stallBefore = paced + 1;     // the driver stalls before this frame
    std::vector<double> starts;
    double stepAfterJump = 0.0;

    EmptyApp app;
    eng::MainLoop loop;
    eng::MainLoop::Options options;
    options.headless = false;
    options.width = 72;
    options.height = 128;
    options.maxFrames = int(stallBefore) + kAfterJump + 2;
    loop.setFrameDriver([&](unsigned done) {
        if (done == stallBefore)
            std::this_thread::sleep_for(std::chrono::duration<double>(jump));
        if (done == stallBefore + 1)
            stepAfterJump = eng::Director::getInstance()->getDeltaTime();
        starts.push_back(now());
        return true;
    });
    if (loop.run(app, options) != 0)
        return 1;

    std::vector<double> seconds;
    for (int r = 0; r < runs; ++r)
        seconds.push_back(starts[size_t(r + 1) * 60] - starts[size_t(r) * 60]);
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    bool ok = true;
    std::printf("60 paced frames, %d runs: min %.4f s, median %.4f s, max %.4f s (1 s give or take %.4f s)\n", runs,
                sorted.front(), sorted[sorted.size() / 2], sorted.back(), kInterval);
    ok &= check(std::fabs(sorted[sorted.size() / 2] - 1.0) <= kInterval &&
                std::fabs(sorted.front() - 1.0) <= kInterval && std::fabs(sorted.back() - 1.0) <= kInterval);

    // the frame after the stall starts at once; look at the ones after it
    double shortest = 1e9;
    for (size_t k = stallBefore + 1; k + 1 < starts.size(); ++k)
        shortest = std::min(shortest, starts[k + 1] - starts[k]);
    double took = starts.back() - starts[stallBefore + 1];
    int gaps = int(starts.size() - 2 - stallBefore);
    std::printf("after a %.1f s stall: step handed to the game %.4f s; the next %d frames took %.4f s "
                "(%.4f s paced), the shortest gap %.2f ms\n",
                jump, stepAfterJump, gaps, took, gaps * kInterval, shortest * 1000.0);
    ok &= check(stepAfterJump <= 2 * kInterval && shortest >= 0.5 * kInterval &&
                std::fabs(took - gaps * kInterval) <= kInterval);
    return ok ? 0 : 1;
}
