/*
 * Turns a written plan into stage descriptions as text, and decides whether a tuned stage may be
 * used. Stage_Plan_Read checks each plan line's fields and refuses overlapping ranges;
 * Stage_Generate then builds a stage from one plan line, with draws seeded by the stage number
 * alone, so the same input gives the same text. A hash of the untuned text is the stage's key.
 * Stage_Tuning_Read and Stage_Tuning_Text carry search results from and to text, and Stage_Tuned
 * accepts a result only when its key still matches and its win rate fits the stage's band.
 */
#include "stages/Stage_Plan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Stage_Text.h"
#include "core/data/Content_Tables.h"

namespace {

// ---- the names a plan line may use ----

// Column heights, left to right: cells 0 to height - 1 of each line are in
// play, and new blocks enter at the top cell of every column.
struct Shape
{
    const char* Name;
    int Height[9];
};
const Shape SHAPES[] = {
    {"full", {9, 9, 9, 9, 9, 9, 9, 9, 9}},  {"narrow", {0, 9, 9, 9, 9, 9, 9, 9, 0}},
    {"low", {7, 7, 7, 7, 7, 7, 7, 7, 7}},   {"hill", {6, 7, 8, 9, 9, 9, 8, 7, 6}},
    {"vee", {9, 9, 8, 7, 6, 7, 8, 9, 9}},   {"towers", {9, 9, 7, 7, 7, 7, 7, 9, 9}},
    {"steps", {9, 9, 9, 8, 8, 8, 7, 7, 7}}, {"slim", {0, 0, 9, 9, 9, 9, 9, 0, 0}},
};

// Goals: how each is laid on the board, and whether it is a goal of things
// on the map (the stage then moves on from area to area as each is cleared).
const char* const GOALS[] = {"colour", "colours", "score", "rocket", "bomb", "colourbomb", "slate",   "live", "rock",
                             "rock2",  "crown",   "seed",  "grail",  "gold", "object",     "monster", "stone"};
// These names must be spelled as in GOALS, since Is_Map_Thing compares the text. Leaving a name
// out gives its goal a single area, whatever the plan line's areas field says.
const char* const MAP_THINGS[] = {"slate", "live",  "rock", "rock2",   "crown",
                                  "seed",  "grail", "gold", "monster", "stone"};
const char* const OBSTACLES[] = {"none",   "frost", "box",   "box2",     "chain",   "metal",
                                 "metal2", "rock",  "stone", "timebomb", "treasure"};
// Squares of four match from stage 501, and stones are of those stages.
constexpr int SQUARES_FROM = 501;

bool Known(const char* const* names, size_t count, const std::string& name)
{
    for (size_t i = 0; i < count; ++i)
        if (name == names[i])
            return true;
    return false;
}

template <size_t N>
bool Known(const char* const (&names)[N], const std::string& name)
{
    return Known(names, N, name);
}

const Shape* Find_Shape(const std::string& name)
{
    for (const Shape& s : SHAPES)
        if (name == s.Name)
            return &s;
    return nullptr;
}

// ---- reading ----

std::vector<std::string> Split(const std::string& text, char by)
{
    // An empty text gives no parts, so "goals=" reads like "goals=-". A gap in the middle, as in
    // "box,,rock", gives an empty part, which the callers refuse as an unknown name, while a
    // single trailing comma adds nothing.
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, by))
        out.push_back(part);
    return out;
}

bool Whole(const std::string& s, int lo, int hi, int& out)
{
    return Stage_Text_Number(s, lo, hi, out);
}

// "A" or "A-B" with lo <= A <= B <= hi.
bool Span(const std::string& s, int lo, int hi, int& a, int& b)
{
    // The first dash splits the range, and a lone number fills both ends: "7" gives 7 and 7. The
    // outputs may be partly written when this returns false, so a caller must drop them on
    // failure.
    const size_t dash = s.find('-');
    if (dash == std::string::npos) {
        if (!Whole(s, lo, hi, a))
            return false;
        b = a;
        return true;
    }
    return Whole(s.substr(0, dash), lo, hi, a) && Whole(s.substr(dash + 1), lo, hi, b) && a <= b;
}

