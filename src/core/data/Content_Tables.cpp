#include "core/data/Content_Tables.h"

#include <cstdio>
#include <cstring>

#include "core/data/Table_Reader.h"

namespace {

constexpr int BG_COUNT = 5;

void Set_BG(BG_Info* set, const char* pattern)
{
    for (int i = 0; i < BG_COUNT; ++i) {
        std::memset(&set[i], 0, sizeof(BG_Info));
        std::snprintf(set[i].File_Name, sizeof(set[i].File_Name), pattern, i + 1);
        set[i].Width = 679.0f;
        set[i].Height = 1020.0f;
    }
}

float Hundredths(int32_t v)
{
    return static_cast<float>(v) * 0.01f;
}

// Reads the count line and skips the title line. Returns the count as written.
int32_t Read_Count_Header(Table_Reader& in)
{
    in.Next_Line();
    int32_t n = in.Int(1);
    in.Next_Line();
    return n;
}

// Reads a counted table, a row at a time. A table shorter than its count keeps
// only the rows it really has, so no getter hands out a record that was never
// in the file; a count of 0 or less is kept as written.
template <typename Info, typename Read_Row>
void Read_Counted(const char* data, size_t size, std::vector<Info>& rows, int32_t& count, Read_Row read_row)
{
    rows.clear();
    count = 0;
    Table_Reader in(data, size);
    int32_t n = Read_Count_Header(in);
    if (n <= 0) {
        count = n;
        return;
    }
    for (int32_t r = 0; r < n; ++r) {
        if (!in.Next_Line())
            break;
        rows.push_back(read_row(in));
    }
    rows.shrink_to_fit();
    count = static_cast<int32_t>(rows.size());
}

} // namespace

Content_Tables::Content_Tables()
{
    std::memset(HA, 0, sizeof(HA));
    for (HA_Info& a : HA)
        a.Stage_Count = 10;
    std::memset(CR_Reward, 0, sizeof(CR_Reward));
    Set_BG(BG_HA, "bg_lobby_0%d_in.jpg");
    Set_BG(BG_Chapter, "bg_lobby_0%d.jpg");
}

void Content_Tables::Set_CR_Rewards()
{
    for (int i = 0; i < 3; ++i) {
        CR_Reward[i].Part_ID[0] = 2 + i;
        CR_Reward[i].Part_ID[1] = 5002 + i;
    }
}

void Content_Tables::Read_Monster(const char* data, size_t size)
{
    Read_Counted(data, size, Monster, Monster_Count, [](Table_Reader& in) {
        Monster_Info m;
        std::memset(&m, 0, sizeof(m));
        m.ID = in.Int(0);
        in.Copy(1, m.Name, sizeof(m.Name));
        in.Copy(1, m.SPR_Name, sizeof(m.SPR_Name));
        m.Width = static_cast<uint8_t>(in.Int(2));
        m.Height = static_cast<uint8_t>(in.Int(3));
        m.HP = in.Int(4);
        m.AT_Lead_Time = Hundredths(in.Int(5));
        m.AT_X = static_cast<float>(in.Int(6));
        m.AT_Y = static_cast<float>(in.Int(7));
        m.AT_Delay = in.Int(8);
        m.AT_Type = in.Int(9);
        m.AT_Fly_Time = Hundredths(in.Int(10));
        m.AT_Gap_Time = Hundredths(in.Int(11));
        m.AT_Hit_Time = Hundredths(in.Int(12));
        m.AT_Rotate = static_cast<float>(in.Int(13));
        m.AT_Count = in.Int(14);
        return m;
    });
}

void Content_Tables::Read_Tile(const char* data, size_t size)
{
    Read_Counted(data, size, Tile, Tile_Count, [](Table_Reader& in) {
        Tile_Info t;
        std::memset(&t, 0, sizeof(t));
        t.ID = in.Int(0);
        in.Copy(1, t.SPR_Name, sizeof(t.SPR_Name));
        t.Width = static_cast<uint8_t>(in.Int(2));
        t.Height = static_cast<uint8_t>(in.Int(3));
        return t;
    });
}

