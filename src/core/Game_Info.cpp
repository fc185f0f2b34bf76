/*
 * Keeps the player's counters masked in memory and checks the indexes of the record's arrays. Each
 * getter undoes the XOR its setter applied, so code that touches the fields directly must apply
 * the mask itself. Setters mostly store what they are given; Counter_Add bounds a change as it is
 * made, and Clamp_Counters brings the stored record back into range.
 */
#include "core/Game_Info.h"

#include "core/_G.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

Game_Info::Game_Info() = default;

Game_Info::~Game_Info() = default;

// ---- plain accessors with an index

int Game_Info::Get_CR_Info(int i) const
{
    if (i < 0 || i >= 4)
        return 0;
    return CR_Info[i];
}

void Game_Info::Set_CR_Info(int i, int v)
{
    if (i < 0 || i >= 4)
        return;
    CR_Info[i] = v;
}

// ---- accessors with logic

int Game_Info::Get_Jewel() const
{
    // XOR with the same mask restores the value: 100 is stored as 62, and 62 ^ 0x5A is 100 again.
    return Jewel ^ Mask_Jewel;
}

void Game_Info::Set_Jewel(int v)
{
    Jewel = v ^ Mask_Jewel;
}

int Game_Info::Get_Star() const
{
    return Star ^ Mask_Star;
}

// Stars above the box's price are dropped: with a price of 20, setting 25 stores 20. There is no
// lower bound here.
void Game_Info::Set_Star(int v)
{
    int cap = G.Edit.Box_Open_Star;
    Star = (v > cap ? cap : v) ^ Mask_Star;
}

int Game_Info::Get_Heart() const
{
    return Heart ^ Mask_Heart;
}

void Game_Info::Set_Heart(int v)
{
    Heart = v ^ Mask_Heart;
}

int Game_Info::Get_Key() const
{
    return Key ^ Mask_Key;
}

void Game_Info::Set_Key(int v)
{
    Key = v ^ Mask_Key;
}

int Game_Info::Get_Item_Count(int i) const
{
    if (i < 0 || i >= 7)
        return 0;
    return Item_Count[i] ^ Mask_Item;
}

void Game_Info::Set_Item_Count(int i, int v)
{
    if (i < 0 || i >= 7)
        return;
    Item_Count[i] = v ^ Mask_Item;
}

uint8_t Game_Info::Get_Stage_Star(uint16_t n) const
{
    if (n >= 500)
        return 0;
    return Stage_Star[n];
}

void Game_Info::Set_Stage_Star(uint16_t n, uint8_t s)
{
    if (n >= 500)
        return;
    Stage_Star[n] = s;
}

int Game_Info::Get_Star_Total() const
{
    int total = 0;
    for (uint8_t s : Stage_Star)
        total += s;
    return total;
}

// Reads the story from the hundreds of the selected stage: 500 to 899 give 0 to 3, while the 400s
// and 900s share 4. Any other stage, such as 399 or 1000, gives -1.
int Game_Info::Get_Story() const
{
    int s = Stage_Select;
    if (s >= 500 && s <= 599)
        return 0;
    if (s >= 600 && s <= 699)
        return 1;
    if (s >= 700 && s <= 799)
        return 2;
    if (s >= 800 && s <= 899)
        return 3;
    if ((s >= 400 && s <= 499) || (s >= 900 && s <= 999))
        return 4;
    return -1;
}

bool Game_Info::Is_Amber() const
{
    return Get_Story() == 4 || Get_HA_Index() == 4;
}

char* Game_Info::Get_My_Pic_File_Name(int i)
{
    if (i < 0)
        i = My_Pic_Index;
    if (i > 34)
        return My_Pic_File_Name;
    std::snprintf(My_Pic_File_Name, sizeof(My_Pic_File_Name), "p_%03d.png", i + 1);
    return My_Pic_File_Name;
}

int Game_Info::Get_HA_Item_Appear(int a, int i) const
{
    if (a < 0 || a >= 5 || i < 0 || i >= 7)
        return 0;
    return HA_Item_Appear[a][i];
}

void Game_Info::Set_HA_Item_Appear(int a, int i, int v)
{
    if (a < 0 || a >= 5 || i < 0 || i >= 7)
        return;
    HA_Item_Appear[a][i] = static_cast<uint8_t>(v);
}

namespace {

// A value brought into lo..hi, said in one line when it was outside; one
// inside is not touched.
int32_t Held(int32_t v, int32_t lo, int32_t hi, const char* what)
{
    if (v >= lo && v <= hi)
        return v;
    // The value is known to be outside by now, so one test picks the bound: in 0 to 3, -5 becomes
    // 0 and 9 becomes 3.
    int32_t held = v < lo ? lo : hi;
    eng::log(eng::LogLevel::Error, "%s %d is outside %d-%d; held at %d", what, v, lo, hi, held);
    return held;
}

// The same for a masked counter, which keeps its bytes when inside.
void Clamp_Masked(int32_t& held, int32_t mask, int32_t lo, int32_t hi, const char* what)
{
    int32_t v = held ^ mask;
    int32_t in = Held(v, lo, hi, what);
    if (in != v)
        held = in ^ mask;
}

} // namespace

int Game_Info::Counter_Add(int count, int64_t amount)
{
    // Adding in 64 bits keeps the sum from wrapping before the clamp: 999999990 plus 50 gives
    // 999999999, and 20 minus 30 gives 0.
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, Counter_Max));
}

void Game_Info::Clamp_Counters()
{
    // a negative heart count once ran the refill two billion times
    Clamp_Masked(Jewel, Mask_Jewel, 0, Counter_Max, "gold");
    Clamp_Masked(Heart, Mask_Heart, 0, Counter_Max, "hearts");
    Clamp_Masked(Key, Mask_Key, 0, Counter_Max, "keys");
    // A negative Box_Open_Star would put the upper bound below the lower one, so it counts as 0.
    Clamp_Masked(Star, Mask_Star, 0, std::max(G.Edit.Box_Open_Star, 0), "stars");
    for (int32_t& c : Item_Count)
        Clamp_Masked(c, Mask_Item, 0, Counter_Max, "item count");
    // a select of 2^31 - 1 overflowed every stage number the lobby makes from it
    Stage = Held(Stage, 0, Stage_Progress_Max, "stage");
    Stage_Select = Held(Stage_Select, 0, Stage_Progress_Max, "stage select");
    // Stars are counted and logged once at the end, since a damaged record could otherwise write
    // 500 lines.
    int over = 0;
    for (uint8_t& s : Stage_Star)
        if (s > Stage_Star_Max) {
            s = Stage_Star_Max;
            ++over;
        }
    if (over > 0)
        eng::log(eng::LogLevel::Error, "stage stars: %d stages above %d; held at %d", over, Stage_Star_Max,
                 Stage_Star_Max);
}
