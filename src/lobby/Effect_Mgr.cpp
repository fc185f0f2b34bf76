// Until its own code lands: flies nothing.
#include "lobby/Effect_Mgr.h"

void Effect_Mgr::Init_Effect_Mgr(eng::Node*, Scene_Main*)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Set_Target(eng::Node*, eng::Node*, eng::Node*, eng::Node*)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Set_Effect(int32_t, int32_t)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Get_Gold(int32_t, int32_t)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Add_Effect(int32_t, bool)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Callback_Sound_Gold(eng::Node*)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Callback_Get_Gold(eng::Node*)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Callback_Sound_Item(eng::Node*)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Callback_Get_Item(eng::Node*)
{
    // not built yet: Effect_Mgr (W2-53)
}

void Effect_Mgr::Callback_Effect_Finsih(eng::Node*)
{
    // not built yet: Effect_Mgr (W2-53)
}
