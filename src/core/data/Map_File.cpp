/*
 * Turns a Map_Stage into the texts of its map files and reads such texts back. Read_Main has to
 * come first: it creates the areas, and the other stage readers fill lists and grids in those
 * areas, returning false when there are none. The secondary files list the areas in the same order
 * as the main file and are matched by position. Map_Reader notes a text that ends early or a wrong
 * label, and the secondary readers return that as their result. Entries with bad values are
 * dropped without failing the file. Read_Goals and Read_Object_Numbers pick out a few values
 * without building a stage.
 */
#include "core/data/Map_File.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "core/data/Content_Tables.h"
#include "core/data/Table_Reader.h"
#include "platform/files/FileUtils.h"

namespace {

// ---- writing --------------------------------------------------------------

void Put(std::string& s, const char* fmt, int a)
{
    // fmt must hold exactly one %d. The longest one used here, for the connect total, needs at
    // most 38 characters and the end mark.
    char buf[64];
    std::snprintf(buf, sizeof(buf), fmt, a);
    s += buf;
}

void Put_Values(std::string& s, const int32_t* v, int n)
{
    char buf[24];
    for (int i = 0; i < n; ++i) {
        // The TAB goes before each value but the first, so no line ends with an empty field.
        std::snprintf(buf, sizeof(buf), i == 0 ? "%d" : "\t%d", v[i]);
        s += buf;
    }
    s += "\r\n";
}

// Nine lines, the top line (col 8) first, rows 0..8 left to right.
void Put_Grid(std::string& s, const uint8_t* grid, uint8_t fill)
{
    for (int col = 8; col >= 0; --col) {
        int32_t v[9];
        // A grid the area does not have is written in full with the fill code, which keeps the
        // nine lines the reader counts on.
        for (int row = 0; row < 9; ++row)
            v[row] = grid ? grid[col * 9 + row] : fill;
        Put_Values(s, v, 9);
    }
}

// The order of title and value lines is fixed, as Read_Main steps over the titles by count and
// does not look at them.
void Write_Main(std::string& s, const Map_Stage& st)
{
    const MAP_INFO& m = st.Info;
    s += "Target_Type_0\tTarget_Count_0\tTarget_Type_1\tTarget_Count_1\tTarget_Type_2\tTarget_Count_2\r\n";
    int32_t goals[6] = {m.Target_Type_0,  m.Target_Count_0, m.Target_Type_1,
                        m.Target_Count_1, m.Target_Type_2,  m.Target_Count_2};
    Put_Values(s, goals, 6);
    s += "Block_Kind_Count\tMove_Count\tRank_Score_1\tRank_Score_2\tRank_Score_3\r\n";
    int32_t head[5] = {m.Block_Kind_Count, m.Move_Count, m.Rank_Score_1, m.Rank_Score_2, m.Rank_Score_3};
    Put_Values(s, head, 5);
    Put(s, "Area_Total\t%d\r\n", st.Area_Total);
    for (int i = 0; i < st.Area_Total; ++i) {
        const DATA_AREA_INFO& a = st.Area[i];
        Put(s, "Area\t%d\r\n", st.Area_ID[i]);
        Put_Grid(s, a.Main_Grid, 0);
        // Both labels are written even for a missing grid, so an area without a Bottom grid comes
        // back from Read_Main with one that is all 0.
        s += "[Bottom]\r\n";
        Put_Grid(s, a.Bottom_Grid.get(), 0);
        s += "[Top]\r\n";
        Put_Grid(s, a.Top_Grid.get(), 0);
    }
}

void Write_Direction(std::string& s, const Map_Stage& st)
{
    for (int i = 0; i < st.Area_Total; ++i) {
        Put(s, "Area\t%d\r\n", st.Area_ID[i]);
        // An area without a direction grid gets 204 in every cell, and Read_Direction then gives
        // it a real grid holding that code.
        Put_Grid(s, st.Area[i].Direction_Grid.get(), 204);
    }
}

void Write_Area_List(std::string& s, const Map_Stage& st)
{
    for (int i = 0; i < st.Area_Total; ++i) {
        const DATA_AREA_INFO& a = st.Area[i];
        Put(s, "Area\t%d\r\n", st.Area_ID[i]);
        Put(s, "Area_Mask_Total\t%d\r\n", a.Mask_Total);
        for (int j = 0; j < a.Mask_Total; ++j) {
            // The running number in front is for people only: the reader starts at field 1. In
            // each point y is written before x, and the reader takes them in that order.
            int32_t v[5] = {j, a.Mask_From[j].y, a.Mask_From[j].x, a.Mask_To[j].y, a.Mask_To[j].x};
            Put_Values(s, v, 5);
        }
        Put(s, "Area_Block_Create_Total\t%d\r\n", a.Create_Total);
        for (int j = 0; j < a.Create_Total; ++j) {
            int32_t v[3] = {j, a.Create_Point[j].y, a.Create_Point[j].x};
            Put_Values(s, v, 3);
        }
        Put(s, "Area_Block_Connect_Total\t%d\r\n", a.Connect_Total);
        for (int j = 0; j < a.Connect_Total; ++j) {
            const MAP_LINK_POINT& f = a.Connect_From[j];
            const MAP_LINK_POINT& t = a.Connect_To[j];
            // Each end of a link names its area by position in the stage, not by Area_ID, so a
            // link can lead from one area to another.
            int32_t v[7] = {j, f.Area, f.y, f.x, t.Area, t.y, t.x};
            Put_Values(s, v, 7);
        }
        Put(s, "Area_Block_Box_Total\t%d\r\n", a.Box_Total);
        for (int j = 0; j < a.Box_Total; ++j) {
            int32_t v[3] = {j, a.Box_Point[j].y, a.Box_Point[j].x};
            Put_Values(s, v, 3);
        }
    }
}

// Free slots are not written; the used ones are numbered without gaps.
void Write_Monster(std::string& s, const Map_Stage& st)
{
    char buf[96];
    for (int i = 0; i < st.Area_Total; ++i) {
        const DATA_AREA_INFO& a = st.Area[i];
        // The total stands before the entries, so the used slots are counted in a pass of their
        // own.
        int used = 0;
        for (int j = 0; j < a.Monster_Total; ++j)
            if (a.Monster_List[j].ID != MAP_MONSTER_FREE)
                ++used;
        std::snprintf(buf, sizeof(buf), "[%d Area] Total\t%d\r\n", i, used);
        s += buf;
        int k = 0;
        for (int j = 0; j < a.Monster_Total; ++j) {
            const MAP_MONSTER& m = a.Monster_List[j];
            if (m.ID == MAP_MONSTER_FREE)
                continue;
            // k moves on only for a used slot: with slot 1 of three free, the total is 2 and the
            // entries are [0] and [1].
            std::snprintf(buf, sizeof(buf), "[%d]\t%d\t%d\t%d\r\n", k++, m.ID, m.x, m.y);
            s += buf;
        }
    }
}

// Tiles and objects share one entry form and differ only in their list and label. Here a negative
// ID marks a free slot.
void Write_Entries(std::string& s, const Map_Stage& st, bool objects)
{
    char buf[128];
    for (int i = 0; i < st.Area_Total; ++i) {
        const DATA_AREA_INFO& a = st.Area[i];
        const MAP_ENTRY* list = objects ? a.Object_List.get() : a.Tile_List.get();
        int total = objects ? a.Object_Total : a.Tile_Total;
        int used = 0;
        for (int j = 0; j < total; ++j)
            if (list[j].ID >= 0)
                ++used;
        std::snprintf(buf, sizeof(buf), objects ? "[%d Object] Total\t%d\r\n" : "[%d Tile] Total\t%d\r\n", i, used);
        s += buf;
        int k = 0;
        for (int j = 0; j < total; ++j) {
            const MAP_ENTRY& e = list[j];
            if (e.ID < 0)
                continue;
            std::snprintf(buf, sizeof(buf), "[%d]\t%d\t%d\t%d\t%d\r\n", k++, e.ID, e.Area, e.x, e.y);
            s += buf;
        }
    }
}

// ---- reading --------------------------------------------------------------

// The line reader of one map file, which remembers whether the text ran out
// before a line the file's form needs, or a label line was not its label.
class Map_Reader : public Table_Reader
{
public:
    using Table_Reader::Table_Reader;

