// Progress flags, badges and small counters.
#include "core/Game_Info.h"

#include "core/Save_Bytes.h"
#include "core/_G.h"

#include "platform/base/Random.h"
#include "platform/render/SpriteFrameCache.h"

#include <cstdio>
#include <cstring>

namespace {

// Keeps the player's small flags in fixed arrays and guards their bounds: an indexed read outside
// an array gives 0 and an indexed write outside it is dropped. New-target marks live in two tables
// of 14 slots, and Target_Table picks one from the selected stage and the kind when a mark is
// added, set or looked up. The array setters change memory alone and leave saving to the caller,
// while Make_Nick_Name and the once-per-installation checks write their files themselves.
bool Sub_Table_Stage(int stage_select)
{
    return (stage_select >= 400 && stage_select <= 499) || (stage_select >= 900 && stage_select <= 999);
}

// True exactly once per installation: the first call creates the file.
bool First_Time(const char* name)
{
    std::string data;
    if (Load_Player_File(name, data))
        return false;
    Byte_Writer w;
    w.Put_I32(0);
    Save_Player_File(name, w);
    return true;
}

} // namespace

int Game_Info::Get_Story(int i) const
{
    if (i < 0 || i >= 5)
        return 0;
    return Story[i];
}

void Game_Info::Set_Story(int i, int v)
{
    if (i < 0 || i >= 5)
        return;
    Story[i] = v;
}

int Game_Info::Get_BTN_New(int i) const
{
    if (i < 0 || i >= 5)
        return 0;
    return BTN_New[i];
}

void Game_Info::Set_BTN_New(int i, int v)
{
    if (i < 0 || i >= 5)
        return;
    BTN_New[i] = v;
}

// Casting const away is sound because this object is not const; both overloads thus share one
// choice of table.
int32_t* Game_Info::Target_Table(int kind)
{
    return const_cast<int32_t*>(static_cast<const Game_Info&>(*this).Target_Table(kind));
}

const int32_t* Game_Info::Target_Table(int kind) const
{
    // Both tests must hold: on stage 450 kind 3 goes to the sub table and kind 7 to the main one,
    // while on stage 500 kind 3 goes to the main one.
    if (Sub_Table_Stage(Stage_Select) && kind >= 1 && kind <= 6)
        return Target_New_Sub;
    return Target_New;
}

// Takes the first slot holding 0. With all 14 taken the kind is dropped, and a kind already listed
// is added again unless the caller asks CHK_Target_New first.
void Game_Info::Add_Target_New(int kind)
{
    int32_t* table = Target_Table(kind);
    for (int i = 0; i < 14; ++i) {
        if (table[i] == 0) {
            table[i] = kind;
            return;
        }
    }
}

bool Game_Info::CHK_Target_New(int kind) const
{
    const int32_t* table = Target_Table(kind);
    for (int i = 0; i < 14; ++i)
        if (table[i] == kind)
            return true;
    return false;
}

void Game_Info::Set_Target_New(int i, int kind)
{
    if (i < 0 || i >= 14)
        return;
    Target_Table(kind)[i] = kind;
}

int Game_Info::Get_Target_New(int i) const
{
    if (i < 0 || i >= 14)
        return 0;
    // With no kind to go by, the first target type of the map decides the table.
    int first = Get_Map_Target_Type(0);
    if (Sub_Table_Stage(Stage_Select) && first >= 1 && first <= 6)
        return Target_New_Sub[i];
    return Target_New[i];
}

bool Game_Info::Is_Gift(const char* code) const
{
    return code != nullptr && std::strcmp(Gift, code) == 0;
}

bool Game_Info::CHK_Once()
{
    return First_Time("Once_Info.txt");
}

bool Game_Info::CHK_Only()
{
    return First_Time("Only_Info.txt");
}

void Game_Info::Set_Nick_Name(const char* name)
{
    // Nick.txt takes the whole array, so the rest of a longer former name has to be cleared.
    std::memset(Nick_Name, 0, sizeof(Nick_Name));
    std::snprintf(Nick_Name, sizeof(Nick_Name), "%s", name ? name : "");
}

void Game_Info::Make_Nick_Name()
{
    char name[sizeof(Nick_Name)];
    // The number is padded to ten digits: 42 gives Player0000000042.
    std::snprintf(name, sizeof(name), "Player%.10d", eng::randomInt(1, 1000000000));
    Set_Nick_Name(name);
    Save_Nick_Name();
}

void Game_Info::Set_Booster(bool rocket, bool bomb, bool color_bomb, bool five_moves)
{
    Booster[0] = rocket ? 1 : 0;
    Booster[1] = bomb ? 1 : 0;
    Booster[2] = color_bomb ? 1 : 0;
    Booster[3] = five_moves ? 1 : 0;
}

int Game_Info::Get_Booster(int i) const
{
    if (i < 0 || i >= 4)
        return 0;
    return Booster[i];
}

bool Game_Info::IsBooster() const
{
    return Booster[0] || Booster[1] || Booster[2] || Booster[3];
}

const char* Game_Info::Get_VCB_Frame_Name() const
{
    static const char* const names[] = {"icon_gold2.png", "icon_gold3.png", "icon_gold4.png", "icon_gold5.png"};
    // A streak of 2 takes names[0] and 5 takes names[3]; Grant_Gold reads a null frame as no
    // streak.
    if (Victory_Combo_Bonus < 2 || Victory_Combo_Bonus > 5)
        return nullptr;
    return names[Victory_Combo_Bonus - 2];
}

eng::SpriteFrame* Game_Info::Get_VCB_Frame() const
{
    const char* name = Get_VCB_Frame_Name();
    if (name == nullptr)
        return nullptr;
    return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}
