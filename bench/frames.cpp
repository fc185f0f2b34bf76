// The game's frames as kzq runs them (the real boot on the GL renderer, from
// an empty data directory, then the scene it hands over to): the work of
// each boot frame (from the frame's first step to its last, the draw
// included), then a soak of many frames with the process's peak memory along
// the way. Headless by default, as fast as frames go; --window runs the boot
// in a paced window instead (SDL's offscreen driver will do), as a player
// sees it.
//   bench_frames [--frames N] [--window]     (default 100000 frames)
#include "Bench_Clock.h"
#include "core/boot/AppDelegate.h"
#include "core/_G.h"

#include "platform/app/MainLoop.h"
#include "platform/files/FileUtils.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostEntries.h"
#include "platform/net/HttpClient.h"
#include "platform/render/RenderSetup.h"
#include "platform/scene/Director.h"
#include "platform/text/FontSet.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

using bench::now;
using bench::threadCpu;

double peakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0; // KiB on Linux
}

struct Run
{
    std::vector<double> bootMs;    // each boot frame's wall time
    std::vector<double> bootCpuMs; // and the main thread's CPU time in it
    std::vector<std::pair<unsigned, double>> peaks;
    double soakSeconds = 0.0;
};

Run runFrames(unsigned frames, bool window)
{
    char dir[] = "/tmp/kzq_bench_frames_XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setContentRoot(KZQ_CONTENT_DIR);
    files->setWritablePath(dir);
    Run run;
    // a frame's work: from its first step to its last
    double frameStart = 0.0, frameCpu = 0.0;
    bool booting = true;
    double soakStart = 0.0;
    eng::Director* director = eng::Director::getInstance();
    director->addFrameHook(eng::FrameSlot::HOST_ENTRIES, [&](float) {
        frameStart = now();
        frameCpu = threadCpu();
    });
    eng::HostEntries::attachToDirector();
    eng::HttpClient::attachToDirector();
    eng::installRenderer(false);
    eng::DesktopHost::Options hostOptions;
    eng::DesktopHost host(hostOptions);
    host.start();

    director->addFrameHook(eng::FrameSlot::AFTER_FRAME, [&](float) {
        if (!booting)
            return;
        double t = now();
        run.bootMs.push_back((t - frameStart) * 1000.0);
        run.bootCpuMs.push_back((threadCpu() - frameCpu) * 1000.0);
        // the frame that ran the last loading step (and the hand-over) ends the boot
        if (G.Boot_Done == 1) {
            booting = false;
            soakStart = t;
        }
    });
    const unsigned checkpoints[] = {1000, 20000};
    eng::MainLoop loop;
    eng::MainLoop::Options options;
    options.headless = !window;
    options.maxFrames = int(frames);
    loop.setFrameDriver([&](unsigned done) {
        for (unsigned c : checkpoints)
            if (done == c)
                run.peaks.emplace_back(c, peakMiB());
        return true;
    });
    loop.setBeforeClose([&] {
        run.soakSeconds = now() - soakStart;
        run.peaks.emplace_back(frames, peakMiB());
        return 0;
    });
    AppDelegate app;
    if (loop.run(app, options) != 0) {
        std::fprintf(stderr, "bench_frames: the run failed\n");
        std::exit(1);
    }
    std::string rm = std::string("rm -rf ") + dir;
    if (std::system(rm.c_str()) != 0)
        std::fprintf(stderr, "bench_frames: cannot remove %s\n", dir);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned frames = 100000;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = unsigned(std::max(30, std::atoi(argv[++i])));
        else if (std::strcmp(argv[i], "--window") == 0)
            window = true;
    }
    std::string fontError;
    if (!eng::FontSet::getInstance().check(fontError)) {
        std::fprintf(stderr, "bench_frames: %s\n", fontError.c_str());
        return 1;
    }
    Run run = runFrames(frames, window);

    double slowest = 0.0;
    size_t slowestAt = 0;
    for (size_t i = 0; i < run.bootMs.size(); ++i) {
        std::printf("boot frame %2zu %8.2f ms  (cpu %.2f ms)\n", i, run.bootMs[i], run.bootCpuMs[i]);
        if (run.bootMs[i] > slowest) {
            slowest = run.bootMs[i];
            slowestAt = i;
        }
    }
    std::printf("boot: %zu frames, slowest %.2f ms (frame %zu); a frame is %.2f ms\n", run.bootMs.size(), slowest,
                slowestAt, 1000.0 / 60.0);
    for (const auto& p : run.peaks)
        std::printf("peak memory after %6u frames: %7.1f MiB\n", p.first, p.second);
    std::printf("%s: %u frames in %.2f s\n", window ? "window" : "headless soak", frames, run.soakSeconds);
    return 0;
}
