// The remote-configuration reader on arbitrary reply bodies.
#include "core/boot/HelloWorld.h"
#include "core/_G.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HelloWorld* boot = [] {
        HelloWorld* h = new HelloWorld(); // never joins a scene
        return h;
    }();
    boot->readJSON(std::string(reinterpret_cast<const char*>(data), size));
    // every text field stays terminated inside itself
    if (!std::memchr(G.Season_Date, 0, sizeof(G.Season_Date)) || !std::memchr(G.Gift_ID, 0, sizeof(G.Gift_ID)) ||
        !std::memchr(G.Temp_Buf, 0, sizeof(G.Temp_Buf)))
        std::abort();
    for (const char* n : G.Notice_Text)
        if (!std::memchr(n, 0, 512))
            std::abort();
    return 0;
}
