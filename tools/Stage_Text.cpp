/*
 * Turns the text description of a stage into a Map_Stage. Each line is cut into words and the
 * first word picks the statement: stage-wide values go straight into stage.Info, while area
 * statements gather in the Area_Text opened by the latest "area" line. After the last line the
 * whole is checked and every gathered area is copied into the arrays the stage owns. The first
 * error ends the parse with its line number and may leave the stage partly filled, so its contents
 * count only when the result is true. The stage should come in fresh, since the closing checks
 * read zero as "not given".
 */
#include "Stage_Text.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

// Growing lists for one area while its statements are read, because the final arrays need their
// lengths up front. From and To lists run in parallel: entry n of one belongs to entry n of the
// other.
struct Area_Text
{
    int Number = 0;
    uint8_t Main[MAP_CELLS] = {};
    // Decides whether the area gets a direction grid at all; the bottom and top grids are made
    // even when the text has none.
    bool Has_Dir = false;
    uint8_t Bottom[MAP_CELLS] = {};
    uint8_t Top[MAP_CELLS] = {};
    uint8_t Dir[MAP_CELLS];
    std::vector<MAP_POINT> Mask_From, Mask_To, Create, Box;
    std::vector<MAP_LINK_POINT> Link_From, Link_To;
    std::vector<MAP_MONSTER> Monsters;
    std::vector<MAP_ENTRY> Tiles, Objects;

    // The same value that '.' stands for in a dir grid.
    Area_Text() { std::memset(Dir, 204, sizeof(Dir)); }
};

// Everything from '#' on is dropped, so "kinds 4 # easy" gives two words and a line holding only a
// remark gives none.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> w;
    std::istringstream in(line.substr(0, line.find('#')));
    std::string s;
    while (in >> s)
        w.push_back(s);
    return w;
}

bool Number(const std::string& s, int lo, int hi, int& out)
{
    return Stage_Text_Number(s, lo, hi, out);
}

// The column goes to y and the row to x, the order in which grids are indexed (y * 9 + x). The
// point is written only when both words are in range.
bool Cell(const std::string& c, const std::string& r, MAP_POINT& p)
{
    int col, row;
    if (!Number(c, 0, 8, col) || !Number(r, 0, 8, row))
        return false;
    p.y = static_cast<uint8_t>(col);
    p.x = static_cast<uint8_t>(row);
    return true;
}

// An empty list becomes a null array, which goes with a total of 0.
template <class T>
std::unique_ptr<T[]> Copy(const std::vector<T>& v)
{
    if (v.empty())
        return nullptr;
    std::unique_ptr<T[]> out(new T[v.size()]);
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = v[i];
    return out;
}

std::unique_ptr<uint8_t[]> Grid(const uint8_t* g)
{
    std::unique_ptr<uint8_t[]> out(new uint8_t[MAP_CELLS]);
    std::memcpy(out.get(), g, MAP_CELLS);
    return out;
}

} // namespace

