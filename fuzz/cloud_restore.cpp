// What the host hands back from the cloud, on arbitrary bytes: the first byte picks
// the path (0 a blob, 1 key-value pairs as "key\tvalue" lines, 2 Parts.txt), the rest
// is its content.
#include "core/host/JNI_Entries.h"
#include "core/host/PN_Packet.h"
#include "core/_G.h"

#include "Fuzz_Data_Dir.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Pairs(const std::string& text)
{
    Host_Env env;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        size_t tab = line.find('\t');
        eng::HostValue key = eng::HostValue::String(line.substr(0, tab));
        eng::HostValue value = eng::HostValue::String(tab == std::string::npos ? "" : line.substr(tab + 1));
        Java_org_nerolan_lumo_AppActivity_FaceBookLoad(&env, nullptr, &key, &value);
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Fuzz_Data_Dir("fuzz_cloud_restore_data");
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: {
        PN_Packet p;
        p.CopyToBuffer(rest.data(), static_cast<int>(rest.size()));
        G.Info.Load_Cloud(p);
        PN_Packet nested;
        char text[32];
        int v = 0;
        p.ReUse();
        p >> nested >> text >> v;
        break;
    }
    case 1: Pairs(rest); break;
    default: G.Info.Read_Parts_File(rest); break;
    }
    // what came back must stay inside its tables and write back whole
    if (G.Info.Get_Parts_Total() > Game_Info::Part_ID_Max)
        std::abort();
    for (int i = 0; i < G.Info.Get_Parts_Total(); ++i)
        G.Info.Is_Parts_ID(G.Info.Get_Parts_Index(i));
    if (G.Info.Game_File_Bytes().size() != Game_Info::Game_File_Size)
        std::abort();
    return 0;
}
