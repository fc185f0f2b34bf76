// Stands in for the stage scene where the board meets it: logs every call,
// keeps the moves, score and flags, and counts goals by the goal panel's
// contract. Background is in Scene_Stage.cpp, shared with the core's tests.
#include <cstdio>
#include <string>

#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Slot_Mgr.h"
#include "core/Content_Info.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"
#include "support/doubles/Scene_Stage_Calls.h"

Scene_Stage_Double g_Scene_Stage;

namespace {

std::string F(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", static_cast<double>(v));
    return buf;
}

std::string I(int64_t v)
{
    return std::to_string(v);
}

void Log(const std::string& s)
{
    g_Scene_Stage.Log.push_back(s);
}

} // namespace

void Scene_Stage_Double::Reset()
{
    *this = Scene_Stage_Double();
}

std::vector<std::string> Scene_Stage_Double::Calls(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const std::string& s : Log)
        if (s.compare(0, prefix.size(), prefix) == 0)
            out.push_back(s);
    return out;
}

int32_t Scene_Stage::Get_Moves()
{
    return g_Scene_Stage.Moves;
}

void Scene_Stage::Set_Moves(int32_t moves, bool flag)
{
    (void)flag;
    g_Scene_Stage.Moves = moves;
    g_Scene_Stage.Moves_Shown = moves;
    Log("Set_Moves " + I(moves));
}

void Scene_Stage::Set_Moves_Pre(int32_t moves)
{
    g_Scene_Stage.Moves_Shown = moves;
    Log("Set_Moves_Pre " + I(moves));
}

int32_t Scene_Stage::Get_Score()
{
    return g_Scene_Stage.Score;
}

void Scene_Stage::Set_Score(int32_t score, bool flag)
{
    (void)flag;
    g_Scene_Stage.Score = score;
    Log("Set_Score " + I(score));
}

void Scene_Stage::Set_UI(uint8_t ui)
{
    g_Scene_Stage.UI = ui;
    g_Scene_Stage.Run = false;
    Log("Set_UI " + I(ui));
}

bool Scene_Stage::Target_Complete()
{
    Game_Info& info = G.Info;
    uint8_t goal0 = info.Get_Map_Target_Type(0);
    if (goal0 == 40 || goal0 == 90 || goal0 == 220)
        return g_Scene_Stage.Remaining[0] == 0 && g_Scene_Stage.Remaining[1] == 0 && g_Scene_Stage.Remaining[2] == 0;
    for (int i = 0; i < 3; ++i)
        if (g_Scene_Stage.Target[i].Get_Count() != info.Get_Map_Target_Count(static_cast<uint8_t>(i)))
            return false;
    return true;
}

void Scene_Stage::Set_Target_Count(int32_t amount, uint8_t kind)
{
    Log("Set_Target_Count " + I(amount) + " " + I(kind));
    Game_Info& info = G.Info;
    Scene_Stage_Double& d = g_Scene_Stage;
    uint8_t goal0 = info.Get_Map_Target_Type(0);
    for (int i = 0; i < 3; ++i)
        d.Target[i].Set_Type(info.Get_Map_Target_Type(static_cast<uint8_t>(i)));
    auto count_kind = [&](uint8_t k) {
        for (int i = 0; i < 3; ++i)
            if (info.Get_Map_Target_Type(static_cast<uint8_t>(i)) == k && k != 0) {
                int32_t target = info.Get_Map_Target_Count(static_cast<uint8_t>(i));
                int32_t c = d.Target[i].Get_Count() + 1;
                d.Target[i].Set_Count(c > target ? target : c);
                return;
            }
    };
    if ((goal0 >= 1 && goal0 <= 6) || (goal0 >= 50 && goal0 <= 59) || (goal0 >= 100 && goal0 <= 109) || goal0 == 230) {
        count_kind(kind);
    } else if (goal0 == 40) {
        Slot_Mgr* mgr = m_Stage.Get_Slot_Mgr();
        d.Remaining[0] = mgr ? mgr->Get_Count_ICE(static_cast<uint8_t>(m_Stage.Get_Area_Index())) : 0;
    } else if (goal0 == 90) {
        d.Remaining[0] = m_Stage.Get_Count_Rock();
    } else if (goal0 == 220) {
        d.Remaining[0] = m_Stage.Mon_Count();
    } else if (goal0 == 130) {
        d.Target[0].Set_Count(m_Stage.Get_JAM_Total());
    } else if (goal0 == 140) {
        count_kind(140);
    } else {
        int32_t target = info.Get_Map_Target_Count(0);
        int32_t c = d.Target[0].Get_Count() + amount;
        d.Target[0].Set_Count(c > target ? target : c);
    }
}

Compo_Target* Scene_Stage::Get_TARGET_TEXT(int32_t index)
{
    if (index < 0 || index > 2)
        return nullptr;
    return &g_Scene_Stage.Target[index];
}

bool Scene_Stage::Get_Explosion()
{
    return g_Scene_Stage.Explosion;
}

bool Scene_Stage::Get_Match_Ready_Wait()
{
    return g_Scene_Stage.Match_Ready_Wait;
}

bool Scene_Stage::Get_Effect_Monster_Attack()
{
    return g_Scene_Stage.Monster_Attack;
}

void Scene_Stage::Set_Effect_Monster_Attack(bool on)
{
    g_Scene_Stage.Monster_Attack = on;
    Log(std::string("Set_Effect_Monster_Attack ") + (on ? "true" : "false"));
}