void Content_Tables::Read_Object(const char* data, size_t size)
{
    Read_Counted(data, size, Object, Object_Count, [](Table_Reader& in) {
        Object_Info o;
        o.ID = in.Int(1);
        o.Width = static_cast<uint8_t>(in.Int(2));
        o.Height = static_cast<uint8_t>(in.Int(3));
        in.Copy(4, o.SPR_Name, sizeof(o.SPR_Name));
        in.Copy(5, o.ANI_Name, sizeof(o.ANI_Name));
        in.Copy(6, o.Get_ANI_Name, sizeof(o.Get_ANI_Name));
        o.HP = in.Int(7);
        o.Stage_Count = in.Int(8);
        in.Copy(9, o.Icon_Name, sizeof(o.Icon_Name));
        o.Name_Text = in.Int(10);
        in.Copy(11, o.Hit_Sound, sizeof(o.Hit_Sound));
        in.Copy(12, o.Break_Sound, sizeof(o.Break_Sound));
        for (int e = 0; e < 3; ++e)
            o.Extra[e] = in.Int(13 + e);
        // the stage-line titles follow every object line, with or without stages
        in.Next_Line();
        for (int32_t s = 0; s < o.Stage_Count; ++s) {
            if (!in.Next_Line())
                break;
            Object_Stage_Info st;
            std::memset(&st, 0, sizeof(st));
            in.Copy(1, st.Sound, sizeof(st.Sound));
            st.Part_Kind = static_cast<uint8_t>(in.Int(2));
            st.X = in.Int(3);
            st.Y = in.Int(4);
            st.Flag = in.Int(5) != 0 ? 1 : 0;
            o.Stage_Info.push_back(st);
        }
        // a cut file leaves fewer stages than announced: the count follows the list
        if (o.Stage_Count > 0)
            o.Stage_Count = static_cast<int32_t>(o.Stage_Info.size());
        return o;
    });
}

void Content_Tables::Read_HA(const char* data, size_t size)
{
    Table_Reader in(data, size);
    in.Next_Line();
    for (HA_Info& a : HA) {
        if (!in.Next_Line())
            return;
        in.Copy(1, a.SPR_Name, sizeof(a.SPR_Name));
        a.Name_Text = in.Int(2);
        a.Info_Text = in.Int(3);
        a.Stage_Start = in.Int(4);
        for (int p = 0; p < 4; ++p)
            a.Part_ID[p] = static_cast<uint16_t>(in.Int(5 + p));
        in.Next_Line();
        for (HA_Item_Info& it : a.Item) {
            in.Next_Line();
            it.Name_Text = in.Int(1);
            in.Copy(2, it.Icon_Name, sizeof(it.Icon_Name));
            in.Copy(3, it.SPR_Name, sizeof(it.SPR_Name));
            it.X = in.Int(4);
            it.Y = in.Int(5);
        }
        in.Next_Line();
    }
}

const Monster_Info* Content_Tables::Get_MONSTER_INFO(int id) const
{
    for (const Monster_Info& m : Monster)
        if (m.ID == id)
            return &m;
    return nullptr;
}

const Monster_Info* Content_Tables::Get_MONSTER_Index(int i) const
{
    if (i < 0 || i >= static_cast<int>(Monster.size()))
        return nullptr;
    return &Monster[static_cast<size_t>(i)];
}

// Checked like the object getter: a stage map that names a tile the table
// lacks must not read past it.
const Tile_Info* Content_Tables::Get_TILE_INFO(int i) const
{
    if (i < 0 || i >= static_cast<int>(Tile.size()))
        return nullptr;
    return &Tile[static_cast<size_t>(i)];
}

const Object_Info* Content_Tables::Get_OBJECT_INFO(int i) const
{
    if (i < 0 || i >= static_cast<int>(Object.size()))
        return nullptr;
    return &Object[static_cast<size_t>(i)];
}

const HA_Info* Content_Tables::Get_HA_INFO(int a) const
{
    if (a < 0 || a > 4)
        return nullptr;
    return &HA[a];
}

const CR_Reward_Info* Content_Tables::Get_CR_REWARD_INFO(int i) const
{
    if (i < 0 || i > 2)
        return nullptr;
    return &CR_Reward[i];
}
