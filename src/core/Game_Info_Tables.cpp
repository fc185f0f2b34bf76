// Game_Info: the content tables (monsters, tiles, objects, hidden areas,
// chapter rewards, backgrounds).
#include "core/Game_Info.h"

#include <string>

#include "core/data/Content_File.h"

void Game_Info::Init_Game_Info()
{
    Tables.Set_CR_Rewards();
    // a file that cannot be read leaves its table empty; that is said once, as
    // unread, so the table's reader gets no text to speak of
    std::string text;
    bool ok = Content_Table_Read("Monster.txt", text);
    Tables.Read_Monster(ok ? text.data() : nullptr, text.size());
    text.clear();
    ok = Content_Table_Read("Tile.txt", text);
    Tables.Read_Tile(ok ? text.data() : nullptr, text.size());
    text.clear();
    ok = Content_Table_Read("Object.txt", text);
    Tables.Read_Object(ok ? text.data() : nullptr, text.size());
    text.clear();
    if (Content_Table_Read("HA_Item.txt", text))
        Tables.Read_HA(text.data(), text.size());
}

const BG_Info* Game_Info::Get_HA_BG_INFO() const
{
    int a = Get_HA_Index();
    if (a < 0 || a > 4)
        return nullptr;
    return &Tables.BG_HA[a];
}

void Game_Info::Set_HA_Item(int a, int i, uint8_t v)
{
    if (a < 0 || a > 4 || i < 0 || i > 6)
        return;
    HA_Item[a][i] = v;
}

uint8_t Game_Info::Get_HA_Item(int a, int i) const
{
    if (a < 0 || a > 4 || i < 0 || i > 6)
        return 255;
    return HA_Item[a][i];
}

const BG_Info* Game_Info::Get_BG_INFO(int mode)
{
    int s = Get_Stage_Select();
    int index = Tables.BG_Index;
    if (s < 500) {
        index = s < 100 ? 0 : s / 100;
        // outside a stage the previous chapter shows until its story has run
        int c = s / 100;
        if (mode == 1 && s == c * 100 && c >= 1 && c <= 4 && Story[c - 1] == 0)
            index = c - 1;
    }
    if (index < 0 || index > 4)
        index = 0;
    Tables.BG_Index = index;
    return &Tables.BG_Chapter[index];
}

const BG_Info* Game_Info::Get_BG_TM(int i) const
{
    if (i < 0 || i > 4)
        return nullptr;
    return &Tables.BG_Chapter[i];
}
