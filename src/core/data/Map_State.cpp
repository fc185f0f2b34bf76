/*
 * Reads a stage's files through the caller's reader and keeps its header, area numbers and effect
 * flags for later queries. Map_Read parses into a local stage that the checking and loading paths
 * share; Map_Load then copies what it keeps and hands the area records to the holder.
 * Map_Load_Simple takes a shorter way, for goals and object numbers only. The getters answer from
 * the state the last successful load left, so a load has to come first.
 */
#include "core/data/Map_State.h"

#include <cstring>

#include "core/data/Content_Tables.h"
#include "core/data/Map_File.h"

Map_State::Map_State()
{
    std::memset(&Map_Info, 0, sizeof(Map_Info));
    std::memset(Area_ID, 0, sizeof(Area_ID));
    for (int32_t& o : Map_Object_List)
        o = -1;
}

// n counts from 0 while file names count from 1, so n = 0 reads Map_001. The caller's stage is
// replaced only once every file present has been read, and fault, which may be null, is written
// only on failure.
bool Map_State::Map_Read(int n, Map_Stage& stage, const Content_Tables& tables, const File_Reader& read,
                         Map_Fault* fault)
{
    const int number = n + 1;
    std::string text;
    Map_Stage st;
    auto refuse = [fault](Map_File::Kind kind) {
        if (fault) {
            *fault = Map_Fault();
            fault->File = kind;
            fault->Unread = true;
        }
        return false;
    };
    // The main file has to come first because it creates the areas the side files fill.
    if (!read(Map_File::File_Name(number, Map_File::MAIN), text) || !Map_File::Read_Main(text.data(), text.size(), st))
        return refuse(Map_File::MAIN);
    // a side file that is missing is optional; one that is there must read
    for (int k = Map_File::DIRECTION; k < Map_File::KIND_COUNT; ++k) {
        const Map_File::Kind kind = static_cast<Map_File::Kind>(k);
        if (!read(Map_File::File_Name(number, kind), text))
            continue;
        bool whole = false;
        switch (kind) {
        case Map_File::DIRECTION: whole = Map_File::Read_Direction(text.data(), text.size(), st); break;
        case Map_File::AREA_LIST: whole = Map_File::Read_Area_List(text.data(), text.size(), st); break;
        case Map_File::MONSTER: whole = Map_File::Read_Monster(text.data(), text.size(), st, &tables); break;
        case Map_File::TILE: whole = Map_File::Read_Tile(text.data(), text.size(), st, &tables); break;
        case Map_File::OBJECT: whole = Map_File::Read_Object(text.data(), text.size(), st, &tables); break;
        default: break;
        }
        if (!whole)
            return refuse(kind);
    }
    stage = std::move(st);
    return true;
}

bool Map_State::Map_Check(int n, const Content_Tables& tables, const File_Reader& read, Map_Fault& fault)
{
    Map_Stage st;
    if (!Map_Read(n, st, tables, read, &fault))
        return false;
    // Assigning the result also clears whatever fault the caller passed in, so on success it is
    // empty.
    fault = Map_Rules_Check(st);
    return !fault;
}

bool Map_State::Map_Load(int n, DATA_AREA& holder, const Content_Tables& tables, const File_Reader& read,
                         Map_Fault* fault)
{
    // Reading into a local stage means a failed read leaves the members and the holder as they
    // were.
    Map_Stage st;
    if (!Map_Read(n, st, tables, read, fault))
        return false;

    // Only the three-star score counts; the lower two follow from it.
    Map_Info = st.Info;
    // A top score of 10000 gives 3333 and 6666, as the casts drop the fraction.
    float third = static_cast<float>(st.Info.Rank_Score_3) / 3.0f;
    Map_Info.Rank_Score_1 = static_cast<int32_t>(third);
    Map_Info.Rank_Score_2 = static_cast<int32_t>(2.0f * third);
    Map_Info.Target_Time = 0;

    // The code below only ever raises these flags, so without this reset those of the previous
    // stage would stay up.
    Effect_Monster_Attack = Effect_Direction = Effect_Crown = Effect_Holygrail = 0;
    Effect_Seed = Effect_Object = Effect_Box = 0;
    if (st.Info.Target_Type_0 == 230 || st.Info.Target_Type_1 == 230 || st.Info.Target_Type_2 == 230)
        Effect_Seed = 1;

    Area_Total = st.Area_Total;
    // Clears the slots past Area_Total, which could otherwise keep numbers from a stage with more
    // areas.
    std::memset(Area_ID, 0, sizeof(Area_ID));
    for (int i = 0; i < Area_Total; ++i) {
        Area_ID[i] = st.Area_ID[i];
        const DATA_AREA_INFO& a = st.Area[i];
        for (uint8_t c : a.Main_Grid) {
            if (c == 30)
                Effect_Holygrail = 1;
            if (c == 100)
                Effect_Crown = 1;
        }
        // A null grid means 204 everywhere and leaves the flag down; a single cell with another
        // value raises it.
        if (a.Direction_Grid)
            for (int k = 0; k < MAP_CELLS; ++k)
                if (a.Direction_Grid[k] != 204)
                    Effect_Direction = 1;
        for (int k = 0; k < a.Monster_Total; ++k) {
            // Id 9 raises the first flag and id 10 the second; a stage with both sorts raises
            // both.
            if (a.Monster_List[k].ID < 10)
                Effect_Monster_Attack = 1;
            else
                Effect_Box = 1;
        }
        if (a.Object_Total > 0)
            Effect_Object = 1;
    }
    // Has to follow the loop above, since the move empties st.Area. The holder's earlier records
    // are freed here.
    holder.Info = std::move(st.Area);
    holder.Count = Area_Total;
    return true;
}

