#pragma once
// What the doubles of the stage's and the lobby's neighbours record and
// answer: the stage's popups, the wheel, the milestone reward, the hidden-area
// result and the avatars, and the store, avatar, social, story and editor
// classes the lobby, the ready popup and the result popups hold or open.
// Each double writes every call it gets into one log, in order, as
// "Class::Operation" or "Class::Operation(arguments)"; plain queries
// (Get_Visible, Is_Visible, Get_Visible_Sub, Get_Touch_Use, isRuning,
// Get_Item_Use, Get_CHAR, Get_Character_Pose) are answered from here and not
// logged. A test sets the answers.
//
// The stage's own popups answer from one Neighbour_Double per class. The
// other doubles answer per object (State(object)), since one class can stand
// several times in a test: the lobby, the booster box and the hidden-area map
// each hold a gold shop. Such a double also keeps its own calls.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "store/Shop_Ower_Info.h"

namespace eng {
class Node;
}
class Popup_Fail;
class Popup_Option;
class Popup_Photo;
class Popup_Ready;
class Scene_HA;
class Scene_Main;
class Scene_Make;
class Scene_Stage;

struct Neighbour_Double
{
    // Get_Visible; Set_Visible sets it too (Popup_Bag_CR only when it shows).
    bool Visible = false;
    // Popup_Item_Use::Get_Visible_Sub: the band or its item shop shows.
    bool Visible_Sub = false;
    bool Touch_Use = false;
    // What CHK_Back_Key answers.
    bool Back_Key = false;
    // Popup_Item_Use::isRuning.
    bool Running = false;
    // The time step the last Process was given; -1 before the first.
    float Step = -1.f;
    // What Popup_Bag_CR::Set_Visible(true) answers: it had a milestone to show.
    bool Shows = false;
    // Popup_Stage_Start::On_Start hands over to play at once: the scene's
    // Set_Run(true) and the board's CHK_Booster_AD.
    bool Hand_Over = false;
    // What the last Init_ was given.
    Scene_Stage* Owner = nullptr;
    eng::Node* Layer = nullptr;
};

// Lengths of the animations of the avatar double's skeleton.
const float AVATAR_DOUBLE_JUMP_SECONDS = 1.0f;
const float AVATAR_DOUBLE_5LEFT_SECONDS = 1.5f;

// What one double object answers, what its Init_ was given and its own calls.
struct Neighbour_State
{
    // Get_Visible; Set_Visible sets it (Popup_Event only when it opens).
    bool Visible = false;
    // Popup_Shop_Item::Is_Visible and Get_Visible_Sub: the shop or its gold shop shows.
    bool Visible_Sub = false;
    // Get_Touch_Use, and what Popup_Event::Touch_Down answers (it took the touch).
    bool Touch_Use = false;
    // What CHK_Back_Key answers.
    bool Back_Key = false;
    // What Popup_Event::Set_Visible(true, season) answers: it opened.
    bool Shows = false;
    // Popup_Special_Bonus::Set_Visible(true) leaves it hidden: an offer that cannot open.
    bool Stays_Hidden = false;
    // Avatar_Character::Get_Character_Pose: the last pose set.
    int32_t Pose = 0;
    // What the last Init_ was given; the owners it does not take stay null.
    Scene_Main* Lobby = nullptr;
    Scene_Stage* Stage = nullptr;
    Scene_HA* HA = nullptr;
    Popup_Ready* Ready = nullptr;
    Popup_Fail* Fail = nullptr;
    Popup_Option* Option = nullptr;
    Popup_Photo* Photo = nullptr;
    Scene_Make* Editor = nullptr;
    Shop_Ower_Info Owners;
    eng::Node* Layer = nullptr;
    eng::Vec2 Point;
    std::vector<std::string> Calls;
};

struct Stage_Neighbours
{
    std::vector<std::string> Calls;
    Neighbour_Double Continue, Success, Roulette, Bag_CR, Fail, HA_Result, Item_Use, Pause, Stage_Start;
    // Whether the avatar double builds its skeleton (tests/fixtures/skeletons/stage_avatar).
    bool Avatar_Skeleton = true;
    // Whether that skeleton has "jump" (without it: stage_avatar_no_jump, "5left" only).
    bool Avatar_Jump = true;
    // Whether the dress room double's init fails (no room could be built).
    bool Dress_Room_Fails = false;
    // By object. An object that a test destroys leaves its entry behind, and a
    // new one at the same address finds it: a test that builds a second owner
    // resets first or sets the answers again.
    std::map<const void*, Neighbour_State> Objects;

    void Reset() { *this = Stage_Neighbours(); }
    void Log(const std::string& call) { Calls.push_back(call); }
    Neighbour_State& State(const void* object) { return Objects[object]; }
    // Logs the call in the shared log and in the object's own.
    void Record(const void* object, const std::string& call)
    {
        Log(call);
        State(object).Calls.push_back(call);
    }
    // The calls that start with prefix, in order.
    std::vector<std::string> Of(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& c : Calls)
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c);
        return out;
    }
};

inline Stage_Neighbours g_Neighbours;

// "Class::Operation(1)" for a flag, "(x, y)" for a point.
inline std::string Call_Text(const char* call, bool flag)
{
    return std::string(call) + (flag ? "(1)" : "(0)");
}
inline std::string Call_Text(const char* call, const eng::Vec2& p)
{
    char text[64];
    std::snprintf(text, sizeof(text), "(%g, %g)", p.x, p.y);
    return call + std::string(text);
}
// "Class::Operation(1, 3)" for a flag and a number.
inline std::string Call_Text(const char* call, bool flag, int32_t n)
{
    return std::string(call) + (flag ? "(1, " : "(0, ") + std::to_string(n) + ")";
}
// "Class::Operation(3)" for a number.
inline std::string Call_Number(const char* call, int32_t n)
{
    return std::string(call) + "(" + std::to_string(n) + ")";
}
