// The map build of all 1000 stages, run as the build runs it (the plan's
// stages written, then every stage checked and its six map files written),
// a few times: its CPU time, each tool on one core, and its wall time,
// against a budget of 10 s.
//   bench_maps [--runs N]     (default 3)
#include "Bench_Clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    int runs = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    char dir[] = "/tmp/kzq_bench_maps_XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("bench_maps");
        return 1;
    }
    const std::string d = dir;
    const std::string cmd = "rm -rf '" + d + "/made' '" + d + "/maps' && mkdir '" + d + "/made' '" + d +
                            "/maps' && '" KZQ_STAGE_PLAN "' write --tables '" KZQ_TABLES "' '" KZQ_STAGES
                            "/Plan.txt' '" KZQ_STAGES "/Tuned.txt' '" +
                            d +
                            "/made/' " KZQ_HAND_WRITTEN " && '" KZQ_CONTENT_TOOL "' maps --tables '" KZQ_TABLES "' '" +
                            d + "/maps/' " KZQ_HAND_WRITTEN " '" + d + "/made'";
    std::vector<double> cpu, wall;
    for (int r = 0; r < runs; ++r) {
        double c0 = bench::childrenCpu(), w0 = bench::now();
        int rc = std::system(cmd.c_str());
        if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) {
            std::fprintf(stderr, "bench_maps: the map build failed\n");
            return 1;
        }
        cpu.push_back(bench::childrenCpu() - c0);
        wall.push_back(bench::now() - w0);
    }
    if (std::system(("rm -rf '" + d + "'").c_str()) != 0)
        std::fprintf(stderr, "bench_maps: cannot remove %s\n", dir);
    const double c = bench::median(cpu);
    std::printf("maps, all 1000 stages: CPU %.3f s (median of %d), wall %.3f s; budget 10 s on one core: %s\n", c, runs,
                bench::median(wall), c < 10.0 ? "within" : "OVER");
    return c < 10.0 ? 0 : 1;
}