    // Once m_Whole is false nothing sets it back, so a reader can go through the whole text and
    // ask for the result at the end.
    void Need_Line()
    {
        if (!Next_Line())
            m_Whole = false;
    }
    // The next line, whose first field ends with label.
    void Need_Label(const char* label)
    {
        Need_Line();
        const char* f = Field(0);
        size_t n = std::strlen(f), k = std::strlen(label);
        // Only the end of the field is compared, so "[3 Area] Total" passes for "Area] Total"
        // whatever its number. The length test comes first, as f + n - k would otherwise point
        // before the text.
        if (n < k || std::strcmp(f + n - k, label) != 0)
            m_Whole = false;
    }
    bool Whole() const { return m_Whole; }

private:
    bool m_Whole = true;
};

bool Is_Cell(int32_t v)
{
    // Takes the full 32-bit value on purpose: callers test before they narrow to 8 bits, where 256
    // would turn into a valid 0.
    return v >= 0 && v <= 8;
}

bool Is_Area_Position(int32_t v, const Map_Stage& st)
{
    // The position counts areas in file order; Area_ID, the place on the play field, plays no part
    // in it.
    return v >= 0 && v < st.Area_Total;
}

// Reads the layout Put_Grid writes. The first line is col 8, so its third value lands in cell 8 *
// 9 + 2 = 74.
void Read_Grid(Map_Reader& in, uint8_t* grid, bool main)
{
    for (int k = 0; k < 9; ++k) {
        in.Need_Line();
        int col = 8 - k;
        for (int row = 0; row < 9; ++row) {
            uint8_t v = static_cast<uint8_t>(in.Int(row));
            // Only the main grid is filtered; the other grids keep each code as it was read.
            if (main && Map_File::Is_Bad_Main_Code(v))
                v = 0;
            grid[col * 9 + row] = v;
        }
    }
}

std::unique_ptr<uint8_t[]> New_Grid()
{
    std::unique_ptr<uint8_t[]> g(new uint8_t[MAP_CELLS]);
    std::memset(g.get(), 0, MAP_CELLS);
    return g;
}

// A counted list: the count line, then up to count entry lines (fewer when
// the text ends). At most cap valid entries are kept; the count becomes the
// number kept and the list exists only when it is above 0.
template <class T, class Parse>
int32_t Read_List(Map_Reader& in, const char* label, int cap, std::unique_ptr<T[]>& list, Parse parse)
{
    // The parser passed in gets a line that has been read already and returns false to drop the
    // entry.
    in.Need_Label(label);
    int32_t n = in.Int(1);
    list.reset();
    if (n <= 0)
        return 0;
    // The cap bounds the allocation, so a very large count in the file cannot ask for a very large
    // list.
    int keep_max = n < cap ? n : cap;
    std::unique_ptr<T[]> out(new T[static_cast<size_t>(keep_max)]());
    int32_t kept = 0;
    // The loop runs to n, not to keep_max: with a count of 5 and a cap of 3, the last two lines
    // are still consumed, and the next label is found where it belongs.
    for (int32_t r = 0; r < n; ++r) {
        in.Need_Line();
        // Whole also covers the label and everything read before it, so after a wrong label no
        // entry is kept, and a text that has run out ends the loop at once.
        if (!in.Whole())
            break;
        // A fresh entry for each line keeps a dropped one from leaving values in the next.
        T e{};
        if (kept < keep_max && parse(in, e))
            out[kept++] = e;
    }
    // The list may have more room than kept entries when some were dropped; the count returned is
    // the limit to use.
    if (kept > 0)
        list = std::move(out);
    return kept;
}

// Both corners of a pair come from one line; the map keeps them in two lists.
template <class Pair, class Point>
void Split_Pairs(int32_t total, const std::unique_ptr<Pair[]>& pairs, std::unique_ptr<Point[]>& from,
                 std::unique_ptr<Point[]>& to)
{
    from.reset();
    to.reset();
    if (total <= 0)
        return;
    // Both lists get the same length, so index j is the same pair in each and one total serves
    // both.
    from.reset(new Point[static_cast<size_t>(total)]);
    to.reset(new Point[static_cast<size_t>(total)]);
    for (int32_t j = 0; j < total; ++j) {
        from[j] = pairs[j].From;
        to[j] = pairs[j].To;
    }
}

bool Monster_Known(const Content_Tables* t, int32_t id)
{
    // Without tables every ID passes. Empty tables are another matter: they know no ID, so each
    // monster is dropped while the file still reads as whole.
    return !t || t->Get_MONSTER_INFO(id) != nullptr;
}

bool Tile_Known(const Content_Tables* t, int32_t n)
{
    // Tiles and objects are named by row position in their table, while monsters are found by the
    // ID column.
    return n >= 0 && (!t || n < t->Get_Tile_Total());
}

bool Object_Known(const Content_Tables* t, int32_t n)
{
    return n >= 0 && (!t || n < t->Get_Object_Total());
}

void Read_Entries(Map_Reader& in, const char* label, const Map_Stage& st, std::unique_ptr<MAP_ENTRY[]>& list,
                  int32_t& total, int cap, bool (*known)(const Content_Tables*, int32_t), const Content_Tables* tables)
{
    total = Read_List(in, label, cap, list, [&](Table_Reader& r, MAP_ENTRY& e) {
        int32_t id = r.Int(1), area = r.Int(2), x = r.Int(3), y = r.Int(4);
        // The area is a field of its own, so an entry may name another area than the one whose
        // list holds it.
        if (!known(tables, id) || !Is_Area_Position(area, st) || !Is_Cell(x) || !Is_Cell(y))
            return false;
        e.ID = id;
        e.Area = static_cast<uint8_t>(area);
        e.x = static_cast<uint8_t>(x);
        e.y = static_cast<uint8_t>(y);
        return true;
    });
}

// Room for the secondary readers: only areas that the main file created.
bool Has_Areas(const Map_Stage& st)
{
    // The upper bound also keeps every loop over Area_Total inside Area_ID.
    return st.Area && st.Area_Total >= 1 && st.Area_Total <= MAP_AREA_MAX;
}

} // namespace

