// Until the pool is built it stays as if never initialised: no burst shows.
#include "stage/effects/Effect_SPI.h"

void Effect_SPI::Init_Effect_SPI(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-15
}

void Effect_SPI::Make_Effect_SPI(int32_t, float, float, float)
{
    // not built yet: W2-15
}

void Effect_SPI::Process(float)
{
    // not built yet: W2-15
}
