// Until the pool is built it stays as if never initialised: no number shows.
#include "stage/effects/Effect_Number.h"

void Effect_Number::Init_Effect_Number(eng::Node*, eng::SpriteFrameCache*)
{
    // not built yet: W2-13
}

void Effect_Number::Make_Effect_Number(float, float, int32_t)
{
    // not built yet: W2-13
}
