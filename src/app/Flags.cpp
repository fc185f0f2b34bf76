#include "app/Flags.h"

#include <cstdlib>

namespace {

bool readInt(const std::string& text, int& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > 100000000)
        return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

Flags parseFlags(const std::vector<std::string>& args)
{
    Flags f;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                f.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h")
            f.help = true;
        else if (a == "--version")
            f.version = true;
        else if (a == "--headless")
            f.headless = true;
        else if (a == "--verbose")
            f.verbose = true;
        else if (a == "--show-missing")
            f.showMissing = true;
        else if (a == "--eea")
            f.eea = true;
        else if (a == "--consented")
            f.consented = true;
        else if (a == "--cancel-ads")
            f.cancelAds = true;
        else if (a == "--data") {
            if (!value(f.dataDir))
                break;
        } else if (a == "--content") {
            if (!value(f.contentDir))
                break;
        } else if (a == "--script") {
            if (!value(f.script))
                break;
        } else if (a == "--service-url") {
            if (!value(f.serviceUrl))
                break;
        } else if (a == "--game-id") {
            if (!value(f.gameId))
                break;
        } else if (a == "--config-key") {
            if (!value(f.configKey))
                break;
        } else if (a == "--ca-file") {
            if (!value(f.caFile))
                break;
        } else if (a == "--screenshot") {
            if (!value(f.screenshot))
                break;
        } else if (a == "--frames") {
            std::string n;
            if (!value(n))
                break;
            if (!readInt(n, f.frames)) {
                f.error = "--frames needs a whole number, got \"" + n + "\"";
                break;
            }
        } else {
            f.error = "unknown flag \"" + a + "\"";
            break;
        }
    }
    return f;
}

const char* flagsHelp()
{
    return "usage: kzq [flags]\n"
           "  --help              this text\n"
           "  --version           print the version and exit\n"
           "  --headless          no window and no sound card; a virtual clock advances 1/60 s a frame\n"
           "  --frames N          run N frames and exit\n"
           "  --script FILE       play an input script (touches, keys, waits, screenshots, assertions)\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --data DIR          writable directory (default $XDG_DATA_HOME/kzq/ or ~/.local/share/kzq/)\n"
           "  --content DIR       content root holding Images/ (default: content/ next to the program)\n"
           "  --service-url URL   game service, https only (default $KZQ_SERVICE_URL; none: no request)\n"
           "  --game-id ID        game id for the service (default $KZQ_GAME_ID)\n"
           "  --config-key KEY    remote configuration key (default $KZQ_CONFIG_KEY)\n"
           "  --ca-file FILE      certificates to trust for the service instead of the system's\n"
           "  --show-missing      draw missing sprite frames as magenta boxes\n"
           "  --verbose           also log loads, requests, host calls, scene changes and saves (stderr)\n"
           "  --eea               the desktop host reports a player in the EEA\n"
           "  --consented         the desktop host reports consent already given\n"
           "  --cancel-ads        rewarded ads of the desktop host end cancelled\n";
}
