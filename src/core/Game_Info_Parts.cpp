// Game_Info: the costume part catalogue, the pick groups of the costume boxes,
// the owned and worn parts (Parts.txt) and the box tickets.
#include "core/Game_Info.h"

#include "core/data/Content_File.h"
#include "core/host/JNI_Bridge.h"
#include "core/Save_Bytes.h"
#include "core/data/Table_Reader.h"
#include "core/_G.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Loads the costume catalogue and, for each of six kinds, the groups of part ids a box can draw
// from. Read_Pick_Info sizes the groups and opens group 0, Set_Parts_List_Use opens or closes a
// group later, and Pick_Parts and CHK_Part_New_Type skip the closed ones. A draw returns an id
// without owning it: Add_Parts puts it in the owned list, and Save_Parts writes that list together
// with the worn ids.
const char* const Pick_List_Name[6] = {
    "Parts_0_Hat_%0.3d.txt",     "Parts_1_Shirt_%0.3d.txt", "Parts_2_Pants_%0.3d.txt",
    "Parts_3_Glasses_%0.3d.txt", "Parts_4_Bread_%0.3d.txt", "Parts_5_Suit_%0.3d.txt",
};

// Group numbers are written in three digits.
constexpr int Pick_Group_Max = 1000;

bool Valid_Part_ID(int id)
{
    return id >= 1 && id <= Game_Info::Part_ID_Max;
}

bool Valid_Kind(int kind)
{
    return kind >= 0 && kind < Game_Info::Part_Kinds;
}

} // namespace

// ---- catalogue and pick groups

void Game_Info::Read_Parts_Info()
{
    std::string text;
    if (!Content_Table_Read("Parts_Info.txt", text))
        return;
    Table_Reader in(text.data(), text.size(), "Parts_Info.txt");
    in.Next_Line(); // title
    int rows = 0;
    // Reading ends at the first line without fields; rows after it are not seen.
    while (in.Next_Line() && in.Field_Count() > 0) {
        in.Has_Columns(5);
        int id = in.Number(0);
        // a row outside the 6000-slot table has nowhere to go
        if (!Valid_Part_ID(id)) {
            in.Note().Say(in.Line_No(), "part id %d is outside 1-%d; the row is left out", id, Part_ID_Max);
            continue;
        }
        std::unique_ptr<Part_Info> p(new Part_Info());
        std::memset(p.get(), 0, sizeof(Part_Info));
        p->Kind = static_cast<uint8_t>(in.Number(1));
        in.Copy(2, p->Icon_Name, sizeof(p->Icon_Name));
        p->Name_Text = in.Number(3);
        in.Copy(4, p->Suffix, sizeof(p->Suffix));
        // A later row with the same id replaces the earlier one, though both are counted.
        PART_INFO[static_cast<size_t>(id)] = std::move(p);
        ++rows;
    }
    if (rows == 0)
        in.No_Row();
}

void Game_Info::Read_Pick_Info()
{
    // Emptied first, so a kind without groups in the table keeps none from an earlier read and has
    // Count 0.
    for (Part_Pick_Info& k : PART_PICK_INFO)
        k = Part_Pick_Info();
    std::string text;
    if (!Content_Table_Read("Parts_Pick_Mgr.txt", text))
        return;
    Table_Reader in(text.data(), text.size());
    for (Part_Pick_Info& k : PART_PICK_INFO) {
        in.Next_Line();
        int g = std::clamp(in.Int(1), 0, Pick_Group_Max);
        if (g <= 0)
            continue;
        k.Count = g;
        k.Group.assign(static_cast<size_t>(g), Part_Pick_Group());
        k.Open.assign(static_cast<size_t>(g), 0);
        // Group 0 is open from the start; the others wait for Set_Parts_List_Use.
        k.Open[0] = 1;
    }
    // Needs the counts set above: Read_Pick_List turns away a group at or past its kind's Count.
    for (int kind = 0; kind < Part_Kinds; ++kind)
        for (int g = 0; g < PART_PICK_INFO[kind].Count; ++g)
            Read_Pick_List(kind, g);
}

