// Social tables the host fills, the local message queue and the ranking caches.
#include "core/Game_Info.h"

#include "core/Day_Stamp.h"
#include "core/Save_Bytes.h"
#include "core/_G.h"

#include <cstdio>
#include <cstring>

namespace {

// Totals from files and the host index the fixed tables: keep them inside.
int32_t Clamp_Total(int v, int max)
{
    return v < 0 ? 0 : (v > max ? max : v);
}

// Zeroes the whole buffer first, so no bytes of a longer earlier text stay behind the new one.
// Text that does not fit is cut to size - 1 characters and still terminated; null gives an empty
// string.
void Copy_Text(char* out, size_t size, const char* text)
{
    std::memset(out, 0, size);
    std::snprintf(out, size, "%s", text ? text : "");
}

// The order and widths here are the file format: Get_Rank_Row reads the same fields back, and
// Load_Rank_File works out its row size from them.
void Put_Rank_Row(Byte_Writer& w, const Rank_Info& r)
{
    w.Put_Bytes(r.Name, sizeof(r.Name));
    w.Put_Bytes(r.ID, sizeof(r.ID));
    w.Put_Bytes(r.Country, sizeof(r.Country));
    w.Put_I32(r.Reserved);
    for (uint16_t p : r.Parts)
        w.Put_U16(p);
    w.Put_I32(r.Score);
}

// Version 1 rows hold the part ids as 16-bit words, older rows as single bytes.
// A row cut by the end of the file is not taken.
bool Get_Rank_Row(Byte_Reader& r, Rank_Info& row, bool wide_parts)
{
    // Filled on the side and copied to row only when every field was read, so a failed read leaves
    // the caller's row as it was.
    Rank_Info in{};
    bool ok = r.Get_Bytes(in.Name, sizeof(in.Name)) && r.Get_Bytes(in.ID, sizeof(in.ID)) &&
              r.Get_Bytes(in.Country, sizeof(in.Country)) && r.Get_I32(in.Reserved);
    for (uint16_t& p : in.Parts) {
        uint8_t b = 0;
        ok = ok && (wide_parts ? r.Get_U16(p) : r.Get_U8(b));
        if (!wide_parts)
            p = b;
    }
    ok = ok && r.Get_I32(in.Score);
    if (!ok)
        return false;
    // The fields come raw from the file, so the last byte is forced to zero before they are used
    // as strings.
    in.Name[sizeof(in.Name) - 1] = '\0';
    in.ID[sizeof(in.ID) - 1] = '\0';
    in.Country[sizeof(in.Country) - 1] = '\0';
    row = in;
    return true;
}

} // namespace

void Game_Info::Set_FBID(const char* text)
{
    Copy_Text(FBID, sizeof(FBID), text);
}

void Game_Info::Set_FBName(const char* text)
{
    Copy_Text(FBName, sizeof(FBName), text);
}

void Game_Info::Set_FRIEND_INFO_Total(int v)
{
    FRIEND_INFO_Total = Clamp_Total(v, Friend_Max);
}

void Game_Info::Set_RANK_INFO_World_Total(int v)
{
    RANK_INFO_World_Total = Clamp_Total(v, Rank_Max);
}

void Game_Info::Set_RANK_INFO_Country_Total(int v)
{
    RANK_INFO_Country_Total = Clamp_Total(v, Rank_Max);
}

void Game_Info::Set_MSG_Total(int v)
{
    MSG_Total = Clamp_Total(v, MSG_Max);
}

// ---- the local message queue

void Game_Info::Add_MSG(const Msg_Mgr_Info* m)
{
    if (m == nullptr || MSG_Mgr_Total > 9)
        return;
    // One byte longer than the field, so an ID that fills all of it still ends in a zero for
    // CHK_MSG.
    char id[sizeof(m->ID) + 1] = {};
    std::memcpy(id, m->ID, sizeof(m->ID));
    if (CHK_MSG(id))
        return;
    // A Time of 0 marks a free slot, and the first one found takes the message.
    for (Msg_Mgr_Info& slot : MSG_Mgr) {
        if (slot.Time == 0) {
            slot = *m;
            slot.Name[sizeof(slot.Name) - 1] = '\0';
            slot.ID[sizeof(slot.ID) - 1] = '\0';
            ++MSG_Mgr_Total;
            return;
        }
    }
}

bool Game_Info::CHK_MSG(const char* id) const
{
    if (id == nullptr)
        return false;
    for (const Msg_Mgr_Info& slot : MSG_Mgr)
        if (std::strncmp(slot.ID, id, sizeof(slot.ID)) == 0)
            return true;
    return false;
}

// Recounts the slots and stores the result in MSG_Mgr_Total, whichever count was asked for. With
// times 0, 50 and 200 at now 100, due_only gives 1 and the full count gives 2.
int Game_Info::Get_MSG_Mgr_Total(bool due_only)
{
    int64_t now = Wall_Seconds();
    int n = 0;
    for (const Msg_Mgr_Info& slot : MSG_Mgr) {
        if (due_only ? (slot.Time != 0 && slot.Time <= now) : slot.Time > 0)
            ++n;
    }
    MSG_Mgr_Total = n;
    return n;
}