// One "key=value" of a plan line into the line; "" when it reads, else what is wrong.
std::string Read_Field(const std::string& key, const std::string& value, const Content_Tables& tables, Plan_Line& l)
{
    // A lone "-" stands for an empty list. Obstacles, monsters and objects accept that, while
    // shapes and goals refuse it because Parts_Of takes a remainder by their size.
    const std::vector<std::string> items = value == "-" ? std::vector<std::string>() : Split(value, ',');
    // The list is stored only once every name is known. Repeats are kept and act as weights: with
    // goals "score,score,bomb" two stages in three are score stages.
    auto names = [&](const char* const* known, size_t count, const char* what, std::vector<std::string>& into) {
        for (const std::string& n : items)
            if (!Known(known, count, n))
                return std::string("unknown ") + what + " \"" + n + "\"";
        into = items;
        return std::string();
    };
    if (key == "shapes") {
        for (const std::string& n : items)
            if (!Find_Shape(n))
                return "unknown shape \"" + n + "\"";
        l.Shapes = items;
        return items.empty() ? "shapes names none" : "";
    }
    if (key == "goals") {
        std::string e = names(GOALS, sizeof(GOALS) / sizeof(*GOALS), "goal", l.Goals);
        return e.empty() && items.empty() ? "goals names none" : e;
    }
    if (key == "obstacles")
        return names(OBSTACLES, sizeof(OBSTACLES) / sizeof(*OBSTACLES), "obstacle", l.Obstacles);
    if (key == "monsters" || key == "objects") {
        const bool monsters = key == "monsters";
        std::vector<int>& into = monsters ? l.Monsters : l.Objects;
        // Clearing first lets a key given twice on one line replace the earlier list rather than
        // add to it, as the name lists do.
        into.clear();
        for (const std::string& n : items) {
            int id = 0;
            bool known = Whole(n, 0, 255, id);
            if (known && monsters)
                known = tables.Get_MONSTER_INFO(id) != nullptr;
            if (known && !monsters) {
                known = false;
                // An object is looked up by its ID, which need not be its position in the table,
                // so the whole table is searched.
                for (int i = 0; i < tables.Get_Object_Total(); ++i)
                    known = known || tables.Get_OBJECT_INFO(i)->ID == id;
            }
            if (!known)
                return std::string("unknown ") + (monsters ? "monster" : "object") + " \"" + n + "\"";
            into.push_back(id);
        }
        return "";
    }
    if (key == "areas")
        return Span(value, 1, 3, l.Areas_Least, l.Areas_Most) ? "" : "areas needs 1-3 or a range of them";
    if (key == "kinds")
        return Span(value, 3, 6, l.Kinds_Least, l.Kinds_Most) ? "" : "kinds needs 3-6 or a range of them";
    if (key == "moves")
        return Span(value, 5, 99, l.Moves_Least, l.Moves_Most) ? "" : "moves needs 5-99 or a range of them";
    if (key == "stars") {
        if (items.size() != 3)
            return "stars needs three points a move";
        // Each star must beat the one before, so 100,200,300 reads and 100,100,300 does not.
        // Text_Of multiplies these by the moves to get the score marks.
        for (int i = 0; i < 3; ++i)
            if (!Whole(items[i], 1, 10000, l.Stars[i]) || (i > 0 && l.Stars[i] <= l.Stars[i - 1]))
                return "stars needs three points a move, each bigger than the one before";
        return "";
    }
    return "unknown field \"" + key + "\"";
}

bool Uses(const std::vector<std::string>& list, const char* name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Needs at least one word, which Stage_Plan_Read ensures by skipping blank lines. The fields may
// come in any order, so the checks that compare two fields wait until all of them are read.
std::string Read_Line(const std::vector<std::string>& words, const Content_Tables& tables, Plan_Line& l)
{
    if (!Span(words[0], 1, 1000, l.From, l.To))
        return "the range \"" + words[0] + "\" is not FROM-TO within 1-1000";
    // Tracks only the four required keys. The others may be left out and keep the values a fresh
    // Plan_Line starts with.
    bool seen[4] = {};
    const char* const needed[4] = {"shapes", "goals", "moves", "stars"};
    for (size_t w = 1; w < words.size(); ++w) {
        const size_t equals = words[w].find('=');
        if (equals == std::string::npos)
            return "\"" + words[w] + "\" is not KEY=VALUE";
        const std::string key = words[w].substr(0, equals);
        std::string e = Read_Field(key, words[w].substr(equals + 1), tables, l);
        if (!e.empty())
            return e;
        for (int k = 0; k < 4; ++k)
            seen[k] = seen[k] || key == needed[k];
    }
    for (int k = 0; k < 4; ++k)
        if (!seen[k])
            return std::string("the line names no ") + needed[k];
    // Only the start of the range matters: a line for 495-510 that names stones is refused as a
    // whole, because its first six stages come before 501.
    if (l.From < SQUARES_FROM && (Uses(l.Goals, "stone") || Uses(l.Obstacles, "stone")))
        return "stones come from stage " + std::to_string(SQUARES_FROM) + ", where squares match";
    // Lay_Goal takes a remainder by the size of this list, so an empty one must be stopped here;
    // the same goes for objects below.
    if (Uses(l.Goals, "monster") && l.Monsters.empty())
        return "a monster goal needs monsters";
    if (Uses(l.Goals, "object") && l.Objects.empty())
        return "an object goal needs objects";
    return "";
}

// ---- making a stage ----

// A small generator of our own, so a stage never depends on the C library's.
struct Rng
{
    // Moves on with each draw, so a stage depends on the exact number and order of draws. Adding,
    // removing or reordering one changes everything drawn after it, and with it the stage's text
    // and key.
    uint64_t State;
    explicit Rng(uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E5ull) {}
    uint32_t Next()
    {
        uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
    }
    // Gives 0 to n - 1. When n is zero or less it gives 0 without taking a draw, which leaves the
    // state as it was.
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }
    // Both ends are included: Between(3, 6) is 3 + Below(4), so 3, 4, 5 or 6.
    int Between(int a, int b) { return a + Below(b - a + 1); }
};

