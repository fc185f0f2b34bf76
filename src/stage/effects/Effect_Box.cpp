// Until the pool is built it stays as if never initialised: no butterfly flies.
#include "stage/effects/Effect_Box.h"

void Effect_Box::Init_Effect_Box(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-18
}

void Effect_Box::Make_Effect_Box(uint8_t, Slot*, float, float, uint8_t)
{
    // not built yet: W2-18
}

bool Effect_Box::Process(float)
{
    // not built yet: W2-18
    return false;
}

void Effect_Box::Turn_Reset()
{
    // not built yet: W2-18
}

void Effect_Box::Callback_Box_End(eng::Node*)
{
    // not built yet: W2-18
}
