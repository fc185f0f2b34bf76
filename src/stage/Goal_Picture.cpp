/*
 * Turns a goal type into the name of its picture, and the position of an object goal into its
 * record in the object table. Colour goals depend on the current story, the crown on Is_Amber, and
 * object goals on the loaded map's list, so the answers hold for that map only.
 */
#include "stage/Goal_Picture.h"

#include "board/Board_Codes.h"
#include "core/_G.h"

bool Is_Object_Goal(uint8_t type)
{
    return type >= GOAL_OBJECT_FIRST && type <= GOAL_OBJECT_LAST;
}

int32_t Goal_Object_Entry(int n)
{
    if (n < 0 || n >= GOAL_OBJECT_LIST)
        return -1;
    const int32_t* list = G.Info.Map_Object_Index();
    // Walks from the start so that nothing behind the first negative entry counts: in 4, 7, -1, 9
    // the index 1 gives 7 and the index 3 gives -1.
    for (int i = 0; i <= n; ++i)
        if (list[i] < 0)
            return -1;
    return list[n];
}

const Object_Info* Goal_Object_Record(int n)
{
    int32_t entry = Goal_Object_Entry(n);
    return entry < 0 ? nullptr : G.Info.Get_OBJECT_INFO(entry);
}

std::string Goal_Picture(uint8_t type, int object_goal)
{
    static const char* const colours[6] = {"red", "orange", "yellow", "green", "blue", "purple"};
    static const char* const themes[5] = {"_special", "_potion", "_scroll", "_snow", "_fruit"};
    if (type >= GOAL_COLOR_FIRST && type <= GOAL_COLOR_LAST) {
        int theme = G.Info.Get_Story();
        std::string name = std::string("block_") + colours[type - GOAL_COLOR_FIRST];
        // The second colour in story 1 gives "block_orange_potion.png"; a story outside 0 to 4
        // gives plain "block_orange.png".
        if (theme >= 0 && theme < 5)
            name += themes[theme];
        return name + ".png";
    }
    if (Is_Object_Goal(type)) {
        const Object_Info* o = Goal_Object_Record(object_goal);
        return o ? o->Icon_Name : "";
    }
    switch (type) {
    case GOAL_SCORE: return "icon_star.png";
    case GOAL_SLATE: return "block_slate_01.png";
    case GOAL_HOLYGRAIL: return "block_holygrail.png";
    case GOAL_LIVE_SLATE: return "block_slate_live.png";
    case GOAL_ROCKET:
    case GOAL_ROCKET_2: return "block_rocket_color.png";
    case GOAL_BOMB: return "block_bomb_color.png";
    case GOAL_COLOR_BOMB: return "block_special_color.png";
    // the board treats both petrified goals alike, so the player sees one
    case GOAL_ROCK:
    case GOAL_ROCK_2: return "block_fixed_live.png";
    case GOAL_CROWN: return G.Info.Is_Amber() ? "block_crown_amber.png" : "block_crown.png";
    case GOAL_GOLD: return "block_goldroad.png";
    case GOAL_STONE: return "block_bf.png";
    case GOAL_MONSTER: return "block_monster.png";
    case GOAL_SEED: return "block_seed_01.png";
    default: return "";
    }
}
