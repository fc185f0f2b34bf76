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
