// Stage-map reader: the input is up to six file texts separated by NUL bytes,
// in the order main, directions, area list, monsters, tiles, objects.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Fuzz_Map_Input.h"
#include "core/data/Content_Tables.h"
#include "core/data/Map_File.h"
#include "core/data/Map_State.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> part = Fuzz_Map_Parts(data, size);
    static Content_Tables tables = [] {
        Content_Tables t;
        t.Read_Monster(FUZZ_MONSTER_TXT, sizeof(FUZZ_MONSTER_TXT) - 1);
        t.Read_Tile(FUZZ_TILE_TXT, sizeof(FUZZ_TILE_TXT) - 1);
        t.Read_Object(FUZZ_OBJECT_TXT, sizeof(FUZZ_OBJECT_TXT) - 1);
        return t;
    }();
    Map_State state;
    DATA_AREA holder;
    auto read = [&part](const std::string& name, std::string& text) {
        for (int i = 0; i < Map_File::KIND_COUNT; ++i)
            if (name == Map_File::File_Name(1, static_cast<Map_File::Kind>(i))) {
                text = part[static_cast<size_t>(i)];
                return !text.empty() || i == 0;
            }
        return false;
    };
    if (state.Map_Load(0, holder, tables, read)) {
        // whatever was kept must stay inside the area and the lists
        for (int i = 0; i < holder.Count; ++i) {
            const DATA_AREA_INFO& a = holder.Info[i];
            if (a.Mask_Total > MAP_MASK_MAX || a.Monster_Total > MAP_MONSTER_MAX || a.Object_Total > MAP_OBJECT_MAX)
                __builtin_trap();
            for (int j = 0; j < a.Connect_Total; ++j)
                if (a.Connect_To[j].Area >= holder.Count || a.Connect_To[j].y > 8 || a.Connect_To[j].x > 8)
                    __builtin_trap();
            for (uint8_t c : a.Main_Grid)
                if (Map_File::Is_Bad_Main_Code(c))
                    __builtin_trap();
        }
        // what was read writes out again and reads back
        Map_Stage st;
        st.Info = state.Get_MAP_INFO();
        st.Area_Total = holder.Count;
        for (int i = 0; i < holder.Count; ++i)
            st.Area_ID[i] = state.Get_Area(i);
        st.Area = std::move(holder.Info);
        std::string main = Map_File::Write(st, Map_File::MAIN);
        Map_Stage back;
        if (!Map_File::Read_Main(main.data(), main.size(), back))
            __builtin_trap();
    }
    state.Map_Load_Simple(0, tables, read);
    return 0;
}