// The 32-bit FNV-1a hash, used as the stage key that tuning results are stored with. Changing it
// makes every stored key stale.
uint32_t Fnv(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

// Easy, middling or hard by the stage's place in its run of ten.
int Tier(int n)
{
    // Stage 1 has place 0 and stage 10 has place 9, both easy; stage 4 has place 3 and is
    // middling; stage 7 has place 6 and is hard. The last stage of each ten is easy again.
    const int place = (n - 1) % 10;
    if (place == 9 || place <= 2)
        return 0;
    return place <= 5 ? 1 : 2;
}

// One area while it is being filled. In this code col counts lines up from the bottom and row
// counts across from the left, so cell (col, row) sits at col * 9 + row in each grid, and Height
// is indexed by row. Swapping the two still compiles but turns the board on its side.
struct Area_Made
{
    int Height[9] = {};
    int Main[81] = {}, Bottom[81] = {}, Top[81] = {};
    // Marks cells held by something that leaves no code in a grid, such as the dish under a grail,
    // so that Free refuses them.
    bool Taken[81] = {};
    std::vector<std::string> Lines; // monsters, objects, dishes
    // How many stones the goal itself laid here. Stones laid as an obstacle are not counted, and
    // Parts_Of sizes this area's goal from it.
    int Stones = 0;

    bool In_Play(int col, int row) const { return col >= 0 && col < Height[row]; }
    // A cell nothing stands on, below its column's top (where blocks enter).
    bool Free(int col, int row) const
    {
        // All three grids must be empty, so later pieces land beside slate, boxes and the like and
        // not on top of them. A column of height 0 has no free cell.
        const int k = col * 9 + row;
        return col < Height[row] - 1 && !Taken[k] && Main[k] == 0 && Top[k] == 0 && Bottom[k] == 0;
    }
    std::vector<int> Free_Cells(int lowest = 0, int highest = 8) const
    {
        std::vector<int> out;
        for (int col = lowest; col <= highest; ++col)
            for (int row = 0; row < 9; ++row)
                if (Free(col, row))
                    out.push_back(col * 9 + row);
        return out;
    }
    int Cells_In_Play() const
    {
        int n = 0;
        for (int h : Height)
            n += h;
        return n;
    }
};

void Shuffle(std::vector<int>& v, Rng& rng)
{
    // Walks from the end and swaps each place with one at or before it. It takes one draw for each
    // cell but one, so the number of free cells also decides where the generator stands
    // afterwards.
    for (size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[static_cast<size_t>(rng.Below(static_cast<int>(i)))]);
}

// Up to count free cells, spread by the generator.
std::vector<int> Pick(const Area_Made& a, int count, Rng& rng, int lowest = 0, int highest = 8)
{
    std::vector<int> cells = a.Free_Cells(lowest, highest);
    Shuffle(cells, rng);
    if (static_cast<int>(cells.size()) > count)
        cells.resize(static_cast<size_t>(count));
    // Sorting after the cut keeps the random choice but puts the cells in board order, so callers
    // that draw again for each cell do so from the bottom line up.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// A block of w x h free cells, nearest the middle of the board; its
// lower-left cell, or -1 when none fits.
int Block_At(const Area_Made& a, int w, int h, Rng& rng)
{
    int best = -1, best_far = 1000;
    // Moves the target by half a cell or not at all, so that blocks of one size do not land on the
    // same spot in every stage.
    const int jitter = rng.Below(2);
    // The bound of 8 leaves the top line of the board out, and Free does the same for the top cell
    // of shorter columns.
    for (int col = 0; col + h <= 8; ++col)
        for (int row = 0; row + w <= 9; ++row) {
            bool fits = true;
            for (int c = col; c < col + h && fits; ++c)
                for (int r = row; r < row + w && fits; ++r)
                    fits = a.Free(c, r);
            // Distances are doubled to stay in whole numbers. For a 2 x 2 block without jitter,
            // col 3 gives 0 and rows 3 and 4 both give 1; the strict comparison below keeps the
            // first found, row 3.
            const int far = std::abs(2 * col + h - 8 - jitter) + std::abs(2 * row + w - 9 + jitter);
            if (fits && far < best_far) {
                best = col * 9 + row;
                best_far = far;
            }
        }
    return best;
}

// Writes the code into every cell of the block, which makes them no longer free, so a second block
// cannot overlap the first. When nothing fits, corner is -1 and the area is unchanged.
bool Place_Block(Area_Made& a, int w, int h, int code, Rng& rng, int& corner)
{
    corner = Block_At(a, w, h, rng);
    if (corner < 0)
        return false;
    for (int c = corner / 9; c < corner / 9 + h; ++c)
        for (int r = corner % 9; r < corner % 9 + w; ++r)
            a.Main[c * 9 + r] = code;
    return true;
}

// A rectangle of about count free cells from the third line up, as wide as it can be.
std::vector<int> Patch(const Area_Made& a, int count, Rng& rng)
{
    std::vector<int> cells;
    // For a count of 12 the width is 4 or 5, and it stays within 3 to 7 for any count. The start
    // is centred and then moved by up to one column.
    int width = std::min(7, std::max(3, count / 3 + rng.Below(2)));
    int first_row = (9 - width) / 2 + rng.Between(-1, 1);
    first_row = std::max(0, std::min(9 - width, first_row));
    // Cells that are not free are skipped and the patch grows upward to make up for them. It may
    // still end short of count when the shape runs out of room, so callers count what they laid.
    for (int col = 2; col < 9 && static_cast<int>(cells.size()) < count; ++col)
        for (int row = first_row; row < first_row + width && static_cast<int>(cells.size()) < count; ++row)
            if (a.Free(col, row))
                cells.push_back(col * 9 + row);
    return cells;
}

// Also hands back the object's position in the table, which the stage text uses, while the grid
// and the goal use its ID. The position is left alone when the ID is not found.
const Object_Info* Object_Of(const Content_Tables& tables, int id, int& place)
{
    for (int i = 0; i < tables.Get_Object_Total(); ++i)
        if (tables.Get_OBJECT_INFO(i)->ID == id) {
            place = i;
            return tables.Get_OBJECT_INFO(i);
        }
    return nullptr;
}

struct Stage_Parts
{
    std::vector<std::pair<int, int>> Goals; // type, count
    int Kinds = 4;
    std::vector<Area_Made> Areas;
    std::string Goal, Shape_Name, Obstacle;
};

// The goal's things laid on one area; how many were laid.
int Lay_Goal(const std::string& goal, Area_Made& a, const Plan_Line& line, const Content_Tables& tables, int n,
             int size, Rng& rng)
{
    int laid = 0;
    if (goal == "slate" || goal == "live") {
        const bool live = goal == "live";
        // Only slate after stage 300 can be thick: about one cell in four then gets 21 instead of
        // 20. Below that no draw is made per cell.
        const int thick = !live && n > 300 ? 1 : 0;
        for (int k : Patch(a, live ? size / 3 : size / 2, rng)) {
            a.Bottom[k] = live ? 40 : 20 + (thick && rng.Below(4) == 0);
            ++laid;
        }
    } else if (goal == "rock" || goal == "rock2") {
        for (int k : Pick(a, 2 + size / 12, rng)) {
            a.Main[k] = goal == "rock" ? 90 : 91;
            ++laid;
        }
    } else if (goal == "crown" || goal == "seed") {
        const bool crown = goal == "crown";
        const int count = crown ? 3 + rng.Below(2) : 5 + rng.Below(2);
        // Crowns start on the fifth line or higher and seeds anywhere free. Both lie under a box,
        // code 110 in the top grid.
        for (int k : Pick(a, count, rng, crown ? 4 : 0)) {
            a.Main[k] = crown ? 100 : 230;
            a.Top[k] = 110;
            ++laid;
        }
    } else if (goal == "grail") {
        const int count = 1;
        std::vector<int> rows;
        // Only columns at least 6 high with a free bottom cell will do, as the grail starts at the
        // top and its dish lies at the bottom.
        for (int row = 0; row < 9; ++row)
            if (a.Height[row] >= 6 && a.Free(0, row))
                rows.push_back(row);
        Shuffle(rows, rng);
        for (size_t i = 0; i < rows.size() && laid < count; ++i) {
            const int row = rows[i];
            a.Main[(a.Height[row] - 1) * 9 + row] = 30;
            a.Taken[row] = true;
            a.Lines.push_back("dish 0 " + std::to_string(row));
            ++laid;
        }
    } else if (goal == "monster") {
        // The monsters take turns by the stage's place in the line's range, so with two listed,
        // the first, third and fifth stages share one.
        const int id = line.Monsters[static_cast<size_t>((n - line.From) % static_cast<int>(line.Monsters.size()))];
        const Monster_Info* m = tables.Get_MONSTER_INFO(id);
        int corner = -1;
        // two of a small one
        for (int k = 0; k < (m && m->Width * m->Height <= 4 ? 2 : 1); ++k)
            if (m && Place_Block(a, m->Width, m->Height, 220, rng, corner)) {
                // the anchor is the centre cell of an odd size, the lower-left cell of an even one
                const int col = corner / 9 + (m->Height % 2 ? m->Height / 2 : 0);
                // A 3 x 3 block whose corner is col 2, row 3 is anchored at col 3, row 4; a 2 x 2
                // block there keeps col 2, row 3. Each side is judged by itself, so a 2 x 3 block
                // moves only along its odd side.
                const int row = corner % 9 + (m->Width % 2 ? m->Width / 2 : 0);
                a.Lines.push_back("monster " + std::to_string(id) + " " + std::to_string(row) + " " +
                                  std::to_string(col));
                ++laid;
            }
    } else if (goal == "object") {
        const int id = line.Objects[static_cast<size_t>((n - line.From) % static_cast<int>(line.Objects.size()))];
        int place = 0, corner = -1;
        const Object_Info* o = Object_Of(tables, id, place);
        // Tries for two copies. When only one finds room, laid counts that one and the goal asks
        // for no more than is there.
        for (int k = 0; k < 2; ++k)
            if (o && Place_Block(a, o->Width, o->Height, id, rng, corner)) {
                a.Lines.push_back("object " + std::to_string(place) + " " + std::to_string(corner % 9) + " " +
                                  std::to_string(corner / 9));
                ++laid;
            }
    } else if (goal == "gold") {
        // the road grows from gold cells
        for (int k : Pick(a, 3 + rng.Below(2), rng, 2, 6)) {
            a.Bottom[k] = 130;
            ++laid;
        }
    } else if (goal == "stone") {
        for (int k : Pick(a, 6 + rng.Below(4), rng)) {
            a.Main[k] = 140 + rng.Below(2);
            ++laid;
        }
        a.Stones = laid;
    }
    return laid;
}

// Runs after Lay_Goal on the same area and takes only cells that are still free, so it never
// covers a goal piece. It lays fewer when the area is nearly full.
void Lay_Obstacle(const std::string& what, Area_Made& a, int kinds, int tier, Rng& rng)
{
    // 6, 9 or 12 pieces for easy, middling and hard stages. Time bombs come one at a time, two on
    // hard stages, and treasures always two.
    const int count = 6 + 3 * tier;
    if (what == "timebomb" || what == "treasure") {
        // time bombs with the longest fuse of the bomb time table
        for (int k : Pick(a, what == "timebomb" ? 1 + tier / 2 : 2, rng))
            a.Main[k] = what == "timebomb" ? 150 + 10 * rng.Below(kinds) + 9 : 145 + rng.Below(2);
        return;
    }
    for (int k : Pick(a, count, rng)) {
        if (what == "frost")
            a.Top[k] = 95;
        else if (what == "box" || what == "box2")
            a.Top[k] = what == "box" ? 110 : 111;
        else if (what == "chain")
            a.Top[k] = 120;
        else if (what == "metal" || what == "metal2")
            a.Main[k] = what == "metal" ? 10 : 11;
        else if (what == "rock")
            a.Main[k] = 91;
        else if (what == "stone")
            a.Main[k] = 140;
    }
}

std::string Grid_Text(const char* name, const int (&grid)[81])
{
    bool any = false;
    for (int v : grid)
        any = any || v != 0;
    // A grid with nothing in it is left out of the text altogether, heading included.
    if (!any)
        return "";
    std::string out = std::string(name) + "\n";
    char cell[8];
    // Written from the top line down, so the text looks like the board, although index 0 is the
    // bottom left.
    for (int col = 8; col >= 0; --col) {
        for (int row = 0; row < 9; ++row) {
            const int v = grid[col * 9 + row];
            if (v)
                std::snprintf(cell, sizeof(cell), "%3d", v);
            else
                std::snprintf(cell, sizeof(cell), "  .");
            out += std::string(row ? " " : "") + cell;
        }
        out += "\n";
    }
    return out;
}

// A mask for each run of columns of one height, a spawn point on the top of each.
std::string Field_Text(const Area_Made& a)
{
    std::string masks, spawns;
    for (int row = 0; row < 9;) {
        int end = row;
        while (end + 1 < 9 && a.Height[end + 1] == a.Height[row])
            ++end;
        const int h = a.Height[row];
        if (h > 0) {
            // For "hill" the first column gives "mask 0 0 5 0" and "spawn 5 0", and the three
            // middle ones share "mask 0 3 8 5" and "spawn 8 3-5". Columns of height 0 give
            // neither.
            masks += "mask 0 " + std::to_string(row) + " " + std::to_string(h - 1) + " " + std::to_string(end) + "\n";
            spawns += "spawn " + std::to_string(h - 1) + " " + std::to_string(row) +
                      (end > row ? "-" + std::to_string(end) : "") + "\n";
        }
        row = end + 1;
    }
    return masks + spawns;
}

std::string Text_Of(int n, const Plan_Line& line, const Stage_Parts& p, int moves)
{
    // This heading is part of the text that gets hashed. Adding a line higher up in the plan
    // changes the line number here, and so the keys of all stages planned below it.
    std::string t = "# Stage " + std::to_string(n) + ": made from the plan, line " + std::to_string(line.Line) + ": " +
                    p.Goal + " on " + p.Shape_Name + (p.Obstacle.empty() ? "" : ", " + p.Obstacle) + "\n";
    for (const auto& g : p.Goals)
        t += "goal " + std::to_string(g.first) + " " + std::to_string(g.second) + "\n";
    // Score marks grow with the moves: stars of 100, 200 and 300 with 20 moves give 2000, 4000 and
    // 6000.
    t += "kinds " + std::to_string(p.Kinds) + "\nmoves " + std::to_string(moves) + "\nscores";
    for (int s : line.Stars)
        t += " " + std::to_string(s * moves);
    t += "\n";
    for (size_t i = 0; i < p.Areas.size(); ++i) {
        const Area_Made& a = p.Areas[i];
        t += "area " + std::to_string(i) + "\n" + Grid_Text("main", a.Main) + Grid_Text("bottom", a.Bottom) +
             Grid_Text("top", a.Top) + Field_Text(a);
        for (const std::string& l : a.Lines)
            t += l + "\n";
    }
    return t;
}

bool Is_Map_Thing(const std::string& goal)
{
    return Known(MAP_THINGS, goal);
}

Stage_Parts Parts_Of(const Plan_Line& line, const Content_Tables& tables, int n)
{
    // Seeded by the stage number only. Shape, kinds, area count, each area's pieces and then the
    // goal colours are drawn in that order.
    Rng rng(static_cast<uint64_t>(n));
    Stage_Parts p;
    const int turn = n - line.From;
    p.Goal = line.Goals[static_cast<size_t>(turn) % line.Goals.size()];
    p.Shape_Name = line.Shapes[static_cast<size_t>(rng.Below(static_cast<int>(line.Shapes.size())))];
    // The extra step after each full round of goals keeps pairs from repeating. With two goals and
    // two obstacles, turns 0 to 3 take obstacles 0, 1, 1, 0, so each goal meets both; by turn
    // alone the first goal would only ever meet the first obstacle.
    if (!line.Obstacles.empty())
        p.Obstacle = line.Obstacles[static_cast<size_t>(turn + turn / static_cast<int>(line.Goals.size())) %
                                    line.Obstacles.size()];
    if (p.Obstacle == "none")
        p.Obstacle.clear();
    p.Kinds = rng.Between(line.Kinds_Least, line.Kinds_Most);
    const int areas = Is_Map_Thing(p.Goal) ? rng.Between(line.Areas_Least, line.Areas_Most) : 1;
    // The middle of the planned moves, 25 for 20-30, sets how much is laid and asked for. It is
    // not the tuned number, so tuning the moves leaves the board and goals as they are.
    const int size = (line.Moves_Least + line.Moves_Most) / 2;
    const Shape* shape = Find_Shape(p.Shape_Name);
    const int tier = Tier(n);
    int laid = 0;
    for (int i = 0; i < areas; ++i) {
        Area_Made a;
        std::copy(shape->Height, shape->Height + 9, a.Height);
        // The goal goes first so that it has the pick of the free cells; the obstacle takes what
        // is left.
        laid += Lay_Goal(p.Goal, a, line, tables, n, size, rng);
        if (!p.Obstacle.empty())
            Lay_Obstacle(p.Obstacle, a, p.Kinds, tier, rng);
        p.Areas.push_back(a);
    }
    if (p.Goal == "colour") {
        p.Goals.push_back({1 + rng.Below(p.Kinds), size * 3 / 2});
    } else if (p.Goal == "colours") {
        const int first = 1 + rng.Below(p.Kinds);
        // Never equals first: with 4 kinds and first at 4, the sums 4, 5 and 6 give colours 1, 2
        // and 3. It would take one more step to come back round to first, and Below(p.Kinds - 1)
        // cannot give that.
        const int second = 1 + (first + rng.Below(p.Kinds - 1)) % p.Kinds;
        p.Goals.push_back({first, size * 6 / 5});
        p.Goals.push_back({second, size * 6 / 5});
    } else if (p.Goal == "score") {
        p.Goals.push_back({10, line.Stars[0] * size * 3 / 2});
    } else if (p.Goal == "rocket" || p.Goal == "bomb" || p.Goal == "colourbomb") {
        // rockets of either way count toward goal 50 (51 never counts)
        const int type = p.Goal == "rocket" ? 50 : p.Goal == "bomb" ? 52 : 53;
        p.Goals.push_back({type, std::max(1, size / (type == 50 ? 5 : type == 52 ? 12 : 20))});
    } else if (p.Goal == "gold") {
        // every gold-road cell: the goal is met when the gold equals it, and a
        // smaller one is passed by a burst of gold and never met
        p.Goals.push_back({130, p.Areas[0].Cells_In_Play()});
    } else if (p.Goal == "stone") {
        // One goal for each area, in area order, asking for half the stones laid there: 9 stones
        // give a goal of 4. Other things on the map share one total over all areas.
        for (size_t i = 0; i < p.Areas.size(); ++i)
            p.Goals.push_back({140, std::max(1, p.Areas[i].Stones / 2)});
    } else {
        const int type = p.Goal == "slate"     ? 20
                         : p.Goal == "live"    ? 40
                         : p.Goal == "rock"    ? 90
                         : p.Goal == "rock2"   ? 91
                         : p.Goal == "crown"   ? 100
                         : p.Goal == "seed"    ? 230
                         : p.Goal == "grail"   ? 30
                         : p.Goal == "monster" ? 220
                                               : line.Objects[static_cast<size_t>(turn) % line.Objects.size()];
        p.Goals.push_back({type, std::max(1, laid)});
    }
    return p;
}

// The same stage dealing fewer colours: its colour goals and time bombs take
// the colours left, two colour goals staying two colours.
void Deal_Fewer(Stage_Parts& p, int kinds)
{
    // Colours count from 1, so they are shifted to 0 for the remainder and back. With 4 kinds,
    // colour 5 becomes 1 and colour 6 becomes 2.
    auto fold = [kinds](int colour) { return (colour - 1) % kinds + 1; };
    for (size_t i = 0; i < p.Goals.size(); ++i) {
        int& type = p.Goals[i].first;
        if (type < 1 || type > 6)
            continue;
        type = fold(type);
        // Goals for colours 1 and 5 would both become 1 with 4 kinds; the second then moves on to
        // 2, and past the last kind it wraps to 1.
        if (i > 0 && type == p.Goals[0].first)
            type = type % kinds + 1;
    }
    // A time bomb's code is 150, plus ten for each colour after the first, plus its fuse digit.
    // With 4 kinds, 199 is colour 5, becomes colour 1 and is written as 159, keeping the 9.
    for (Area_Made& a : p.Areas)
        for (int& code : a.Main)
            if (code >= 150 && code <= 209)
                code = 150 + 10 * (fold((code - 150) / 10 + 1) - 1) + code % 10;
    p.Kinds = kinds;
}

} // namespace

const Plan_Line* Stage_Plan::Find(int n) const
{
    // Ranges read by Stage_Plan_Read never overlap, so the first match is the only one. The
    // pointer is into Lines and lasts only until that list changes.
    for (const Plan_Line& l : Lines)
        if (n >= l.From && n <= l.To)
            return &l;
    return nullptr;
}

// Stops at the first bad line and names it in error. The plan then still holds the good lines
// before it, so it should not be used after a false return.
bool Stage_Plan_Read(const std::string& file, const std::string& text, const Content_Tables& tables, Stage_Plan& plan,
                     std::string& error)
{
    plan.Lines.clear();
    std::stringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::stringstream words_in(raw.substr(0, raw.find('#')));
        std::vector<std::string> words;
        std::string w;
        while (words_in >> w)
            words.push_back(w);
        if (words.empty())
            continue;
        Plan_Line l;
        l.Line = number;
        std::string e = Read_Line(words, tables, l);
        // Both ends of a range belong to it, so 1-10 and 10-20 clash at stage 10. Only the first
        // clash is reported, and only when the line itself read well.
        for (const Plan_Line& o : plan.Lines)
            if (e.empty() && l.From <= o.To && o.From <= l.To)
                e = "the range " + words[0] + " overlaps line " + std::to_string(o.Line);
        if (!e.empty()) {
            error = file + ": line " + std::to_string(number) + ": " + e;
            return false;
        }
        plan.Lines.push_back(l);
    }
    return true;
}

