// Until the pool is built it stays as if never initialised: no flight shows.
#include "stage/effects/Effect_Object.h"

void Effect_Object::Init_Effect_Object(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-17
}

void Effect_Object::Make_Effect_Object(const Object_Info*, float, float)
{
    // not built yet: W2-17
}

bool Effect_Object::Process(float)
{
    // not built yet: W2-17
    return false;
}

void Effect_Object::Skip()
{
    // not built yet: W2-17
}

void Effect_Object::Callback_Object_Center_End(eng::Node*)
{
    // not built yet: W2-17
}

void Effect_Object::Callback_Object_Target_Start(eng::Node*)
{
    // not built yet: W2-17
}

void Effect_Object::Callback_Object_End(eng::Node*)
{
    // not built yet: W2-17
}
