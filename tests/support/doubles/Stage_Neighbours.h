#pragma once
// What the doubles of the stage scene's neighbours (its popups, the wheel, the
// milestone reward, the hidden-area result and the avatars) record and answer.
// Each double writes every call it gets into one log, in order, as
// "Class::Operation" or "Class::Operation(arguments)"; plain queries
// (Get_Visible, Get_Visible_Sub, Get_Touch_Use, isRuning, Get_Item_Use,
// Get_CHAR) are answered from here and not logged. A test sets the answers.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/Types.h"

namespace eng {
class Node;
}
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

struct Stage_Neighbours
{
    std::vector<std::string> Calls;
    Neighbour_Double Continue, Success, Roulette, Bag_CR, Fail, HA_Result, Item_Use, Pause, Stage_Start;
    // Whether the avatar double builds its skeleton (tests/fixtures/skeletons/stage_avatar).
    bool Avatar_Skeleton = true;

    void Reset() { *this = Stage_Neighbours(); }
    void Log(const std::string& call) { Calls.push_back(call); }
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
