// Until the pool is built it stays as if never initialised: nothing shows.
#include "stage/effects/Effect_Twinkle.h"

void Effect_Twinkle::Init_Effect_Twinkle(eng::Node*, eng::SpriteFrameCache*)
{
    // not built yet: W2-14
}

void Effect_Twinkle::Make_Effect_Twinkle(float, float, int32_t)
{
    // not built yet: W2-14
}

void Effect_Twinkle::Turn_Reset()
{
    // not built yet: W2-14
}
