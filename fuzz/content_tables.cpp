// Content-table readers: the first byte picks the table (monsters, tiles,
// objects, hidden areas), the rest is the file text.
#include <cstddef>
#include <cstdint>

#include "core/data/Content_Tables.h"

// Runs one of four table readers on the bytes after the first, then checks through the getters
// that the loaded table agrees with itself. A mismatch traps, which the fuzzer sees as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The selector needs one byte, and size - 1 would wrap round at zero.
    if (size == 0)
        return 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    size_t n = size - 1;
    Content_Tables t;
    switch (data[0] % 4) {
    case 0:
        t.Read_Monster(text, n);
        for (int i = 0; i < t.Get_Monster_Count_Total(); ++i)
            if (!t.Get_MONSTER_INFO(t.Get_MONSTER_Index(i)->ID))
                __builtin_trap();
        break;
    case 1:
        t.Read_Tile(text, n);
        for (int i = 0; i < t.Get_Tile_Total(); ++i)
            if (!t.Get_TILE_INFO(i))
                __builtin_trap();
        break;
    case 2:
        t.Read_Object(text, n);
        for (int i = 0; i < t.Get_Object_Total(); ++i) {
            const Object_Info* o = t.Get_OBJECT_INFO(i);
            // The sign is tested first, because a negative count would turn huge in the cast.
            if (o->Stage_Count > 0 && static_cast<size_t>(o->Stage_Count) != o->Stage_Info.size())
                __builtin_trap();
        }
        break;
    default: t.Read_HA(text, n); break;
    }
    return 0;
}
