// Until the pool is built it stays as if never initialised: no flight shows.
#include "stage/effects/Effect_Crown.h"

void Effect_Crown::Init_Effect_Crown(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-17
}

void Effect_Crown::Make_Effect_Crown(float, float)
{
    // not built yet: W2-17
}

bool Effect_Crown::Process(float)
{
    // not built yet: W2-17
    return false;
}

void Effect_Crown::Skip()
{
    // not built yet: W2-17
}

void Effect_Crown::Callback_Center_End(eng::Node*)
{
    // not built yet: W2-17
}

void Effect_Crown::Callback_Target_Start(eng::Node*)
{
    // not built yet: W2-17
}

void Effect_Crown::Callback_End(eng::Node*)
{
    // not built yet: W2-17
}
