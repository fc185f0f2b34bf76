// Game_Info: the stage-map loaders.
#include "core/Game_Info.h"

#include "core/_G.h"
#include "core/data/Content_File.h"
#include "core/data/Map_File.h"

#include <cstdio>

bool Game_Info::Map_Load(int n, DATA_AREA& holder)
{
    return Map.Map_Load(n, holder, Tables, Content_Map_Read);
}

int Game_Info::Map_Load_Simple(int n)
{
    // the name of the header asked for stays in the scratch buffer, for whoever says it is missing
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%s", Map_File::File_Name(n + 1, Map_File::MAIN).c_str());
    return Map.Map_Load_Simple(n, Tables, Content_File_Read);
}
