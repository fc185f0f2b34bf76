// Until the pool is built it stays as if never initialised: no cross runs and
// the refill is never held for one.
#include "stage/effects/Effect_Big_Cross.h"

void Effect_Big_Cross::Init_Effect_Big_Cross(eng::Node*, Stage*, Scene_Stage*)
{
    // not built yet: W2-13
}

void Effect_Big_Cross::Set_Effect_Big_Cross(float, float, CBlock*)
{
    // not built yet: W2-13
}

void Effect_Big_Cross::Callback_Big_Cross_End_0(eng::Node*)
{
    // not built yet: W2-13
}

void Effect_Big_Cross::Callback_Big_Cross_End_1(eng::Node*)
{
    // not built yet: W2-13
}

void Effect_Big_Cross::Callback_Sound(eng::Node*)
{
    // not built yet: W2-13
}

void Effect_Big_Cross::Callback_SPR_End(eng::Node*)
{
    // not built yet: W2-13
}

bool Effect_Big_Cross::Process(float)
{
    // not built yet: W2-13
    return false;
}
