// Until the pool is built it stays as if never initialised: no piece flies,
// so nothing it would count arrives.
#include "stage/effects/Effect_Tresure.h"

void Effect_Tresure::Init_Effect_Tresure(eng::Node*, eng::SpriteFrameCache*, Scene_Stage*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Make_Effect_Tresure(eng::Sprite*, uint8_t, float, float, uint8_t)
{
    // not built yet: W2-09
}

bool Effect_Tresure::IsVisible()
{
    // not built yet: W2-09
    return false;
}

void Effect_Tresure::Process(float)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Move_1_End(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Move_3_End(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Pink_End(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Orange_End(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Yellow_End(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Green_End(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Blue_End(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Purple_End(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Bomb_Line_Col(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Bomb_Line_Row(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Bomb_Time(eng::Node*)
{
    // not built yet: W2-09
}

void Effect_Tresure::Callback_Target_Bomb_Kind(eng::Node*)
{
    // not built yet: W2-09
}