Map_Stage::Map_Stage()
{
    std::memset(&Info, 0, sizeof(Info));
    std::memset(Area_ID, 0, sizeof(Area_ID));
}

std::string Map_File::File_Name(int map_number, Kind kind)
{
    // The array is indexed by the kind, so the names must stay in the order of the Kind values.
    // The number is padded to three digits: 7 gives Map_007.txt and 1000 gives Map_1000.txt.
    static const char* const pattern[KIND_COUNT] = {
        "Map_%03d.txt", "Map_%03d_D.txt", "Map_%03d_A.txt", "Map_%03d_M.txt", "Map_%03d_T.txt", "Map_%03d_O.txt",
    };
    char buf[64];
    std::snprintf(buf, sizeof(buf), pattern[kind], map_number);
    return buf;
}

std::string Map_File::Write(const Map_Stage& stage, Kind kind)
{
    std::string s;
    // An empty text is the answer for a stage without areas, so callers that store the result have
    // to check for areas first, as Save does.
    if (!Has_Areas(stage))
        return s;
    switch (kind) {
    case MAIN: Write_Main(s, stage); break;
    case DIRECTION: Write_Direction(s, stage); break;
    case AREA_LIST: Write_Area_List(s, stage); break;
    case MONSTER: Write_Monster(s, stage); break;
    case TILE: Write_Entries(s, stage, false); break;
    case OBJECT: Write_Entries(s, stage, true); break;
    default: break;
    }
    return s;
}

