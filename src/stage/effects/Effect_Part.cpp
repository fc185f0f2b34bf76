// Until the pool is built it stays as if never initialised: nothing shows.
#include "stage/effects/Effect_Part.h"

void Effect_Part::Init_Effect_Part(eng::Node*, eng::SpriteFrameCache*)
{
    // not built yet: W2-14
}

void Effect_Part::Make_Effect_Part(uint8_t, float, float, uint8_t)
{
    // not built yet: W2-14
}

void Effect_Part::Turn_Reset()
{
    // not built yet: W2-14
}
