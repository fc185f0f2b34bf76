// Game_Info: the stage-map loaders.
#include "core/Game_Info.h"

#include "core/data/Content_File.h"

bool Game_Info::Map_Load(int n, DATA_AREA& holder)
{
    return Map.Map_Load(n, holder, Tables, Content_File_Read);
}

int Game_Info::Map_Load_Simple(int n)
{
    return Map.Map_Load_Simple(n, Tables, Content_File_Read);
}