// Returns how many files were written; only KIND_COUNT means the full set is on disk. The name is
// appended to dir directly, so dir must end with its separator.
int Map_File::Save(const std::string& dir, int map_number, const Map_Stage& stage)
{
    if (!Has_Areas(stage))
        return 0;
    int written = 0;
    for (int k = 0; k < KIND_COUNT; ++k) {
        std::string text = Write(stage, static_cast<Kind>(k));
        std::string path = dir + File_Name(map_number, static_cast<Kind>(k));
        // A failed file does not stop the loop, and the ones after it are still tried.
        if (eng::FileUtils::getInstance()->writeFileAtomically(path, text))
            ++written;
    }
    return written;
}

bool Map_File::Is_Bad_Main_Code(uint8_t code)
{
    // These are the codes in the fifties, sixties and seventies whose last digit is 6 to 9: 55 and
    // 60 pass, 56 does not.
    return (code >= 56 && code <= 59) || (code >= 66 && code <= 69) || (code >= 76 && code <= 79);
}

bool Map_File::Read_Main(const char* data, size_t size, Map_Stage& stage)
{
    Map_Reader in(data, size);
    // Everything is read into a local stage, so a refused file leaves the caller's stage as it
    // was.
    Map_Stage st;
    // The first line is the title; the second holds the goals. The same pair of steps is repeated
    // below for the moves and scores.
    in.Next_Line();
    in.Next_Line();
    st.Info.Target_Type_0 = static_cast<uint8_t>(in.Int(0));
    st.Info.Target_Count_0 = in.Int(1);
    st.Info.Target_Type_1 = static_cast<uint8_t>(in.Int(2));
    st.Info.Target_Count_1 = in.Int(3);
    st.Info.Target_Type_2 = static_cast<uint8_t>(in.Int(4));
    st.Info.Target_Count_2 = in.Int(5);
    in.Next_Line();
    in.Next_Line();
    st.Info.Block_Kind_Count = static_cast<uint8_t>(in.Int(0));
    st.Info.Move_Count = in.Int(1);
    st.Info.Rank_Score_1 = in.Int(2);
    st.Info.Rank_Score_2 = in.Int(3);
    st.Info.Rank_Score_3 = in.Int(4);
    in.Next_Line();
    int32_t total = in.Int(1);
    // Checked before use, as the total sizes the area array and bounds the index into Area_ID.
    if (total < 1 || total > MAP_AREA_MAX)
        return false;
    st.Area_Total = total;
    st.Area.reset(new DATA_AREA_INFO[static_cast<size_t>(total)]);
    for (int i = 0; i < total; ++i) {
        DATA_AREA_INFO& a = st.Area[i];
        in.Next_Line();
        int32_t number = in.Int(1);
        // the number places the area on the 3 x 2 play field
        if (number < 0 || number >= MAP_AREA_MAX)
            return false;
        st.Area_ID[i] = number;
        Read_Grid(in, a.Main_Grid, true);
        in.Next_Line();
        // The label line is consumed whether it matches or not; without the label the grid pointer
        // stays null.
        if (in.Field_Is(0, "[Bottom]")) {
            a.Bottom_Grid = New_Grid();
            Read_Grid(in, a.Bottom_Grid.get(), false);
        }
        in.Next_Line();
        if (in.Field_Is(0, "[Top]")) {
            a.Top_Grid = New_Grid();
            Read_Grid(in, a.Top_Grid.get(), false);
        }
    }
    stage = std::move(st);
    return true;
}