void Game_Info::Read_Pick_List(int kind, int group)
{
    if (!Valid_Kind(kind) || group < 0 || group >= PART_PICK_INFO[kind].Count)
        return;
    // Kind 1 and group 7 give Parts_1_Shirt_007.txt. The name sits in the shared scratch buffer,
    // so nothing else may write there before the table is read.
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), Pick_List_Name[kind], group);
    std::string text;
    if (!Content_Table_Read(G.Temp_Buf, text))
        return;
    Part_Pick_Group& pg = PART_PICK_INFO[kind].Group[static_cast<size_t>(group)];
    pg = Part_Pick_Group();
    Table_Reader in(text.data(), text.size());
    in.Next_Line();
    // The cap keeps the list size within the 16-bit Count set at the end.
    int n = std::clamp(in.Int(1), 0, 65535);
    // only the lines that are there, and only ids the catalogue can hold
    for (int r = 0; r < n && in.Next_Line(); ++r) {
        int id = in.Int(0);
        if (Valid_Part_ID(id))
            pg.List.push_back(static_cast<uint16_t>(id));
    }
    pg.Count = static_cast<uint16_t>(pg.List.size());
}

void Game_Info::Set_Parts_List_Use(int kind, int group, bool open)
{
    if (!Valid_Kind(kind) || group < 0 || group >= PART_PICK_INFO[kind].Count)
        return;
    PART_PICK_INFO[kind].Open[static_cast<size_t>(group)] = open ? 1 : 0;
}

// Null both for an id out of range and for one the catalogue has no row for, so callers must test
// it.
const Part_Info* Game_Info::Get_PART_INFO(int id) const
{
    if (!Valid_Part_ID(id))
        return nullptr;
    return PART_INFO[static_cast<size_t>(id)].get();
}

// ---- the costume box draw

int Game_Info::Pick_Parts(int kind)
{
    // The draw takes three steps: gather the ids of the open groups, take out the owned ones, pick
    // one of the rest. An id listed twice has twice the chance. A result of 0 means nothing is
    // left to win.
    std::memset(Temp_Part_Pick, 0, sizeof(Temp_Part_Pick));
    Temp_Part_Pick_Total = 0;
    if (!Valid_Kind(kind) || PART_PICK_INFO[kind].Count <= 0)
        return 0;
    const Part_Pick_Info& k = PART_PICK_INFO[kind];
    int n = 0;
    // the newest groups first; more than the table holds stops at its end
    for (int g = k.Count - 1; g >= 0 && n < Part_Pick_Max; --g) {
        if (!k.Open[static_cast<size_t>(g)])
            continue;
        const Part_Pick_Group& pg = k.Group[static_cast<size_t>(g)];
        for (size_t j = 0; j < pg.List.size() && n < Part_Pick_Max; ++j)
            Temp_Part_Pick[n++] = pg.List[j];
    }
    for (int i = 0; i < n;) {
        if (Is_Parts_ID(Temp_Part_Pick[i])) {
            // The last candidate fills the gap and i stays put, since the moved id is still
            // untested: 10, 20, 30 with 10 owned becomes 30, 20 and n = 2.
            Temp_Part_Pick[i] = Temp_Part_Pick[n - 1];
            Temp_Part_Pick[n - 1] = 0;
            --n;
        } else {
            ++i;
        }
    }
    Temp_Part_Pick_Total = n;
    if (n == 0)
        return 0;
    return Temp_Part_Pick[std::rand() % n];
}

// ---- new-part tests of the badges

bool Game_Info::CHK_Part_New() const
{
    for (int kind = 0; kind < Part_Kinds; ++kind)
        if (CHK_Part_New_Type(kind))
            return true;
    return false;
}

bool Game_Info::CHK_Part_New_Type(int kind) const
{
    if (!Valid_Kind(kind))
        return false;
    const Part_Pick_Info& k = PART_PICK_INFO[kind];
    // Starts at 1: parts of the base group 0 do not light the badge.
    for (int g = 1; g < k.Count; ++g) {
        if (!k.Open[static_cast<size_t>(g)])
            continue;
        for (uint16_t id : k.Group[static_cast<size_t>(g)].List)
            if (!Is_Parts_ID(id))
                return true;
    }
    return false;
}

bool Game_Info::CHK_Part_New(int id) const
{
    // Here new means in no kind's base group; ownership and open groups play no part.
    for (const Part_Pick_Info& k : PART_PICK_INFO) {
        if (k.Count <= 0)
            continue;
        const std::vector<uint16_t>& base = k.Group[0].List;
        if (std::find(base.begin(), base.end(), id) != base.end())
            return false;
    }
    return true;
}

// ---- owned and worn parts

bool Game_Info::Is_Parts_ID(int id) const
{
    // The search ends at Count, so the zeroed slots behind it are not matched.
    const uint16_t* list = SAVE_PARTS_INFO.List.get();
    return std::find(list, list + SAVE_PARTS_INFO.Count, id) != list + SAVE_PARTS_INFO.Count;
}

