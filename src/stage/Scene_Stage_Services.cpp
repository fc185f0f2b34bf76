// The stage scene's services to the board: the effect forwarders, the goal
// panel, the shared sprites and flags. Until they are built a request shows
// nothing and counts nothing, and the goal panel answers that it has no goal.
#include "stage/Scene_Stage.h"

void Scene_Stage::Set_Effect_Twinkle(float, float)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Twinkle(float, float, int32_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_UI_Star(float, float, int32_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Circle(float, float, float, float)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Match(float, float, uint8_t, CBlock*)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Arrow(float, float, CBlock*, float, uint8_t, int32_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Explosion(float, float, CBlock*, float)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Small_Cross(float, float, CBlock*)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Big_Cross(float, float, CBlock*)
{
    // not built yet: W2-06
}

uint8_t Scene_Stage::Set_Effect_Core(CBlock*)
{
    // not built yet: W2-06
    return 0;
}

void Scene_Stage::Set_Effect_Lightning(int32_t, float, int32_t, float, float, CBlock*, CBlock*, uint8_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Part(uint8_t, float, float, uint8_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Tresure(eng::Sprite*, uint8_t, float, float, uint8_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Object(const Object_Info*, float, float)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Monster_Attack(const Monster_Info*, float, float, Slot*, int32_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Box(uint8_t, Slot*, float, float, uint8_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_ANI(uint8_t, float, float, float)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_SPI(int32_t, float, float, float)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Number(float, float, int32_t)
{
    // not built yet: W2-06
}

void Scene_Stage::Effect_Direction_Reset()
{
    // not built yet: W2-06
}

void Scene_Stage::CHK_Match_End()
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Target_Count(int32_t, uint8_t)
{
    // not built yet: W2-06
}

bool Scene_Stage::Target_Complete()
{
    // not built yet: W2-06
    return false;
}

Stage_Goal::Target* Scene_Stage::Get_TARGET_TEXT(int32_t)
{
    // not built yet: W2-06
    return nullptr;
}

float Scene_Stage::Get_Target_Icon_PosX(int32_t)
{
    // not built yet: W2-06
    return 0;
}

float Scene_Stage::Get_Target_Icon_PosY(int32_t)
{
    // not built yet: W2-06
    return 0;
}

int32_t Scene_Stage::Get_Target_Count(uint8_t)
{
    // not built yet: W2-06
    return 0;
}

eng::Sprite* Scene_Stage::Get_Effect_Block(CBlock*, uint8_t, uint8_t)
{
    // not built yet: W2-06
    return nullptr;
}

void Scene_Stage::Set_Block_Refresh()
{
    // not built yet: W2-06
}

void Scene_Stage::Callback_SPR_End(eng::Node*)
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Monster_Attack(bool on)
{
    Monster_Attack_Run = on;
}

bool Scene_Stage::Get_Effect_Monster_Attack()
{
    return Monster_Attack_Run;
}

void Scene_Stage::Set_Effect_Star(float, float, int32_t)
{
    // not built yet: W2-06
}

bool Scene_Stage::IsArrow()
{
    // not built yet: W2-06
    return false;
}

bool Scene_Stage::CHK_Lightning()
{
    // not built yet: W2-06
    return false;
}

void Scene_Stage::Callback_Big_Cross_End_0(eng::Node*)
{
    // not built yet: W2-06
}

void Scene_Stage::Callback_Big_Cross_End_1(eng::Node*)
{
    // not built yet: W2-06
}

void Scene_Stage::Effect_Direction_Process(float)
{
    // not built yet: W2-06
}

void Scene_Stage::On_Start()
{
    // not built yet: W2-06
}

void Scene_Stage::Stage_Finish()
{
    // not built yet: W2-06
}

void Scene_Stage::Set_Effect_Gold(float, float)
{
    // not built yet: W2-06
}

void Scene_Stage::Load_Effect_Block()
{
    // not built yet: W2-06
}

void Scene_Stage::Load_Shuffle()
{
    // not built yet: W2-06
}
