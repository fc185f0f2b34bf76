// What a won stage earns. The stage's end grants it all in memory, one entry
// a reward, and writes it in one save of Game.txt, where the screens after it
// used to save it in steps (the progress, then the popup's gold, then the
// lobby's stars): a kill at any point now leaves all of it or none. Those
// screens show what Get_Won_Reward says was granted.
#include "core/Game_Info.h"

#include "core/_G.h"

namespace {

// The star table holds the stages below this index.
const int32_t STAR_TABLE_SIZE = 500;
// Past these the progress no longer moves: the last stage, and the first
// time-machine stage once it was won.
const int32_t LAST_STAGE_INDEX = 999;
const int32_t LAST_COUNTED_PROGRESS = 500;

const int32_t BASE_GOLD = Game_Info::Won_Reward::BASE_GOLD;
const int32_t BOX_GOLD_SMALL = Game_Info::Won_Reward::BOX_GOLD_SMALL;
const int32_t BOX_GOLD_BIG = Game_Info::Won_Reward::BOX_GOLD_BIG;

bool Counts_Progress(const Game_Info& info)
{
    return info.Get_Stage_Select() <= LAST_STAGE_INDEX && info.Get_Stage() <= LAST_COUNTED_PROGRESS;
}

bool In_Hidden_Area(const Game_Info& info)
{
    return info.Get_HA_Stage_Select() != -1;
}

// Better stars only. A hidden-area stage is not the main stage selected in
// the lobby: its stars are not that stage's.
bool Grant_Stage_Stars(Game_Info& info, Game_Info::Won_Reward&)
{
    const int32_t s = info.Get_Stage_Select();
    const uint8_t c = info.Get_Star_Count();
    if (In_Hidden_Area(info) || !Counts_Progress(info) || s < 0 || s >= STAR_TABLE_SIZE ||
        info.Get_Stage_Star(static_cast<uint16_t>(s)) >= c)
        return false;
    info.Set_Stage_Star(static_cast<uint16_t>(s), c);
    return true;
}

// The selection follows the won stage; the progress never goes back, so a
// replay of an earlier stage keeps the furthest one.
bool Grant_Progress(Game_Info& info, Game_Info::Won_Reward&)
{
    if (In_Hidden_Area(info) || !Counts_Progress(info))
        return false;
    const int32_t next = info.Get_Stage_Select() + 1;
    info.Set_Stage_Select(next);
    if (info.Get_Stage() < next)
        info.Set_Stage(next);
    return true;
}

// The success popup's gold: 20, times the winning streak of 2 to 5, times the
// booster box's gold result. The hidden area's wheel pays instead.
bool Grant_Gold(Game_Info& info, Game_Info::Won_Reward& won)
{
    if (In_Hidden_Area(info))
        return false;
    won.Gold_Base = BASE_GOLD;
    won.Gold_Streak = info.Get_VCB_Frame() ? BASE_GOLD * info.Get_Victory_Combo_Bonus() : BASE_GOLD;
    const int32_t box = info.Get_Random_Booster_Select();
    won.Gold = won.Gold_Streak * (box == BOX_GOLD_SMALL ? 20 : box == BOX_GOLD_BIG ? 10 : 1);
    info.Set_Jewel(Game_Info::Counter_Add(info.Get_Jewel(), won.Gold));
    return true;
}

// The stars the lobby flies into the star box: one to three, the box holding
// no more than its price.
bool Grant_Star_Box(Game_Info& info, Game_Info::Won_Reward& won)
{
    if (In_Hidden_Area(info))
        return false;
    const int32_t n = info.Get_Star_Count();
    won.Stars = n > 3 ? 3 : n;
    info.Set_Star(Game_Info::Counter_Add(won.Star_Before, won.Stars));
    return true;
}

// One line a reward, in the order they are granted. A reward that later joins
// the won road adds its line here; its grant sets the fields it earns and
// says whether it earned anything.
bool (*const WON_STAGE_REWARDS[])(Game_Info&, Game_Info::Won_Reward&) = {
    Grant_Stage_Stars,
    Grant_Progress,
    Grant_Gold,
    Grant_Star_Box,
};

} // namespace

bool Game_Info::Grant_Won_Stage()
{
    Won = Won_Reward();
    Won.Stage = Get_Stage_Select();
    Won.Gold_Before = Get_Jewel();
    Won.Star_Before = Get_Star();
    bool earned = false;
    for (auto grant : WON_STAGE_REWARDS)
        earned = grant(*this, Won) || earned;
    return !earned || Save(false, true);
}
