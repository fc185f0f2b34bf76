#pragma once
// The one way tests and benchmarks start from a fresh G.
#include <cstring>
#include <new>

#include "core/_G.h"

// G is one object for the whole process. This puts it back as it stood at
// process start: the old one destroyed, its storage zeroed as static storage
// is, and a new one built there, so every member is at its start value
// whatever a test left in it (a negative count, a pointer it cleared). The
// clock reading of the previous time step goes back to none with it.
// Unless told otherwise the player's files count as read, as after the
// boot, so a test may save what it set; Reset_G(false) is the process
// start itself, where a save before its file's read is refused.
inline void Reset_G(bool files_read = true)
{
    G.~_G();
    std::memset(static_cast<void*>(&G), 0, sizeof(G));
    new (&G) _G();
    g_Tic_Time_Old = 0;
    if (files_read)
        for (size_t i = 0; i < Game_Info::Player_File_Count; ++i)
            G.Info.Mark_File_Read(Game_Info::Player_Files[i]);
}
