// Until the pool is built it stays as if never initialised: no colour ball
// starts and no bolt strikes.
#include "stage/effects/Effect_Lightning.h"

void Effect_Lightning::Init_Effect_Lightning(eng::Node*, Stage*, Effect_Arrow*)
{
    // not built yet: W2-11
}

uint8_t Effect_Lightning::Set_Effect_Core(CBlock*)
{
    // not built yet: W2-11
    return 0;
}

void Effect_Lightning::Set_Effect_Lightning(int32_t, float, int32_t, float, float, CBlock*, CBlock*, uint8_t)
{
    // not built yet: W2-11
}

void Effect_Lightning::Process(float)
{
    // not built yet: W2-11
}

bool Effect_Lightning::CHK_Lightning()
{
    // not built yet: W2-11
    return false;
}
