// The player save-file loaders on arbitrary bytes: the first byte picks the file,
// the rest is its content.
#include "core/_G.h"

#include "Fuzz_Data_Dir.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Writes arbitrary bytes as one of the player's save files, runs the loader paired with that name,
// then checks the state left in G. The folder is emptied for each input, so a loader finds at most
// the one file written here. G itself is not reset in between, so the checks cover what earlier
// inputs left there too.
struct Loader
{
    const char* file;
    void (*load)();
};

// The first input byte picks by position, so reordering or inserting entries changes which file an
// existing corpus input exercises.
const Loader Loaders[] = {
    {"Game.txt", [] { G.Info.Load(); }},
    {"Save_Count.txt", [] { G.Info.Load_Save_Count(); }},
    {"Gift.txt", [] { G.Info.Load_Gift(); }},
    {"PO.txt", [] { G.Info.Load_PO(); }},
    {"Special_Bonus.txt", [] { G.Info.Load_Special_Bonus(); }},
    {"DR_TUTORIAL.txt", [] { G.Info.Load_DR_Tutorial(); }},
    {"Level.txt", [] { G.Info.Load_Level(); }},
    {"Free_Gold.txt", [] { G.Info.Load_Free_Gold(); }},
    {"GP_Appear.txt", [] { G.Info.Load_GP_Appear(); }},
    {"RB.txt", [] { G.Info.Load_Random_Booster(); }},
    {"Nick.txt", [] { G.Info.Load_Nick_Name(); }},
    {"Story_Info.txt", [] { G.Info.Load_Story(); }},
    {"New_Info.txt", [] { G.Info.Load_BTN_New(); }},
    {"New_Sub_Info.txt", [] { G.Info.Load_BTN_New(); }},
    {"HA.txt", [] { G.Info.Load_HA(); }},
    {"HA_Item_Appear.txt", [] { G.Info.Load_HA_Item_Appear(); }},
    {"Option.txt", [] { G.Option.Load(); }},
    {"Cloud.txt", [] { G.Google_Cloud_Date_Load(); }},
    {"id.txt", [] { G.Get_UUID(); }},
    {"LogIn.txt", [] { G.Init_Define(); }},
    {"DBT.txt", [] { G.Info.Load_Heart_Time(); }},
    {"KEY.txt", [] { G.Info.Load_Key_Time(); }},
    {"HEART.txt", [] { G.Info.Load_Heart_Free(); }},
    {"Attandance.txt", [] { G.Info.Load_Attendance(); }},
    {"Bonus.txt", [] { G.Info.Get_Daily_Jewel(); }},
    {"Event.txt", [] { G.Info.Get_Event_Alarm(); }},
    {"CHK_Continue.txt", [] { G.Info.Load_CHK_Continue(); }},
    {"Msg.txt", [] { G.Info.Load_MSG_Mgr(); }},
    {"Rank_World.txt", [] { G.Info.Load_Rank(); }},
    {"Rank_Country.txt", [] { G.Info.Load_Rank(); }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // Has to come before the emptying, which deletes everything in whatever folder is the writable
    // path at that moment.
    Fuzz_Data_Dir("fuzz_save_files_data");
    Fuzz_Empty_Data_Dir();
    // With 30 entries, a first byte of 32 gives index 2, Gift.txt.
    const Loader& l = Loaders[data[0] % (sizeof(Loaders) / sizeof(Loaders[0]))];
    std::string path = g_Get_File_Path(l.file);
    // A one-byte input leaves an empty file; if the open fails, the loader still runs, with the
    // file absent.
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    l.load();
    // what was read must stay inside its tables and write back whole
    char text[16];
    G.Info.Process_Heart(text, sizeof(text));
    G.Info.Get_MSG_Mgr_Total(false);
    if (G.Info.MSG_Mgr_Total > Game_Info::MSG_Mgr_Max || G.Info.Get_RANK_INFO_World_Total() > Game_Info::Rank_Max)
        std::abort();
    // These limits are checked whichever file was loaded, not just after Game.txt.
    for (int counter :
         {G.Info.Get_Jewel(), G.Info.Get_Heart(), G.Info.Get_Key(), G.Info.Get_Item_Count(0), G.Info.Get_Item_Count(6)})
        if (counter < 0 || counter > Game_Info::Counter_Max)
            std::abort();
    std::string bytes = G.Info.Game_File_Bytes();
    if (bytes.size() != Game_Info::Game_File_Size)
        std::abort();
    return 0;
}
