// Until the pool is built it stays as if never initialised: no blast grows,
// so a bomb that goes off reaches nothing on the board.
#include "stage/effects/Effect_Explosion.h"

void Effect_Explosion::Init_Effect_Explosion(eng::Node*, Stage*)
{
    // not built yet: W2-05
}

void Effect_Explosion::Set_Effect_Explosion(float, float, CBlock*, float)
{
    // not built yet: W2-05
}

void Effect_Explosion::Process(float)
{
    // not built yet: W2-05
}

void Effect_Explosion::Turn_Reset()
{
    // not built yet: W2-05
}
