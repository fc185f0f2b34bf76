#include "Stage_Check.h"

#include <functional>

#include "Stage_Text.h"
#include "board/Board_Codes.h"
#include "core/data/Content_Tables.h"

namespace {

const char* const COLOUR_NAMES[7] = {"", "red", "orange", "yellow", "green", "blue", "purple"};

// The board lays a slate for every bottom code from 20 to 29.
constexpr uint8_t SLATE_CODE_LAST = 29;

// The cells of an area that its masks put in play.
struct In_Play
{
    bool Cell[MAP_CELLS] = {};

    explicit In_Play(const DATA_AREA_INFO& a)
    {
        for (int m = 0; m < a.Mask_Total; ++m)
            for (int col = a.Mask_From[m].y; col <= a.Mask_To[m].y && col < 9; ++col)
                for (int row = a.Mask_From[m].x; row <= a.Mask_To[m].x && row < 9; ++row)
                    Cell[col * 9 + row] = true;
    }
};

// The colour a main-layer code gives its block, 0 for none.
int Colour_Of(uint8_t code)
{
    if (code >= CELL_COLOR_FIRST && code <= CELL_COLOR_LAST)
        return code;
    if (code >= CELL_ROCKET_COL_FIRST && code <= CELL_ROCKET_COL_LAST)
        return code - CELL_ROCKET_COL_FIRST + 1;
    if (code >= CELL_ROCKET_ROW_FIRST && code <= CELL_ROCKET_ROW_LAST)
        return code - CELL_ROCKET_ROW_FIRST + 1;
    if (code >= CELL_BOMB_FIRST && code <= CELL_BOMB_LAST)
        return code - CELL_BOMB_FIRST + 1;
    return Get_Bomb_Kind(code);
}

// Cells in play of the areas from first to last whose main and bottom codes
// pass the test (bottom 0 where the area has no bottom grid).
int Cells(const Map_Stage& stage, int first, int last, const std::function<bool(uint8_t, uint8_t)>& test)
{
    int n = 0;
    for (int p = first; p <= last && p < stage.Area_Total; ++p) {
        const DATA_AREA_INFO& a = stage.Area[p];
        In_Play play(a);
        for (int i = 0; i < MAP_CELLS; ++i)
            if (play.Cell[i] && test(a.Main_Grid[i], a.Bottom_Grid ? a.Bottom_Grid[i] : 0))
                ++n;
    }
    return n;
}

// Goals of things that stand on the map from the start, by the codes of the
// layer that places them.
struct Map_Goal
{
    uint8_t First_Type, Last_Type;
    const char* Things;
    bool Bottom; // else the main layer
    uint8_t Lo, Hi;
};

const Map_Goal MAP_GOALS[] = {
    {GOAL_SLATE, GOAL_SLATE, "slates", true, BOTTOM_SLATE_FIRST, SLATE_CODE_LAST},
    {GOAL_HOLYGRAIL, GOAL_HOLYGRAIL, "holy grails", false, CELL_HOLYGRAIL, CELL_HOLYGRAIL},
    {GOAL_LIVE_SLATE, GOAL_LIVE_SLATE, "live slates", true, BOTTOM_LIVE_SLATE, BOTTOM_LIVE_SLATE},
    {GOAL_ROCK, GOAL_ROCK_2, "petrified blocks", false, CELL_ROCK_FIRST, CELL_ROCK_LAST},
    {GOAL_CROWN, GOAL_CROWN, "crowns", false, CELL_CROWN, CELL_CROWN},
    {GOAL_SEED, GOAL_SEED, "ice-box treasures", false, CELL_SEED, CELL_SEED},
};

bool Is_Slate(uint8_t bottom)
{
    return (bottom >= BOTTOM_SLATE_FIRST && bottom <= SLATE_CODE_LAST) || bottom == BOTTOM_LIVE_SLATE;
}

int Dishes(const Map_Stage& stage)
{
    int n = 0;
    for (int p = 0; p < stage.Area_Total; ++p) {
        const DATA_AREA_INFO& a = stage.Area[p];
        In_Play play(a);
        for (int d = 0; d < a.Box_Total; ++d)
            n += a.Box_Point[d].y < 9 && a.Box_Point[d].x < 9 && play.Cell[a.Box_Point[d].y * 9 + a.Box_Point[d].x];
    }
    return n;
}

int Monsters(const Map_Stage& stage, const Content_Tables& tables)
{
    int n = 0;
    for (int p = 0; p < stage.Area_Total; ++p)
        for (int m = 0; m < stage.Area[p].Monster_Total; ++m)
            n += tables.Get_MONSTER_INFO(stage.Area[p].Monster_List[m].ID) != nullptr;
    return n;
}

int Objects_Of(const Map_Stage& stage, const Content_Tables& tables, int id)
{
    int n = 0;
    for (int p = 0; p < stage.Area_Total; ++p)
        for (int o = 0; o < stage.Area[p].Object_Total; ++o) {
            const Object_Info* info = tables.Get_OBJECT_INFO(stage.Area[p].Object_List[o].ID);
            n += info && info->ID == id;
        }
    return n;
}

std::string Held(int held)
{
    return held ? std::to_string(held) : std::string("none");
}

// What keeps goal i from being met, "" when nothing does.
std::string Goal_Fault(const Map_Stage& stage, const Content_Tables& tables, int i, int type, int count)
{
    const int kinds = stage.Info.Block_Kind_Count;
    const int last = stage.Area_Total - 1;
    if (type >= GOAL_COLOR_FIRST && type <= GOAL_COLOR_LAST) {
        if (type <= kinds)
            return "";
        int held = Cells(stage, 0, last, [&](uint8_t m, uint8_t) { return Colour_Of(m) == type; });
        if (held >= count)
            return "";
        return std::string(COLOUR_NAMES[type]) + " blocks: the stage deals colours 1-" + std::to_string(kinds) +
               " and the map holds " + Held(held);
    }
    if (type == GOAL_SCORE || (type >= GOAL_ROCKET && type <= GOAL_COLOR_BOMB))
        return ""; // made in play
    int held = 0;
    std::string things;
    if (type >= GOAL_OBJECT_FIRST && type <= GOAL_OBJECT_LAST) {
        held = Objects_Of(stage, tables, type);
        things = "objects of id " + std::to_string(type);
    } else if (type == GOAL_MONSTER) {
        held = Monsters(stage, tables);
        things = "monsters";
    } else if (type == GOAL_GOLD) {
        // every cell in play without a slate of either kind is a gold-road cell
        held = Cells(stage, 0, last, [](uint8_t, uint8_t b) { return !Is_Slate(b); });
        things = "gold-road cells";
        // gold spreads only from gold: a match or blast on a gold cell paints its neighbours
        if (held >= count && held > 0 &&
            Cells(stage, 0, last, [](uint8_t, uint8_t b) { return b == BOTTOM_GOLD; }) == 0)
            return things + ": the map has no gold cell (bottom 130) for the road to grow from";
    } else if (type == GOAL_STONE) {
        // goal i counts the stones of area position i
        things = "stones of area position " + std::to_string(i);
        if (i > last)
            return things + ": the stage has no such area";
        held = Cells(stage, i, i, [](uint8_t m, uint8_t) { return m >= CELL_STONE_FIRST && m <= CELL_STONE_LAST; });
    } else {
        const Map_Goal* g = nullptr;
        for (const Map_Goal& m : MAP_GOALS)
            if (type >= m.First_Type && type <= m.Last_Type)
                g = &m;
        if (!g)
            return "no goal is of type " + std::to_string(type);
        held = Cells(stage, 0, last, [g](uint8_t m, uint8_t b) {
            uint8_t code = g->Bottom ? b : m;
            return code >= g->Lo && code <= g->Hi;
        });
        things = g->Things;
        if (type == GOAL_HOLYGRAIL && held >= count && Dishes(stage) == 0)
            return things + ": the map has no dish to bring them to";
    }
    // a goal of things on the map needs at least one of them, and no more than stand there
    if (held >= count && held > 0)
        return "";
    return things + ": the map holds " + Held(held);
}

// The first stage number whose squares of four match.
constexpr int SQUARES_FROM = 501;

bool Is_Colour(int type)
{
    return type >= GOAL_COLOR_FIRST && type <= GOAL_COLOR_LAST;
}

bool Is_Special(int type)
{
    return type >= GOAL_ROCKET && type <= GOAL_COLOR_BOMB;
}

// Things that fly to the goal of their own kind whatever the first goal asks.
bool Is_Flyer(int type)
{
    return type == GOAL_HOLYGRAIL || (type >= GOAL_CROWN && type <= GOAL_OBJECT_LAST) || type == GOAL_SEED;
}

// The first goal says how the board counts: goals counted by kind (colours,
// specials, crowns, objects, seeds) send each piece to the goal of its kind;
// a stone goal counts area by area; every other first goal counts alone.
// Whether a goal in a later place can count behind it.
bool Counts_Behind(int first, int type)
{
    if (Is_Colour(first))
        return Is_Colour(type) || Is_Flyer(type);
    if (Is_Special(first))
        return Is_Special(type) || Is_Flyer(type);
    if ((first >= GOAL_CROWN && first <= GOAL_OBJECT_LAST) || first == GOAL_SEED)
        return Is_Flyer(type);
    if (first == GOAL_STONE)
        return type == GOAL_STONE;
    return false;
}

std::string Goal_Name(int type)
{
    if (Is_Colour(type))
        return std::string(type == 2 ? "an " : "a ") + COLOUR_NAMES[type] + " goal";
    if (Is_Special(type))
        return "a goal of specials";
    if (type >= GOAL_OBJECT_FIRST && type <= GOAL_OBJECT_LAST)
        return "a goal of objects";
    switch (type) {
    case GOAL_SCORE: return "a score goal";
    case GOAL_SLATE: return "a slate goal";
    case GOAL_HOLYGRAIL: return "a holy grail goal";
    case GOAL_LIVE_SLATE: return "a live slate goal";
    case GOAL_ROCK:
    case GOAL_ROCK_2: return "a petrified-block goal";
    case GOAL_CROWN: return "a crown goal";
    case GOAL_GOLD: return "a gold goal";
    case GOAL_STONE: return "a stone goal";
    case GOAL_MONSTER: return "a monster goal";
    case GOAL_SEED: return "an ice-box treasure goal";
    default: return "a goal of type " + std::to_string(type);
    }
}

// What keeps goal i from counting on stage number, whatever the map holds; ""
// when nothing does.
std::string Count_Fault(int number, int i, int first, int type)
{
    if (type == GOAL_ROCKET_2)
        return "rockets of either way count toward goal 50, and goal 51 never counts";
    if (type == GOAL_STONE && number < SQUARES_FROM)
        return "a stone goal counts squares of four, which match from stage " + std::to_string(SQUARES_FROM);
    if (i > 0 && !Counts_Behind(first, type))
        return Goal_Name(type) + " never counts behind " + Goal_Name(first) + " as the first goal";
    return "";
}

} // namespace