// The least and most share of wins, in percent, that the stage may be left at. It follows the same
// tiers as the moves and the obstacle count.
Stage_Band Stage_Band_Of(int n)
{
    switch (Tier(n)) {
    case 0: return {50, 100};
    case 1: return {35, 85};
    default: return {20, 65};
    }
}

Stage_Made Stage_Generate(const Plan_Line& line, const Content_Tables& tables, int n, int moves, int kinds)
{
    Stage_Made m;
    Stage_Parts parts = Parts_Of(line, tables, n);
    m.Plan_Kinds = parts.Kinds;
    // easy stages start from the most moves of the range, hard ones from the least
    m.Plan_Moves = line.Moves_Most - (line.Moves_Most - line.Moves_Least) * Tier(n) / 2;
    // Bounds around the planned moves, from a third to three times, kept within 5 to 99: 25
    // planned moves give 8 to 75.
    m.Moves_Least = std::max(5, m.Plan_Moves / 3);
    m.Moves_Most = std::min(99, m.Plan_Moves * 3);
    const std::string plain = Text_Of(n, line, parts, m.Plan_Moves);
    // Taken from the plan's own moves and colours before any change below, so the key is the same
    // whatever moves or kinds the caller asks for. Stage_Tuned relies on this to compare a stored
    // key.
    m.Key = Fnv(plain);
    // Only a number from 3 up to one less than the planned kinds has an effect; any other value, 0
    // included, keeps the planned colours.
    if (kinds >= 3 && kinds < parts.Kinds)
        Deal_Fewer(parts, kinds);
    m.Text = moves > 0 || kinds > 0 ? Text_Of(n, line, parts, moves > 0 ? moves : m.Plan_Moves) : plain;
    return m;
}

