// Until the pool is built it stays as if never initialised: nothing shows.
#include "stage/effects/Effect_UI_Twinkle.h"

void Effect_UI_Twinkle::Init_Effect_UI_Twinkle(eng::Node*, eng::SpriteFrameCache*)
{
    // not built yet: W2-15
}

void Effect_UI_Twinkle::Make_Effect_UI_Twinkle(float, float, int32_t)
{
    // not built yet: W2-15
}

void Effect_UI_Twinkle::Callback_SPR_End(eng::Node*)
{
    // not built yet: W2-15
}