void Game_Info::Set_MSG_Mgr_Total(int v)
{
    MSG_Mgr_Total = Clamp_Total(v, MSG_Mgr_Max);
}

bool Game_Info::Save_MSG_Mgr()
{
    Byte_Writer w;
    // The full count uses the same Time > 0 test as the loop below, so the number written matches
    // the rows that follow.
    w.Put_I32(Get_MSG_Mgr_Total(false));
    for (const Msg_Mgr_Info& slot : MSG_Mgr) {
        if (slot.Time <= 0)
            continue;
        w.Put_Bytes(slot.Name, sizeof(slot.Name));
        w.Put_Bytes(slot.ID, sizeof(slot.ID));
        w.Put_I32(slot.Type);
        w.Put_I32(0);
        w.Put_I64(slot.Time);
    }
    return Save_Player_File("Msg.txt", w);
}

void Game_Info::Load_MSG_Mgr()
{
    std::string data;
    if (!Load_Player_File("Msg.txt", data, 4))
        return;
    Byte_Reader r(data);
    int32_t n = 0;
    r.Get_I32(n);
    // name, id, type, a reserved word and the time
    const size_t record = 128 + 128 + 4 + 4 + 8;
    // The count is clamped before it is multiplied, since a negative one would turn into a huge
    // size_t. Two messages call for 4 + 2 x 272 = 548 bytes.
    if (Player_File_Cut_Short("Msg.txt", data, 4 + record * static_cast<size_t>(Clamp_Total(n, MSG_Mgr_Max))))
        return;
    MSG_Mgr_Total = Clamp_Total(n, MSG_Mgr_Max);
    for (int k = 0; k < MSG_Mgr_Total; ++k) {
        Msg_Mgr_Info m{};
        if (!(r.Get_Bytes(m.Name, sizeof(m.Name)) && r.Get_Bytes(m.ID, sizeof(m.ID)) && r.Get_I32(m.Type) &&
              r.Skip(4) && r.Get_I64(m.Time)))
            break;
        m.Name[sizeof(m.Name) - 1] = '\0';
        m.ID[sizeof(m.ID) - 1] = '\0';
        MSG_Mgr[k] = m;
    }
}

// ---- ranking caches, good for the rest of the day they were saved

bool Game_Info::Save_Rank(const char* name, const Rank_Info* rows, int32_t total, int32_t extra)
{
    Byte_Writer w;
    // The header is four words, version, day of the year, total and extra: the 16 bytes in
    // Load_Rank_File's length.
    w.Put_I32(1);
    w.Put_I32(Local_Now().tm_yday);
    w.Put_I32(total);
    w.Put_I32(extra);
    Rank_Info empty{};
    // Rank_Max rows are written whatever total says, so the length depends on the version alone; a
    // null table is written as empty rows.
    for (int i = 0; i < Rank_Max; ++i)
        Put_Rank_Row(w, rows ? rows[i] : empty);
    return Save_Player_File(name, w);
}

bool Game_Info::Save_Rank_World()
{
    return Save_Rank("Rank_World.txt", RANK_INFO_World.get(), RANK_INFO_World_Total, RANK_INFO_World_Extra);
}

bool Game_Info::Save_Rank_Country()
{
    return Save_Rank("Rank_Country.txt", RANK_INFO_Country.get(), RANK_INFO_Country_Total, RANK_INFO_Country_Extra);
}

void Game_Info::Load_Rank_File(const char* name, Rank_Info* rows, int32_t& total, int32_t& extra, int32_t& once)
{
    std::string data;
    if (rows == nullptr || !Load_Player_File(name, data, 4))
        return;
    Byte_Reader r(data);
    int32_t version = 0;
    int32_t yday = 0;
    r.Get_I32(version) && r.Get_I32(yday);
    // rows of name, id, country, a reserved word, six part ids (words, or bytes before version 1), the score
    const size_t row = 128 + 128 + 8 + 4 + (version == 1 ? 12 : 6) + 4;
    // A row is 284 bytes in version 1 and 278 before it.
    if (Player_File_Cut_Short(name, data, 16 + row * Rank_Max))
        return;
    // A cache from another day of the year is dropped, with rows, total, extra and once left
    // untouched.
    if (yday != Local_Now().tm_yday)
        return;
    once = 1;
    int32_t t = 0;
    r.Get_I32(t) && r.Get_I32(extra);
    total = Clamp_Total(t, Rank_Max);
    for (int i = 0; i < Rank_Max; ++i)
        if (!Get_Rank_Row(r, rows[i], version == 1))
            break;
}

void Game_Info::Load_Rank()
{
    // Comes first because the table pointers are taken after it, and Load_Rank_File does nothing
    // with a null table.
    Alloc_Social();
    Load_Rank_File("Rank_Country.txt", RANK_INFO_Country.get(), RANK_INFO_Country_Total, RANK_INFO_Country_Extra,
                   RANK_INFO_Country_Once);
    Load_Rank_File("Rank_World.txt", RANK_INFO_World.get(), RANK_INFO_World_Total, RANK_INFO_World_Extra,
                   RANK_INFO_World_Once);
}

int Game_Info::Get_Grand_Father_MSG()
{
    if (Stage_Select >= 20)
        Grand_Father_MSG = 0;
    return 0;
}