std::vector<Stage_Fault> Stage_Check(const Map_Stage& stage, int number, const Content_Tables& tables)
{
    const MAP_INFO& info = stage.Info;
    const int types[3] = {info.Target_Type_0, info.Target_Type_1, info.Target_Type_2};
    const int counts[3] = {info.Target_Count_0, info.Target_Count_1, info.Target_Count_2};
    std::vector<Stage_Fault> out;
    for (int i = 0; i < 3; ++i) {
        // an empty goal slot is no goal; a written goal of type 0 is one of no type
        if (types[i] == GOAL_NONE && counts[i] == 0)
            continue;
        std::string what = Goal_Fault(stage, tables, i, types[i], counts[i]);
        if (what.empty())
            what = Count_Fault(number, i, types[0], types[i]);
        if (!what.empty())
            out.push_back(Stage_Fault{i, types[i], counts[i], what});
    }
    return out;
}

bool Stage_Text_Read(const std::string& file, int number, const std::string& text, const Content_Tables* tables,
                     Map_Stage& stage, std::string& messages)
{
    std::string error;
    Stage_Text_Lines lines;
    if (!Stage_Text_Parse(text, stage, error, &lines)) {
        messages += file + ": " + error + "\n";
        return false;
    }
    if (!tables)
        return true;
    std::vector<Stage_Fault> faults = Stage_Check(stage, number, *tables);
    for (const Stage_Fault& f : faults)
        messages += file + ": line " + std::to_string(lines.Goal[f.Goal]) + ": goal " + std::to_string(f.Type) + " " +
                    std::to_string(f.Count) + ": " + f.What + "\n";
    return faults.empty();
}
