// Until the pool is built it stays as if never initialised: no flight shows.
#include "stage/effects/Effect_Holygrail.h"

void Effect_Holygrail::Init_Effect_Holygrail(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-17
}

void Effect_Holygrail::Make_Effect_Holygrail(float, float)
{
    // not built yet: W2-17
}

bool Effect_Holygrail::Process(float)
{
    // not built yet: W2-17
    return false;
}

void Effect_Holygrail::Skip()
{
    // not built yet: W2-17
}

void Effect_Holygrail::Callback_Center_End(eng::Node*)
{
    // not built yet: W2-17
}

void Effect_Holygrail::Callback_Target_Start(eng::Node*)
{
    // not built yet: W2-17
}

void Effect_Holygrail::Callback_End(eng::Node*)
{
    // not built yet: W2-17
}