// Writes straight into the stage, so after false some areas may already have their new grids. The
// same holds for the lists in the readers below.
bool Map_File::Read_Direction(const char* data, size_t size, Map_Stage& stage)
{
    if (!Has_Areas(stage))
        return false;
    Map_Reader in(data, size);
    for (int i = 0; i < stage.Area_Total; ++i) {
        in.Need_Label("Area");
        DATA_AREA_INFO& a = stage.Area[i];
        a.Direction_Grid = New_Grid();
        Read_Grid(in, a.Direction_Grid.get(), false);
    }
    return in.Whole();
}

bool Map_File::Read_Area_List(const char* data, size_t size, Map_Stage& stage)
{
    if (!Has_Areas(stage))
        return false;
    Map_Reader in(data, size);
    for (int i = 0; i < stage.Area_Total; ++i) {
        DATA_AREA_INFO& a = stage.Area[i];
        in.Need_Label("Area");

        // both corner lists come from one line each, so read them as pairs
        struct Mask
        {
            MAP_POINT From, To;
        };
        std::unique_ptr<Mask[]> masks;
        // The four lists of an area follow in a fixed order: masks, create points, links, boxes.
        // Each label is checked, so a swapped list makes the file fail.
        a.Mask_Total = Read_List(in, "Area_Mask_Total", MAP_MASK_MAX, masks, [](Table_Reader& r, Mask& m) {
            int32_t c1 = r.Int(1), r1 = r.Int(2), c2 = r.Int(3), r2 = r.Int(4);
            if (!Is_Cell(c1) || !Is_Cell(r1) || !Is_Cell(c2) || !Is_Cell(r2))
                return false;
            m.From = {static_cast<uint8_t>(c1), static_cast<uint8_t>(r1)};
            m.To = {static_cast<uint8_t>(c2), static_cast<uint8_t>(r2)};
            return true;
        });
        // Mask_Total is already the number of kept pairs here, which is the length Split_Pairs
        // needs.
        Split_Pairs(a.Mask_Total, masks, a.Mask_From, a.Mask_To);

        // Create points and boxes have the same line form and share this parser.
        auto point = [](Table_Reader& r, MAP_POINT& p) {
            int32_t c = r.Int(1), w = r.Int(2);
            if (!Is_Cell(c) || !Is_Cell(w))
                return false;
            p = {static_cast<uint8_t>(c), static_cast<uint8_t>(w)};
            return true;
        };
        a.Create_Total = Read_List(in, "Area_Block_Create_Total", MAP_CREATE_MAX, a.Create_Point, point);

        struct Link
        {
            MAP_LINK_POINT From, To;
        };
        std::unique_ptr<Link[]> links;
        a.Connect_Total =
            Read_List(in, "Area_Block_Connect_Total", MAP_CONNECT_MAX, links, [&stage](Table_Reader& r, Link& l) {
                int32_t a1 = r.Int(1), c1 = r.Int(2), r1 = r.Int(3), a2 = r.Int(4), c2 = r.Int(5), r2 = r.Int(6);
                // Both ends are checked together, so a link is kept whole or not at all.
                if (!Is_Area_Position(a1, stage) || !Is_Area_Position(a2, stage) || !Is_Cell(c1) || !Is_Cell(r1) ||
                    !Is_Cell(c2) || !Is_Cell(r2))
                    return false;
                l.From = {static_cast<uint8_t>(a1), static_cast<uint8_t>(c1), static_cast<uint8_t>(r1)};
                l.To = {static_cast<uint8_t>(a2), static_cast<uint8_t>(c2), static_cast<uint8_t>(r2)};
                return true;
            });
        Split_Pairs(a.Connect_Total, links, a.Connect_From, a.Connect_To);

        a.Box_Total = Read_List(in, "Area_Block_Box_Total", MAP_BOX_MAX, a.Box_Point, point);
    }
    return in.Whole();
}

