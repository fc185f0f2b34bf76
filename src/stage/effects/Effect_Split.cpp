// Until the pool is built it stays as if never initialised: nothing shows.
#include "stage/effects/Effect_Split.h"

void Effect_Split::Init_Effect_Split(eng::Node*, eng::SpriteFrameCache*, Effect_Twinkle*)
{
    // not built yet: W2-14
}

void Effect_Split::Make_Effect_Split(float, float, uint8_t, CBlock*)
{
    // not built yet: W2-14
}

void Effect_Split::Turn_Reset()
{
    // not built yet: W2-14
}
