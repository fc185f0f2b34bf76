// The desktop host's own JSON files on arbitrary bytes: the first byte picks
// Host_Cloud.json (0) or Host_Social.json (1), the rest is the file.
#include "platform/host/LocalCloud.h"
#include "platform/host/LocalSocial.h"

#include "Fuzz_Data_Dir.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Fuzz_Data_Dir("fuzz_host_files_data");
    Fuzz_Empty_Data_Dir();
    const bool cloud = data[0] % 2 == 0;
    std::string path =
        eng::FileUtils::getInstance()->getWritablePath() + (cloud ? "Host_Cloud.json" : "Host_Social.json");
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    if (cloud) {
        // what was read is written back whole with the next batch
        eng::LocalCloud store(path);
        store.put("Clear", "NONE");
        store.put("Gold", "1");
        store.put("Send", "NONE");
    } else {
        eng::LocalSocial s = eng::LocalSocial::load(path);
        if (!s.messages.empty())
            eng::LocalSocial::removeMessage(path, s.messages[0].id, s.messages[0].type);
    }
    return 0;
}