bool Map_File::Read_Monster(const char* data, size_t size, Map_Stage& stage, const Content_Tables* tables)
{
    if (!Has_Areas(stage))
        return false;
    Map_Reader in(data, size);
    for (int i = 0; i < stage.Area_Total; ++i) {
        DATA_AREA_INFO& a = stage.Area[i];
        // Each area has its own total line, even for 0 monsters, since the areas are told apart
        // only by their order.
        a.Monster_Total =
            Read_List(in, "Area] Total", MAP_MONSTER_MAX, a.Monster_List, [tables](Table_Reader& r, MAP_MONSTER& m) {
                int32_t id = r.Int(1), x = r.Int(2), y = r.Int(3);
                if (!Monster_Known(tables, id) || !Is_Cell(x) || !Is_Cell(y))
                    return false;
                m.ID = id;
                m.x = static_cast<uint8_t>(x);
                m.y = static_cast<uint8_t>(y);
                return true;
            });
    }
    // An unknown ID or a cell off the grid only drops that monster; false means the text itself
    // was cut short or wrongly labelled.
    return in.Whole();
}

bool Map_File::Read_Tile(const char* data, size_t size, Map_Stage& stage, const Content_Tables* tables)
{
    if (!Has_Areas(stage))
        return false;
    Map_Reader in(data, size);
    for (int i = 0; i < stage.Area_Total; ++i) {
        DATA_AREA_INFO& a = stage.Area[i];
        Read_Entries(in, "Tile] Total", stage, a.Tile_List, a.Tile_Total, MAP_TILE_MAX, Tile_Known, tables);
    }
    return in.Whole();
}