void Game_Info::Add_Parts(int id)
{
    // 0 means "no part" everywhere, so it is never owned
    if (!Valid_Part_ID(id) || SAVE_PARTS_INFO.Count >= Part_ID_Max || Is_Parts_ID(id))
        return;
    SAVE_PARTS_INFO.List[SAVE_PARTS_INFO.Count++] = static_cast<uint16_t>(id);
}

void Game_Info::Del_Parts(int id)
{
    uint16_t* list = SAVE_PARTS_INFO.List.get();
    uint16_t n = SAVE_PARTS_INFO.Count;
    uint16_t* at = std::find(list, list + n, id);
    if (at == list + n)
        return;
    // Closing the gap keeps the order of the ids, and the freed last slot is zeroed.
    std::copy(at + 1, list + n, at);
    list[n - 1] = 0;
    SAVE_PARTS_INFO.Count = static_cast<uint16_t>(n - 1);
}

int Game_Info::Get_Parts_Index(int i) const
{
    if (i < 0 || i >= SAVE_PARTS_INFO.Count)
        return 0;
    return SAVE_PARTS_INFO.List[static_cast<size_t>(i)];
}

bool Game_Info::Is_My_Part(int id) const
{
    // Asking for 0 gives true while a worn slot is empty.
    return std::find(My_Part, My_Part + 6, id) != My_Part + 6;
}

// ---- Parts.txt: version, count, the owned ids, the six worn ids

std::string Game_Info::Parts_File_Bytes()
{
    // The length is 4 + 2 + 2 per owned id + 12, so three owned parts make 24 bytes. Load_Parts
    // checks against the same sum, so both must change together.
    Byte_Writer w;
    w.Put_I32(0);
    w.Put_U16(SAVE_PARTS_INFO.Count);
    for (uint16_t k = 0; k < SAVE_PARTS_INFO.Count; ++k)
        w.Put_U16(SAVE_PARTS_INFO.List[k]);
    for (int32_t id : My_Part)
        w.Put_U16(static_cast<uint16_t>(id));
    return w.Bytes();
}

void Game_Info::Read_Parts_File(const std::string& data)
{
    Byte_Reader r(data);
    int32_t version = 0;
    uint16_t n = 0;
    if (!r.Get_I32(version) || !r.Get_U16(n))
        return;
    // a damaged count or id keeps what fits the list and drops the rest
    uint16_t* list = SAVE_PARTS_INFO.List.get();
    uint16_t owned = 0;
    for (uint16_t k = 0; k < n; ++k) {
        uint16_t id = 0;
        if (!r.Get_U16(id))
            break;
        if (Valid_Part_ID(id) && owned < Part_ID_Max)
            list[owned++] = id;
    }
    std::fill(list + owned, list + Save_Parts_Info::Slots, 0);
    SAVE_PARTS_INFO.Count = owned;
    for (int32_t& worn : My_Part) {
        uint16_t id = 0;
        if (!r.Get_U16(id))
            break;
        worn = Valid_Part_ID(id) ? id : 0;
    }
}

bool Game_Info::Save_Parts()
{
    bool ok = Write_Player_File("Parts.txt", Parts_File_Bytes());
    // The save counter moves only after a good write; the cloud send depends on being online, not
    // on the write.
    if (ok)
        Save_Save_Count();
    if (isOnlineJNI())
        Cloud_Send_Parts();
    return ok;
}

void Game_Info::Load_Parts()
{
    std::string data;
    if (Load_Player_File("Parts.txt", data, 6)) {
        // the version word, the count, the owned ids and the six worn ones
        Byte_Reader r(data);
        uint16_t n = 0;
        r.Skip(4) && r.Get_U16(n);
        // The count is read ahead because it sets the length due: n = 3 needs 6 + 6 + 12 = 24
        // bytes. A file cut short is not taken over in part.
        if (!Player_File_Cut_Short("Parts.txt", data, 6 + 2 * static_cast<size_t>(n) + 12))
            Read_Parts_File(data);
    }
    // the dress-room tutorial hands out parts 1 and 5001 again
    if (Get_DR_TUTORIAL()->Done != 0)
        return;
    // Load_DR_Tutorial must have run by now; with Done still 0 a finished tutorial would cost the
    // player both parts. The removal stays in memory until Save_Parts.
    Del_Parts(1);
    if (SAVE_PARTS_INFO.Count != 0)
        Del_Parts(5001);
    if (Is_My_Part(1))
        My_Part[0] = 0;
    if (Is_My_Part(5001))
        My_Part[5] = 0;
}
