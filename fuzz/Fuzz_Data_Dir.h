#pragma once

#include "platform/files/FileUtils.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

// A folder of this process's own, beside where the run starts: name.<pid>,
// emptied on first use and removed when the process ends. The -fork and
// -jobs runs start their workers in one working folder, and a folder they
// shared let one worker's input overwrite the files another was reading. A
// worker that crashed ends without removing its folder; the next one to
// start removes the folders of workers that are gone.
inline std::filesystem::path Fuzz_Own_Dir(const std::string& name)
{
    struct Own
    {
        std::filesystem::path Path;
        Own() = default;
        Own(const Own&) = delete;
        Own& operator=(const Own&) = delete;
        ~Own()
        {
            std::error_code ec;
            if (!Path.empty())
                std::filesystem::remove_all(Path, ec);
        }
    };
    static std::map<std::string, Own> dirs;
    Own& own = dirs[name];
    if (own.Path.empty()) {
        const std::string prefix = name + ".";
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::current_path(), ec)) {
            const std::string file = e.path().filename().string();
            if (file.compare(0, prefix.size(), prefix) != 0)
                continue;
            const std::string pid = file.substr(prefix.size());
            if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos &&
                kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(e.path(), ec);
        }
        own.Path = std::filesystem::absolute(prefix + std::to_string(getpid()));
        std::filesystem::remove_all(own.Path, ec);
        std::filesystem::create_directories(own.Path, ec);
    }
    return own.Path;
}

// The player's writable folder for a target that writes files: a folder of
// this process's own (Fuzz_Own_Dir).
inline void Fuzz_Data_Dir(const char* name)
{
    static bool done = [name] {
        eng::FileUtils::getInstance()->setWritablePath(Fuzz_Own_Dir(name).string());
        return true;
    }();
    (void)done;
}

// Back to an empty folder, so what one input left (a damaged file set aside,
// a file a loader made) never reaches the next.
inline void Fuzz_Empty_Data_Dir()
{
    std::filesystem::path p = eng::FileUtils::getInstance()->getWritablePath();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(p, ec))
        std::filesystem::remove_all(e.path(), ec);
}
