/*
 * Tests a stage held in memory against the playing rules and reports the first one it breaks, with
 * the file to blame. Map_Rules_Check takes the header first, then the cells of each area, and last
 * the monster squares if it was given their sizes. The helpers return an empty string when they
 * find nothing, and the caller turns other text into a Map_Fault. Nothing here changes the stage.
 */
#include "core/data/Map_Rules.h"

#include <string>

#include "core/data/Content_Info.h"
#include "core/data/Content_Tables.h"

namespace {

// The cells the masks mark, both corners inclusive; reversed corners mark
// nothing, as the board builds them.
void Mark_In_Play(const DATA_AREA_INFO& a, bool (&in_play)[MAP_CELLS])
{
    for (bool& c : in_play)
        c = false;
    for (int m = 0; m < a.Mask_Total; ++m) {
        const MAP_POINT& from = a.Mask_From[m];
        const MAP_POINT& to = a.Mask_To[m];
        for (int col = from.y; col <= to.y && col < 9; ++col)
            for (int row = from.x; row <= to.x && row < 9; ++row)
                in_play[col * 9 + row] = true;
    }
}

std::string Area_Fault(const DATA_AREA_INFO& a, int i)
{
    bool in_play[MAP_CELLS];
    Mark_In_Play(a, in_play);
    bool any = false;
    for (bool c : in_play)
        any = any || c;
    const std::string area = "area " + std::to_string(i);
    if (!any)
        return area + " has no cell in play";
    // a block told to flow nowhere the board knows never comes to rest
    if (a.Direction_Grid)
        for (int k = 0; k < MAP_CELLS; ++k) {
            // Only cells in play are judged. An absent grid needs no test, since it stands for 204
            // everywhere, which is in range.
            const int d = a.Direction_Grid[k];
            if (in_play[k] && (d < MAP_DIRECTION_FIRST || d > MAP_DIRECTION_LAST))
                return area + ": direction " + std::to_string(d) + " at line " + std::to_string(k / 9) + " column " +
                       std::to_string(k % 9) + " is none the board knows";
        }
    // One spawn point in play is enough, so the first match ends the check as passed.
    for (int k = 0; k < a.Create_Total; ++k)
        if (in_play[a.Create_Point[k].y * 9 + a.Create_Point[k].x])
            return "";
    return area + " has no spawn point";
}

std::string Monster_Fault(const DATA_AREA_INFO& a, int i, const Content_Tables& sizes)
{
    for (int k = 0; k < a.Monster_Total && a.Monster_List; ++k) {
        const MAP_MONSTER& m = a.Monster_List[k];
        // A free slot, or an id that yields no record, has no size to test and is passed over.
        const Monster_Info* rec = m.ID == MAP_MONSTER_FREE ? nullptr : sizes.Get_MONSTER_INFO(m.ID);
        int r0 = 0, c0 = 0;
        if (rec && !Map_Monster_Anchor(rec->Width, rec->Height, m.x, m.y, r0, c0))
            return "area " + std::to_string(i) + ": monster " + std::to_string(m.ID) + " (" +
                   std::to_string(rec->Width) + "x" + std::to_string(rec->Height) + ") at x " + std::to_string(m.x) +
                   ", y " + std::to_string(m.y) + " leaves the grid";
    }
    return "";
}

} // namespace

bool Map_Monster_Anchor(int width, int height, int row, int col, int& row0, int& col0)
{
    // Width 3 at row 4 starts at 3 and covers 3 to 5; width 2 at row 4 covers 4 and 5. At row 8
    // width 2 would end past the grid, and at row 0 width 3 would start at -1, so both give false.
    // The outputs are written either way.
    row0 = width % 2 ? row - width / 2 : row;
    col0 = height % 2 ? col - height / 2 : col;
    return row0 >= 0 && col0 >= 0 && row0 + width <= 9 && col0 + height <= 9;
}

std::string Map_Fault::Line(int n) const
{
    const std::string stage = "stage " + std::to_string(n) + ": ";
    if (Unread)
        return stage + "cannot read " + Map_File::File_Name(n, File);
    return stage + Map_File::File_Name(n, File) + ": " + What;
}

Map_Fault Map_Rules_Check(const Map_Stage& stage, const Content_Tables* sizes)
{
    // File starts as MAIN, so the header faults below need not set it.
    Map_Fault f;
    const int kinds = stage.Info.Block_Kind_Count;
    if (kinds < MAP_KINDS_MIN || kinds > MAP_KINDS_MAX) {
        f.What = "block kinds " + std::to_string(kinds) + ", outside " + std::to_string(MAP_KINDS_MIN) + "-" +
                 std::to_string(MAP_KINDS_MAX);
        return f;
    }
    if (stage.Info.Move_Count < MAP_MOVES_MIN) {
        f.What = "moves " + std::to_string(stage.Info.Move_Count) + ", below " + std::to_string(MAP_MOVES_MIN);
        return f;
    }
    for (int i = 0; i < stage.Area_Total && stage.Area; ++i) {
        std::string what = Area_Fault(stage.Area[i], i);
        if (!what.empty()) {
            f.File = Map_File::AREA_LIST;
            f.What = what;
            return f;
        }
    }
    // A second loop, so a cell fault in a later area is reported before a monster fault in an
    // earlier one.
    for (int i = 0; sizes && i < stage.Area_Total && stage.Area; ++i) {
        std::string what = Monster_Fault(stage.Area[i], i, *sizes);
        if (!what.empty()) {
            f.File = Map_File::MONSTER;
            f.What = what;
            return f;
        }
    }
    return f;
}