// Reads a whole word as a decimal number and leaves out untouched on failure. The end test rejects
// "12x"; an empty string would pass that test, so it is checked separately. A number too long for
// strtol comes back as the limit of long, which the range test then judges.
bool Stage_Text_Number(const std::string& s, int lo, int hi, int& out)
{
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < lo || v > hi)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool Stage_Text_Parse(const std::string& text, Map_Stage& stage, std::string& error, Stage_Text_Lines* lines_out)
{
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        std::string l;
        while (std::getline(in, l)) {
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            lines.push_back(l);
        }
    }
    std::vector<Area_Text> areas;
    int goals = 0;
    // Lives outside the loop because fail reports it as a line number counted from 1, and because
    // the grid statements move it forward themselves.
    size_t i = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(i + 1) + ": " + what;
        return false;
    };
    for (; i < lines.size(); ++i) {
        std::vector<std::string> w = Words(lines[i]);
        if (w.empty())
            continue;
        const std::string& k = w[0];
        int a = 0, b = 0, c = 0;
        if (k == "goal") {
            // The word count is tested first, so w[1] and w[2] exist when read, and the goal count
            // is tested before it indexes the three slots.
            if (w.size() != 3 || goals >= 3 || !Number(w[1], 0, 255, a) || !Number(w[2], 0, 1000000, b))
                return fail("goal TYPE COUNT, at most three");
            uint8_t* type[3] = {&stage.Info.Target_Type_0, &stage.Info.Target_Type_1, &stage.Info.Target_Type_2};
            int32_t* count[3] = {&stage.Info.Target_Count_0, &stage.Info.Target_Count_1, &stage.Info.Target_Count_2};
            *type[goals] = static_cast<uint8_t>(a);
            *count[goals] = b;
            if (lines_out)
                lines_out->Goal[goals] = static_cast<int>(i + 1);
            ++goals;
        } else if (k == "kinds") {
            if (w.size() != 2 || !Number(w[1], 3, 6, a))
                return fail("kinds 3-6");
            stage.Info.Block_Kind_Count = static_cast<uint8_t>(a);
        } else if (k == "moves") {
            if (w.size() != 2 || !Number(w[1], 1, 999, a))
                return fail("moves N");
            stage.Info.Move_Count = a;
        } else if (k == "scores") {
            // Strictly rising from 0 or more, so S3 is at least 2 and a zero there can later mean
            // that no scores were given.
            if (w.size() != 4 || !Number(w[1], 0, 10000000, a) || !Number(w[2], 0, 10000000, b) ||
                !Number(w[3], 0, 10000000, c) || !(a < b && b < c))
                return fail("scores S1 < S2 < S3");
            stage.Info.Rank_Score_1 = a;
            stage.Info.Rank_Score_2 = b;
            stage.Info.Rank_Score_3 = c;
        } else if (k == "area") {
            if (w.size() != 2 || !Number(w[1], 0, 5, a) || areas.size() >= MAP_AREA_MAX)
                return fail("area 0-5, at most six");
            areas.emplace_back();
            areas.back().Number = a;
        } else if (areas.empty()) {
            // Every statement below writes to areas.back(), so this test has to come first. A
            // misspelt word ahead of the first area gets this message too.
            return fail("'" + k + "' before the first area");
        } else if (k == "main" || k == "bottom" || k == "top" || k == "dir") {
            Area_Text& at = areas.back();
            uint8_t* g = k == "main" ? at.Main : k == "bottom" ? at.Bottom : k == "top" ? at.Top : at.Dir;
            uint8_t fill = k == "dir" ? 204 : 0;
            if (k == "dir")
                at.Has_Dir = true;
            for (int line = 0; line < 9; ++line) {
                // Steps over the nine grid lines so that the outer loop resumes after them, and
                // makes an error name the grid line at fault. A blank line inside a grid, or the
                // end of the text, yields no words and fails.
                ++i;
                std::vector<std::string> cells = i < lines.size() ? Words(lines[i]) : std::vector<std::string>();
                if (cells.size() != 9)
                    return fail("a grid line holds nine cells");
                // The first line written is column 8 and the last is column 0: the fifth value of
                // the first line lands in cell 8 * 9 + 4 = 76.
                int col = 8 - line;
                for (int row = 0; row < 9; ++row) {
                    int v = fill;
                    if (cells[row] != "." && !Number(cells[row], 0, 255, v))
                        return fail("cell value 0-255 or '.'");
                    if (k == "main" && Map_File::Is_Bad_Main_Code(static_cast<uint8_t>(v)))
                        return fail("main code names no colour");
                    g[col * 9 + row] = static_cast<uint8_t>(v);
                }
            }
        } else if (k == "mask") {
            MAP_POINT f, t;
            if (w.size() != 5 || !Cell(w[1], w[2], f) || !Cell(w[3], w[4], t) || f.y > t.y || f.x > t.x)
                return fail("mask C1 R1 C2 R2 with C1 <= C2, R1 <= R2");
            areas.back().Mask_From.push_back(f);
            areas.back().Mask_To.push_back(t);
        } else if (k == "spawn") {
            // Without a dash both ends read the same word, so "4" is the range 4 to 4; "2-5" adds
            // four points. "-3" fails because the part before the dash is empty.
            std::string rows = w.size() == 3 ? w[2] : "";
            size_t dash = rows.find('-');
            int r1, r2, col;
            if (w.size() != 3 || !Number(w[1], 0, 8, col) || !Number(rows.substr(0, dash), 0, 8, r1) ||
                !Number(dash == std::string::npos ? rows : rows.substr(dash + 1), 0, 8, r2) || r1 > r2)
                return fail("spawn C R or spawn C R1-R2");
            for (int r = r1; r <= r2; ++r)
                areas.back().Create.push_back(MAP_POINT{static_cast<uint8_t>(col), static_cast<uint8_t>(r)});
        } else if (k == "link") {
            MAP_POINT f, t;
            int a1, a2;
            if (w.size() != 7 || !Number(w[1], 0, 5, a1) || !Cell(w[2], w[3], f) || !Number(w[4], 0, 5, a2) ||
                !Cell(w[5], w[6], t))
                return fail("link A1 C1 R1 A2 C2 R2");
            areas.back().Link_From.push_back(MAP_LINK_POINT{static_cast<uint8_t>(a1), f.y, f.x});
            areas.back().Link_To.push_back(MAP_LINK_POINT{static_cast<uint8_t>(a2), t.y, t.x});
        } else if (k == "dish") {
            MAP_POINT p;
            if (w.size() != 3 || !Cell(w[1], w[2], p))
                return fail("dish C R");
            areas.back().Box.push_back(p);
        } else if (k == "monster" || k == "tile" || k == "object") {
            // These three take the row before the column, the other way round from mask, spawn,
            // link and dish.
            int id, row, col;
            if (w.size() != 4 || !Number(w[1], 0, 254, id) || !Number(w[2], 0, 8, row) || !Number(w[3], 0, 8, col))
                return fail(k + " N ROW COL");
            // The area's position in the text, not the number written after "area".
            uint8_t pos = static_cast<uint8_t>(areas.size() - 1);
            if (k == "monster")
                areas.back().Monsters.push_back(MAP_MONSTER{id, static_cast<uint8_t>(row), static_cast<uint8_t>(col)});
            else
                (k == "tile" ? areas.back().Tiles : areas.back().Objects)
                    .push_back(MAP_ENTRY{id, static_cast<uint8_t>(row), static_cast<uint8_t>(col), pos});
        } else {
            return fail("unknown statement '" + k + "'");
        }
    }
    // Errors from here on concern the whole stage, so they point just past the last line.
    i = lines.size();
    if (areas.empty())
        return fail("no area");
    // Zero works as "missing" for the other three since their statements refuse it, but a goal may
    // be written with type and count 0, so goals are counted.
    if (goals == 0 || stage.Info.Block_Kind_Count == 0 || stage.Info.Move_Count == 0 || stage.Info.Rank_Score_3 == 0)
        return fail("goal, kinds, moves and scores are needed");
    stage.Area_Total = static_cast<int32_t>(areas.size());
    stage.Area.reset(new DATA_AREA_INFO[areas.size()]);
    for (size_t p = 0; p < areas.size(); ++p) {
        Area_Text& at = areas[p];
        if (at.Mask_From.empty() || at.Create.empty())
            return fail("area position " + std::to_string(p) + " needs a mask and a spawn point");
        if (at.Mask_From.size() > MAP_MASK_MAX || at.Create.size() > MAP_CREATE_MAX ||
            at.Link_From.size() > MAP_CONNECT_MAX || at.Box.size() > MAP_BOX_MAX ||
            at.Monsters.size() > MAP_MONSTER_MAX || at.Tiles.size() > MAP_TILE_MAX ||
            at.Objects.size() > MAP_OBJECT_MAX)
            return fail("area position " + std::to_string(p) + " holds more than the editor can");
        // Checked only now because a link may lead to an area written further down. With two
        // areas, destinations 0 and 1 pass and 2 fails.
        for (const MAP_LINK_POINT& l : at.Link_To)
            if (l.Area >= areas.size())
                return fail("a link leads to an area position the stage lacks");
        // Keeps the written number beside the position, which is what indexes the areas.
        stage.Area_ID[p] = at.Number;
        DATA_AREA_INFO& a = stage.Area[p];
        std::memcpy(a.Main_Grid, at.Main, MAP_CELLS);
        a.Bottom_Grid = Grid(at.Bottom);
        a.Top_Grid = Grid(at.Top);
        if (at.Has_Dir)
            a.Direction_Grid = Grid(at.Dir);
        // Each total is taken from the same list as its array, so the two agree; the From list
        // speaks for its To partner as well.
        a.Mask_From = Copy(at.Mask_From);
        a.Mask_To = Copy(at.Mask_To);
        a.Mask_Total = static_cast<int32_t>(at.Mask_From.size());
        a.Create_Point = Copy(at.Create);
        a.Create_Total = static_cast<int32_t>(at.Create.size());
        a.Connect_From = Copy(at.Link_From);
        a.Connect_To = Copy(at.Link_To);
        a.Connect_Total = static_cast<int32_t>(at.Link_From.size());
        a.Box_Point = Copy(at.Box);
        a.Box_Total = static_cast<int32_t>(at.Box.size());
        a.Monster_List = Copy(at.Monsters);
        a.Monster_Total = static_cast<int32_t>(at.Monsters.size());
        a.Tile_List = Copy(at.Tiles);
        a.Tile_Total = static_cast<int32_t>(at.Tiles.size());
        a.Object_List = Copy(at.Objects);
        a.Object_Total = static_cast<int32_t>(at.Objects.size());
    }
    return true;
}
