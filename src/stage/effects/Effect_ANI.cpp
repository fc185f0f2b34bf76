// Until the pool is built it stays as if never initialised: no flash, no
// colour circle, and the refill is never held for one.
#include "stage/effects/Effect_ANI.h"

void Effect_ANI::Init_Effect_ANI(eng::Node*, eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-13
}

void Effect_ANI::Make_Effect_ANI(uint8_t, float, float, float)
{
    // not built yet: W2-13
}

void Effect_ANI::Callback_Kind_Explosion_End(eng::Node*)
{
    // not built yet: W2-13
}

void Effect_ANI::Get_Effect_KIND_EXPLOSION()
{
    // not built yet: W2-13
}

void Effect_ANI::Callback_SPR_End(eng::Node*)
{
    // not built yet: W2-13
}

bool Effect_ANI::Process(float)
{
    // not built yet: W2-13
    return false;
}