bool Stage_Tuning_Read(const std::string& file, const std::string& text, Stage_Tuning& tuning, std::string& error)
{
    tuning.clear();
    std::stringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string line = raw.substr(0, raw.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        int n = 0, used = 0, more = 0;
        unsigned key = 0;
        Stage_Tune t;
        // The last %n stores how far the reading got and is not counted in the result, so five
        // means that all the numbers were read. Until then used stays 0.
        const int got = std::sscanf(line.c_str(), "%d %d %x %d/%d %n", &n, &t.Moves, &key, &t.Wins, &t.Seeds, &used);
        // the colours dealt, when the search took fewer than the plan's
        if (got == 5 && std::sscanf(line.c_str() + used, "kinds %d %n", &t.Kinds, &more) == 1)
            used += more;
        // After the numbers and the optional kinds, only blanks may follow. The order of the tests
        // matters little except that got comes first, which refuses short lines whatever the
        // values left in t.
        if (got != 5 || line.find_first_not_of(" \t\r", static_cast<size_t>(used)) != std::string::npos || n < 1 ||
            n > 1000 || t.Moves < 1 || t.Moves > 999 || t.Seeds < 1 || t.Wins < 0 || t.Wins > t.Seeds ||
            (t.Kinds != 0 && (t.Kinds < 3 || t.Kinds > 6))) {
            error = file + ": line " + std::to_string(number) + ": not \"STAGE MOVES KEY WINS/SEEDS [kinds N]\"";
            return false;
        }
        t.Key = key;
        // When a stage is listed twice, the later line wins.
        tuning[n] = t;
    }
    return true;
}