bool Map_File::Read_Object(const char* data, size_t size, Map_Stage& stage, const Content_Tables* tables)
{
    if (!Has_Areas(stage))
        return false;
    Map_Reader in(data, size);
    for (int i = 0; i < stage.Area_Total; ++i) {
        DATA_AREA_INFO& a = stage.Area[i];
        Read_Entries(in, "Object] Total", stage, a.Object_List, a.Object_Total, MAP_OBJECT_MAX, Object_Known, tables);
    }
    return in.Whole();
}

bool Map_File::Read_Goals(const char* data, size_t size, MAP_INFO& info, int32_t& area_total)
{
    Table_Reader in(data, size);
    MAP_INFO m;
    // Only goals are read, so the move count and the rank scores in info come back as 0.
    std::memset(&m, 0, sizeof(m));
    in.Next_Line();
    in.Next_Line();
    m.Target_Type_0 = static_cast<uint8_t>(in.Int(0));
    m.Target_Count_0 = in.Int(1);
    m.Target_Type_1 = static_cast<uint8_t>(in.Int(2));
    m.Target_Count_1 = in.Int(3);
    m.Target_Type_2 = static_cast<uint8_t>(in.Int(4));
    m.Target_Count_2 = in.Int(5);
    // Passes over the title and value lines of moves and scores to reach the Area_Total line.
    in.Skip_Lines(2);
    in.Next_Line();
    int32_t total = in.Int(1);
    if (total < 1 || total > MAP_AREA_MAX)
        return false;
    // The outputs are set only after the total has passed, so on false both keep their old values.
    info = m;
    area_total = total;
    return true;
}

// Collects each object number once. The list must come in with -1 in its free slots; numbers
// already there stay, so calls for several maps can add to one list.
void Map_File::Read_Object_Numbers(const char* data, size_t size, int32_t area_total, int32_t list[16],
                                   const Content_Tables* tables)
{
    if (area_total < 1 || area_total > MAP_AREA_MAX)
        return;
    Table_Reader in(data, size);
    for (int i = 0; i < area_total; ++i) {
        in.Next_Line();
        int32_t n = in.Int(1);
        for (int32_t r = 0; r < n; ++r) {
            if (!in.Next_Line())
                return;
            int32_t id = in.Int(1), area = in.Int(2), x = in.Int(3), y = in.Int(4);
            // the same entries the stage loader would place
            if (!Object_Known(tables, id) || area < 0 || area >= area_total || !Is_Cell(x) || !Is_Cell(y))
                continue;
            bool listed = false;
            int free_slot = -1;
            // The scan goes through all 16 slots even after a free one turns up, since the number
            // may stand further on. With 4 in slot 0 and the rest free, 9 goes to slot 1 and a
            // second 9 is skipped.
            for (int k = 0; k < 16; ++k) {
                if (list[k] == id)
                    listed = true;
                else if (list[k] == -1 && free_slot < 0)
                    free_slot = k;
            }
            // When all slots are taken, further new numbers are left out.
            if (!listed && free_slot >= 0)
                list[free_slot] = id;
        }
    }
}
