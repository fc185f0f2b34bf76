// Until the pool is built it stays as if never initialised: nothing shows.
#include "stage/effects/Effect_Circle.h"

void Effect_Circle::Init_Effect_Circle(eng::Node*, eng::SpriteFrameCache*)
{
    // not built yet: W2-14
}

void Effect_Circle::Make_Effect_Circle(float, float, float, float)
{
    // not built yet: W2-14
}

void Effect_Circle::Turn_Reset()
{
    // not built yet: W2-14
}
