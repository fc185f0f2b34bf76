// Until the panel is built it has no targets and is never complete.
#include "stage/Stage_Goal.h"

void Stage_Goal::Init_Stage_Goal(eng::Node*, Stage*)
{
    // not built yet: W2-04
}

void Stage_Goal::Set_Target_Count(int32_t, uint8_t)
{
    // not built yet: W2-04
}

bool Stage_Goal::Target_Complete()
{
    // not built yet: W2-04
    return false;
}

Stage_Goal::Target* Stage_Goal::Get_TARGET_TEXT(int32_t i)
{
    return i >= 0 && i < TARGETS ? &m_Target[i] : nullptr;
}

float Stage_Goal::Get_Target_Icon_PosX(int32_t)
{
    // not built yet: W2-04
    return 0;
}

float Stage_Goal::Get_Target_Icon_PosY(int32_t)
{
    // not built yet: W2-04
    return 0;
}

int32_t Stage_Goal::Get_Target_Count(uint8_t)
{
    // not built yet: W2-04
    return 0;
}
