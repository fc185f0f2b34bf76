#include "core/data/Content_Tables.h"

#include <cstdio>
#include <cstring>

#include "core/data/Table_Reader.h"

#include "core/Util.h"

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
    // an empty text is said as a table without rows
    if (in.Next_Line())
        in.Has_Columns(2);
    int32_t n = in.Number(1);
    in.Next_Line();
    return n;
}

// Reads a counted table, a row at a time. A table shorter than its count keeps
// only the rows it really has, so no getter hands out a record that was never
// in the file; a count of 0 or less is kept as written. A table that gives no
// row, or fewer than it counts, says so.
template <typename Info, typename Read_Row>
void Read_Counted(const char* data, size_t size, const char* file, std::vector<Info>& rows, int32_t& count,
                  Read_Row read_row)
{
    rows.clear();
    count = 0;
    Table_Reader in(data, size, file);
    int32_t n = Read_Count_Header(in);
    if (n <= 0) {
        count = n;
        in.No_Row();
        return;
    }
    for (int32_t r = 0; r < n; ++r) {
        if (!in.Next_Line()) {
            if (rows.empty())
                in.No_Row();
            else
                in.Note().Cut_Short(in.Line_No(), static_cast<int>(rows.size()), n);
            break;
        }
        rows.push_back(read_row(in));
    }
    rows.shrink_to_fit();
    count = static_cast<int32_t>(rows.size());
}

// A skeleton name builds "%s.json" and "%s.atlas": one that could leave the
// search paths is refused, and the record builds no skeleton.
void Keep_Plain_Skeleton(Table_Reader& in, char* name)
{
    if (name[0] == 0 || Is_Plain_File_Name(name))
        return;
    in.Note().Say(in.Line_No(), "skeleton name \"%.60s\" is not a plain file name; no skeleton is built", name);
    name[0] = 0;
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
    Read_Counted(data, size, "Monster.txt", Monster, Monster_Count, [](Table_Reader& in) {
        Monster_Info m;
        std::memset(&m, 0, sizeof(m));
        in.Has_Columns(15);
        m.ID = in.Number(0);
        in.Copy(1, m.Name, sizeof(m.Name));
        in.Copy(1, m.SPR_Name, sizeof(m.SPR_Name));
        Keep_Plain_Skeleton(in, m.SPR_Name);
        m.Width = static_cast<uint8_t>(in.Number(2));
        m.Height = static_cast<uint8_t>(in.Number(3));
        m.HP = in.Number(4);
        m.AT_Lead_Time = Hundredths(in.Number(5));
        m.AT_X = static_cast<float>(in.Number(6));
        m.AT_Y = static_cast<float>(in.Number(7));
        m.AT_Delay = in.Number(8);
        m.AT_Type = in.Number(9);
        m.AT_Fly_Time = Hundredths(in.Number(10));
        m.AT_Gap_Time = Hundredths(in.Number(11));
        m.AT_Hit_Time = Hundredths(in.Number(12));
        m.AT_Rotate = static_cast<float>(in.Number(13));
        m.AT_Count = in.Number(14);
        return m;
    });
}

void Content_Tables::Read_Tile(const char* data, size_t size)
{
    Read_Counted(data, size, "Tile.txt", Tile, Tile_Count, [](Table_Reader& in) {
        Tile_Info t;
        std::memset(&t, 0, sizeof(t));
        in.Has_Columns(4);
        t.ID = in.Number(0);
        in.Copy(1, t.SPR_Name, sizeof(t.SPR_Name));
        t.Width = static_cast<uint8_t>(in.Number(2));
        t.Height = static_cast<uint8_t>(in.Number(3));
        return t;
    });
}

void Content_Tables::Read_Object(const char* data, size_t size)
{
    Read_Counted(data, size, "Object.txt", Object, Object_Count, [](Table_Reader& in) {
        Object_Info o;
        in.Has_Columns(16);
        o.ID = in.Number(1);
        o.Width = static_cast<uint8_t>(in.Number(2));
        o.Height = static_cast<uint8_t>(in.Number(3));
        in.Copy(4, o.SPR_Name, sizeof(o.SPR_Name));
        Keep_Plain_Skeleton(in, o.SPR_Name);
        in.Copy(5, o.ANI_Name, sizeof(o.ANI_Name));
        in.Copy(6, o.Get_ANI_Name, sizeof(o.Get_ANI_Name));
        o.HP = in.Number(7);
        o.Stage_Count = in.Number(8);
        in.Copy(9, o.Icon_Name, sizeof(o.Icon_Name));
        o.Name_Text = in.Number(10);
        in.Copy(11, o.Hit_Sound, sizeof(o.Hit_Sound));
        in.Copy(12, o.Break_Sound, sizeof(o.Break_Sound));
        for (int e = 0; e < 3; ++e)
            o.Extra[e] = in.Number(13 + e);
        // the stage-line titles follow every object line, with or without stages
        in.Next_Line();
        for (int32_t s = 0; s < o.Stage_Count; ++s) {
            if (!in.Next_Line()) {
                in.Note().Say(in.Line_No(), "the table ends after %d of %d damage stages",
                              static_cast<int>(o.Stage_Info.size()), static_cast<int>(o.Stage_Count));
                break;
            }
            Object_Stage_Info st;
            std::memset(&st, 0, sizeof(st));
            in.Has_Columns(6);
            in.Copy(1, st.Sound, sizeof(st.Sound));
            st.Part_Kind = static_cast<uint8_t>(in.Number(2));
            st.X = in.Number(3);
            st.Y = in.Number(4);
            st.Flag = in.Number(5) != 0 ? 1 : 0;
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
    Table_Reader in(data, size, "HA_Item.txt");
    in.Next_Line();
    for (int k = 0; k < 5; ++k) {
        HA_Info& a = HA[k];
        if (!in.Next_Line()) {
            if (k == 0)
                in.No_Row();
            else
                in.Note().Say(in.Line_No(), "the table ends after %d of 5 areas", k);
            return;
        }
        in.Has_Columns(9);
        in.Copy(1, a.SPR_Name, sizeof(a.SPR_Name));
        a.Name_Text = in.Number(2);
        a.Info_Text = in.Number(3);
        a.Stage_Start = in.Number(4);
        for (int p = 0; p < 4; ++p)
            a.Part_ID[p] = static_cast<uint16_t>(in.Number(5 + p));
        in.Next_Line();
        for (HA_Item_Info& it : a.Item) {
            // a cut file leaves the rest of the area as it was
            if (!in.Next_Line()) {
                in.Note().Say(in.Line_No(), "the table ends inside area %d", k);
                return;
            }
            in.Has_Columns(6);
            it.Name_Text = in.Number(1);
            in.Copy(2, it.Icon_Name, sizeof(it.Icon_Name));
            in.Copy(3, it.SPR_Name, sizeof(it.SPR_Name));
            it.X = in.Number(4);
            it.Y = in.Number(5);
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
