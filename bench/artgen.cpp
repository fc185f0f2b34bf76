// The art generator over the whole manifest, run as the build runs it, a few
// times: its CPU time (it draws on one thread, so this is its time on one
// core) and its wall time, against a budget of 2 s.
//   bench_artgen [--runs N]     (default 5)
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
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    char dir[] = "/tmp/kzq_bench_artgen_XXXXXX";
    if (!mkdtemp(dir)) {
        std::perror("bench_artgen");
        return 1;
    }
    const std::string cmd =
        std::string("'") + KZQ_ARTGEN + "' '" + KZQ_ART_MANIFEST + "' '" + dir + "' '" + KZQ_ART_FONT + "' >/dev/null";
    std::vector<double> cpu, wall;
    for (int r = 0; r < runs; ++r) {
        double c0 = bench::childrenCpu(), w0 = bench::now();
        int rc = std::system(cmd.c_str());
        if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) {
            std::fprintf(stderr, "bench_artgen: the generator failed\n");
            return 1;
        }
        cpu.push_back(bench::childrenCpu() - c0);
        wall.push_back(bench::now() - w0);
    }
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
    const double c = bench::median(cpu);
    std::printf("artgen, whole manifest: CPU %.3f s (median of %d), wall %.3f s; budget 2 s on one core: %s\n", c, runs,
                bench::median(wall), c < 2.0 ? "within" : "OVER");
    return c < 2.0 ? 0 : 1;
}
