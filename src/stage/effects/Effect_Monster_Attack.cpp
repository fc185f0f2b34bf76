// Until the pool is built it stays as if never initialised: no bullet flies
// and no block is turned.
#include "stage/effects/Effect_Monster_Attack.h"

void Effect_Monster_Attack::Init_Effect_Monster_Attack(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-16
}

void Effect_Monster_Attack::Make_Effect_Monster_Attack(const Monster_Info*, float, float, Slot*, int32_t)
{
    // not built yet: W2-16
}

bool Effect_Monster_Attack::Process(float)
{
    // not built yet: W2-16
    return false;
}

void Effect_Monster_Attack::Callback_Monster_Attack_End(eng::Node*)
{
    // not built yet: W2-16
}

void Effect_Monster_Attack::Callback_SPR_End(eng::Node*)
{
    // not built yet: W2-16
}
