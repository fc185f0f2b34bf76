// Until the pool is built it stays as if never initialised: no flight shows.
#include "stage/effects/Effect_Seed.h"

void Effect_Seed::Init_Effect_Seed(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-17
}

void Effect_Seed::Make_Effect_Seed(float, float)
{
    // not built yet: W2-17
}

bool Effect_Seed::Process(float)
{
    // not built yet: W2-17
    return false;
}

void Effect_Seed::Skip()
{
    // not built yet: W2-17
}

void Effect_Seed::Callback_Center_End(eng::Node*)
{
    // not built yet: W2-17
}

void Effect_Seed::Callback_Target_Start(eng::Node*)
{
    // not built yet: W2-17
}

void Effect_Seed::Callback_End(eng::Node*)
{
    // not built yet: W2-17
}
