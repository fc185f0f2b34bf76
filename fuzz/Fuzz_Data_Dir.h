#pragma once

#include "platform/files/FileUtils.h"

#include <filesystem>
#include <string>
#include <system_error>

// The player's writable folder for a target that writes files: a folder of its
// own beside where the run starts, emptied once per run.
inline void Fuzz_Data_Dir(const char* name)
{
    static bool done = [name] {
        std::filesystem::path p = std::filesystem::absolute(name);
        std::error_code ec;
        std::filesystem::remove_all(p, ec);
        std::filesystem::create_directories(p, ec);
        eng::FileUtils::getInstance()->setWritablePath(p.string());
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
