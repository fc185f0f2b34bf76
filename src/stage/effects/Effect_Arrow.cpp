// Until the pool is built it stays as if never initialised: no bullet flies,
// so a rocket that goes off reaches nothing on the board.
#include "stage/effects/Effect_Arrow.h"

void Effect_Arrow::Init_Effect_Arrow(eng::Node*, Stage*)
{
    // not built yet: W2-05
}

void Effect_Arrow::Set_Effect_Arrow(float, float, CBlock*, float, uint8_t, int32_t)
{
    // not built yet: W2-05
}

void Effect_Arrow::Process(float)
{
    // not built yet: W2-05
}

void Effect_Arrow::Turn_Reset()
{
    // not built yet: W2-05
}

bool Effect_Arrow::IsArrow()
{
    // not built yet: W2-05
    return false;
}

void Effect_Arrow::Set_IsArrow(bool)
{
    // not built yet: W2-05
}
