#include "app/Flags.h"
#include "platform/base/Version.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Flags flags = parseFlags(std::vector<std::string>(argv + 1, argv + argc));
    if (!flags.error.empty()) {
        std::fprintf(stderr, "kzq: %s\n%s", flags.error.c_str(), flagsHelp());
        return 2;
    }
    if (flags.help) {
        std::fputs(flagsHelp(), stdout);
        return 0;
    }
    if (flags.version) {
        std::printf("kzq %s\n", eng::versionString());
        return 0;
    }
    // not built yet: the main loop and the first scene come with the platform core
    std::fprintf(stderr, "kzq: the main loop is not built yet\n");
    return 2;
}