void Scene_Stage::Set_Effect_Monster_Attack(const Monster_Info* info, float x, float y, Slot* target, int32_t i)
{
    g_Scene_Stage.Monster_Attack = true;
    Log("Set_Effect_Monster_Attack bullet " + I(info ? info->ID : -1) + " " + F(x) + " " + F(y) + " cell "
        + (target ? I(target->Get_Col()) + "," + I(target->Get_Row()) : std::string("none")) + " " + I(i));
}

void Scene_Stage::CHK_Match_End()
{
    Log("CHK_Match_End");
}

void Scene_Stage::Effect_Direction_Reset()
{
    Log("Effect_Direction_Reset");
}

void Scene_Stage::Block_Exchange()
{
    Log("Block_Exchange");
}

void Scene_Stage::Game_Start()
{
    Log("Game_Start");
}

void Scene_Stage::Set_Run(bool on)
{
    g_Scene_Stage.Run = on;
    Log(std::string("Set_Run ") + (on ? "true" : "false"));
}

void Scene_Stage::Set_Hide(bool hide)
{
    g_Scene_Stage.Hide = hide;
    m_Stage.Set_Hide(hide);
    Log(std::string("Set_Hide ") + (hide ? "true" : "false"));
}

void Scene_Stage::Set_Block_Refresh()
{
    Log("Set_Block_Refresh");
}

eng::Sprite* Scene_Stage::Get_Effect_Block(CBlock* block, uint8_t kind, uint8_t special)
{
    (void)block;
    Log("Get_Effect_Block " + I(kind) + " " + I(special));
    return nullptr;
}

void Scene_Stage::Set_Effect_Arrow(float x, float y, CBlock* block, float scale, uint8_t type, int32_t group)
{
    (void)block;
    Log("Set_Effect_Arrow " + F(x) + " " + F(y) + " " + F(scale) + " " + I(type) + " " + I(group));
}

void Scene_Stage::Set_Effect_Small_Cross(float x, float y, CBlock* block)
{
    (void)block;
    Log("Set_Effect_Small_Cross " + F(x) + " " + F(y));
}

void Scene_Stage::Set_Effect_Big_Cross(float x, float y, CBlock* block)
{
    (void)block;
    Log("Set_Effect_Big_Cross " + F(x) + " " + F(y));
}

void Scene_Stage::Set_Effect_Explosion(float x, float y, CBlock* block, float size)
{
    (void)block;
    Log("Set_Effect_Explosion " + F(x) + " " + F(y) + " " + F(size));
}

void Scene_Stage::Set_Effect_Circle(float x, float y, float scale, float time)
{
    Log("Set_Effect_Circle " + F(x) + " " + F(y) + " " + F(scale) + " " + F(time));
}

void Scene_Stage::Set_Effect_Twinkle(float x, float y)
{
    Log("Set_Effect_Twinkle " + F(x) + " " + F(y) + " 1");
}

void Scene_Stage::Set_Effect_Twinkle(float x, float y, int32_t count)
{
    Log("Set_Effect_Twinkle " + F(x) + " " + F(y) + " " + I(count));
}

void Scene_Stage::Set_Effect_Match(float x, float y, uint8_t kind, CBlock* block)
{
    (void)block;
    Log("Set_Effect_Match " + F(x) + " " + F(y) + " " + I(kind));
}

void Scene_Stage::Set_Effect_Number(float x, float y, int32_t value)
{
    Log("Set_Effect_Number " + F(x) + " " + F(y) + " " + I(value));
}

void Scene_Stage::Set_Effect_ANI(uint8_t kind, float x, float y, float scale)
{
    Log("Set_Effect_ANI " + I(kind) + " " + F(x) + " " + F(y) + " " + F(scale));
}

void Scene_Stage::Set_Effect_SPI(int32_t kind, float x, float y, float scale)
{
    Log("Set_Effect_SPI " + I(kind) + " " + F(x) + " " + F(y) + " " + F(scale));
}

void Scene_Stage::Set_Effect_Part(uint8_t kind, float x, float y, uint8_t variant)
{
    Log("Set_Effect_Part " + I(kind) + " " + F(x) + " " + F(y) + " " + I(variant));
}

void Scene_Stage::Set_Effect_Tresure(eng::Sprite* sprite, uint8_t kind, float x, float y, uint8_t special)
{
    (void)sprite;
    Log("Set_Effect_Tresure " + I(kind) + " " + F(x) + " " + F(y) + " " + I(special));
}

void Scene_Stage::Set_Effect_Core(CBlock* block)
{
    Log("Set_Effect_Core " + (block ? F(block->Get_Pos_X()) + " " + F(block->Get_Pos_Y()) : std::string("none")));
}

void Scene_Stage::Set_Effect_Lightning(int32_t group, float step, int32_t index, float x, float y, CBlock* bomb,
                                       CBlock* target, uint8_t gold)
{
    (void)bomb;
    if (target)
        target->Set_Effect_Lightning(1);
    Log("Set_Effect_Lightning " + I(group) + " " + F(step) + " " + I(index) + " " + F(x) + " " + F(y) + " "
        + I(gold));
}

void Scene_Stage::Set_Effect_Box(uint8_t unused, Slot* target, float x, float y, uint8_t boom)
{
    (void)unused;
    Log("Set_Effect_Box " + (target ? I(target->Get_Col()) + "," + I(target->Get_Row()) : std::string("none")) + " "
        + F(x) + " " + F(y) + " " + I(boom));
}

void Scene_Stage::Set_Effect_Object(const Object_Info* info, float x, float y)
{
    Log("Set_Effect_Object " + I(info ? info->ID : -1) + " " + F(x) + " " + F(y));
}