std::string Stage_Tuning_Text(const Stage_Tuning& tuning)
{
    std::string out = "# The difficulty search's results (kzq_stage_search): stage, moves, the key of the\n"
                      "# description it searched, its wins over the seeds, and the colours dealt when\n"
                      "# fewer than the plan's. Not edited by hand.\n";
    char line[64];
    for (const auto& [n, t] : tuning) {
        // The reader takes the stage with %d, so the padded zeros do no harm: "007" is 7 and is
        // not read as octal.
        std::snprintf(line, sizeof(line), "%03d %d %08x %d/%d", n, t.Moves, t.Key, t.Wins, t.Seeds);
        // The colours are written only when set, and a line without them reads back as 0, which
        // means the plan's own number.
        out += line + (t.Kinds ? " kinds " + std::to_string(t.Kinds) : std::string()) + "\n";
    }
    return out;
}

bool Stage_Tuned(const Plan_Line& line, const Content_Tables& tables, const Stage_Tuning& tuning, int n,
                 std::string& text, std::string& error)
{
    // Built without tuning, just to get the key the plan gives today.
    const Stage_Made plain = Stage_Generate(line, tables, n);
    const auto found = tuning.find(n);
    const std::string stage = "stage " + std::to_string(n) + " (plan line " + std::to_string(line.Line) + ")";
    const std::string dealt = found == tuning.end() || !found->second.Kinds
                                  ? std::string()
                                  : " and " + std::to_string(found->second.Kinds) + " colours";
    // A changed plan line, shape table or draw order alters the text and so the key. The old
    // result was for another board, so it is refused rather than used.
    if (found == tuning.end() || found->second.Key != plain.Key) {
        error = stage + ": no difficulty search result for this plan (run kzq_stage_search)";
        return false;
    }
    const Stage_Tune& t = found->second;
    const Stage_Band band = Stage_Band_Of(n);
    if (!band.Holds(t.Wins, t.Seeds)) {
        error = stage + ": the difficulty search left it at " + std::to_string(t.Wins) + "/" + std::to_string(t.Seeds) +
                " wins with " + std::to_string(t.Moves) + " moves" + dealt + ", outside its band of " +
                std::to_string(band.Least) + "-" + std::to_string(band.Most) + " %";
        return false;
    }
    // Built again with the tuned moves and colours. The text is written only here, so on failure
    // the caller's string is left as it was.
    text = Stage_Generate(line, tables, n, t.Moves, t.Kinds).Text;
    return true;
}