// Returns 1 on success, or 0 with the members unchanged when the main file fails. Area_ID and the
// effect flags are not touched.
int Map_State::Map_Load_Simple(int n, const Content_Tables& tables, const File_Reader& read)
{
    const int number = n + 1;
    std::string text;
    MAP_INFO info;
    int32_t total = 0;
    if (!read(Map_File::File_Name(number, Map_File::MAIN), text) ||
        !Map_File::Read_Goals(text.data(), text.size(), info, total))
        return 0;
    Map_Info = info;
    Area_Total = total;
    // The reader fills only slots holding -1, so the list must be emptied first. If the object
    // file is missing, it stays empty.
    for (int32_t& o : Map_Object_List)
        o = -1;
    if (read(Map_File::File_Name(number, Map_File::OBJECT), text))
        Map_File::Read_Object_Numbers(text.data(), text.size(), Area_Total, Map_Object_List, &tables);
    return 1;
}

bool Map_State::CHK_Target(int type) const
{
    return Map_Info.Target_Type_0 == type || Map_Info.Target_Type_1 == type || Map_Info.Target_Type_2 == type;
}

bool Map_State::Is_Map_Target_Object() const
{
    // The comparison is strict: a type of 100 does not count, 101 does.
    return Map_Info.Target_Type_0 > 100 || Map_Info.Target_Type_1 > 100 || Map_Info.Target_Type_2 > 100;
}

uint8_t Map_State::Get_Map_Target_Type(uint8_t i) const
{
    switch (i) {
    case 0: return Map_Info.Target_Type_0;
    case 1: return Map_Info.Target_Type_1;
    case 2: return Map_Info.Target_Type_2;
    default: return 0;
    }
}

int32_t Map_State::Get_Map_Target_Count(uint8_t i) const
{
    switch (i) {
    case 0: return Map_Info.Target_Count_0;
    case 1: return Map_Info.Target_Count_1;
    case 2: return Map_Info.Target_Count_2;
    default: return 0;
    }
}

int32_t Map_State::Get_Map_Grade_Score(uint8_t i) const
{
    // After Map_Load the first two are the derived third and two thirds, not the scores in the
    // file.
    switch (i) {
    case 0: return Map_Info.Rank_Score_1;
    case 1: return Map_Info.Rank_Score_2;
    case 2: return Map_Info.Rank_Score_3;
    default: return 0;
    }
}

int32_t Map_State::Get_Area(int i) const
{
    if (i < 0 || i >= MAP_AREA_MAX)
        return 0;
    return Area_ID[i];
}

// The reverse of Get_Area: with numbers 0 and 3 loaded, 3 gives position 1. A repeated number
// gives its first position, an absent one -1.
int Map_State::Find_Area(int number) const
{
    for (int i = 0; i < Area_Total && i < MAP_AREA_MAX; ++i)
        if (Area_ID[i] == number)
            return i;
    return -1;
}

void Map_State::Reset_Map_Tool()
{
    // Leaves one area, numbered 0, so Find_Area(0) gives 0. The header and flags keep their
    // values.
    Area_Total = 1;
    Area_ID[0] = 0;
}
