// Until the pool is built it stays as if never initialised: no arrow walks.
#include "stage/effects/Effect_Direction.h"

void Effect_Direction::Init_Effect_Direction(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-15
}

void Effect_Direction::Process(float)
{
    // not built yet: W2-15
}

void Effect_Direction::Effect_Direction_Reset()
{
    // not built yet: W2-15
}
