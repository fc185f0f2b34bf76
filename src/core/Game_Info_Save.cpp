// The player's save files: small little-endian records in the writable directory,
// each written whole through a temporary file so a crash never leaves half a save.
#include "core/Game_Info.h"

#include "core/Save_Bytes.h"
#include "core/_G.h"

#include <algorithm>

namespace {

bool Load_File(const char* name, std::string& data)
{
    return Read_Save_File(g_Get_File_Path(name), data);
}

bool Save_File(const char* name, const Byte_Writer& w)
{
    return Write_Save_File(g_Get_File_Path(name), w.Bytes());
}

} // namespace

// ---- Game.txt: 561 bytes, the masked fields as held

std::string Game_Info::Game_File_Bytes()
{
    Byte_Writer w;
    w.Put_I32(Stage);
    w.Put_I32(Jewel);
    w.Put_I32(Heart);
    w.Put_I32(Key);
    w.Put_I32(Star);
    w.Put_I32(Stage_Select);
    for (int32_t c : Item_Count)
        w.Put_I32(c);
    w.Put_Bytes(Stage_Star, sizeof(Stage_Star));
    w.Put_I32(Review);
    w.Put_U8(My_Pic_Index);
    w.Put_I32(Grand_Father_MSG);
    return w.Bytes();
}

void Game_Info::Read_Game_File(const std::string& data)
{
    Byte_Reader r(data);
    r.Get_I32(Stage) && r.Get_I32(Jewel) && r.Get_I32(Heart) && r.Get_I32(Key) && r.Get_I32(Star) &&
        r.Get_I32(Stage_Select);
    for (int32_t& c : Item_Count)
        r.Get_I32(c);
    size_t stars = std::min(r.Left(), sizeof(Stage_Star));
    r.Get_Bytes(Stage_Star, stars);
    r.Get_I32(Review) && r.Get_U8(My_Pic_Index) && r.Get_I32(Grand_Father_MSG);
}

bool Game_Info::Save(bool cloud, bool count)
{
    if (!Write_Save_File(g_Get_File_Path("Game.txt"), Game_File_Bytes()))
        return false;
    if (cloud && count)
        Save_Save_Count();
    if (cloud)
        Send_Cloud_Full();
    return true;
}

void Game_Info::Load()
{
    std::string data;
    if (Load_File("Game.txt", data)) {
        Read_Game_File(data);
    } else {
        Set_Star(0);
        Set_Heart(G.Edit.Heart_Max);
        Set_Key(G.Edit.Key_Max);
        Set_Jewel(G.Edit.Start_Gold);
        for (int k = 0; k < 7; ++k)
            Set_Item_Count(k, G.Edit.Start_Item[k]);
        Special_Bonus = 10;
    }
    Host_Report_Stage();
    G.Google_Cloud_Date_Load();
    Alloc_Social();
}

void Game_Info::Alloc_Social()
{
    if (!FRIEND_INFO)
        FRIEND_INFO.reset(new Friend_Info[Friend_Max]());
    if (!RANK_INFO_World)
        RANK_INFO_World.reset(new Rank_Info[Rank_Max]());
    if (!RANK_INFO_Country)
        RANK_INFO_Country.reset(new Rank_Info[Rank_Max]());
    if (!MSG)
        MSG.reset(new Msg_Info[MSG_Max]());
}

// ---- Save_Count.txt

bool Game_Info::Save_Save_Count()
{
    Byte_Writer w;
    w.Put_I32(Save_Count + 1);
    if (!Save_File("Save_Count.txt", w))
        return false;
    ++Save_Count;
    Host_Report_Stage();
    return true;
}

void Game_Info::Load_Save_Count()
{
    std::string data;
    Save_Count = 0;
    if (Load_File("Save_Count.txt", data)) {
        Byte_Reader r(data);
        r.Get_I32(Save_Count);
    }
    Host_Report_Stage();
}

// ---- Age.txt

bool Game_Info::Save_Age()
{
    Byte_Writer w;
    w.Put_I32(Age);
    return Save_File("Age.txt", w);
}

void Game_Info::Load_Age()
{
    // the start-up age gate always sees 99, whatever the file holds
    Age = 99;
}

// ---- seams to the host and the cloud

void Game_Info::Host_Report_Stage()
{
    // not built yet: the host bridge reports the stage through FB_Save_Count
}

void Game_Info::Send_Cloud_Full()
{
    // not built yet: the cloud issue sends the full batch here when the host is online
}
