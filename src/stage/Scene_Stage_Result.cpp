// The stage scene's result hand-off, at the end of a stage, and the refill of
// a continue. Until they are built a stage that ends stays where it is.
#include "stage/Scene_Stage.h"

void Scene_Stage::Set_UI(uint8_t)
{
    // not built yet: W2-08
}

void Scene_Stage::Callback_Result_Fail(eng::Node*)
{
    // not built yet: W2-08
}

void Scene_Stage::Set_Effect(int32_t, int32_t)
{
    // not built yet: W2-08
}

void Scene_Stage::Callback_Success_Jump(eng::Node*)
{
    // not built yet: W2-08
}

void Scene_Stage::Callback_Result_Clear(eng::Node*)
{
    // not built yet: W2-08
}

void Scene_Stage::Callback_Sound_Item(eng::Node*)
{
    // not built yet: W2-08
}

void Scene_Stage::Callback_Get_Item(eng::Node*)
{
    // not built yet: W2-08
}

void Scene_Stage::Callback_Effect_Finsih(eng::Node*)
{
    // not built yet: W2-08
}

void Scene_Stage::Callback_Result_Success(eng::Node*)
{
    // not built yet: W2-08
}

void Scene_Stage::Load_Refill()
{
    // not built yet: W2-08
}

void Scene_Stage::Load_Success()
{
    // not built yet: W2-08
}
