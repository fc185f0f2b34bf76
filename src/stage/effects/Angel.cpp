#include "stage/effects/Angel.h"

float Angel(const eng::Vec2&, const eng::Vec2&)
{
    // not built yet: W2-11
    return 0;
}

int32_t Angle_Dir(const eng::Vec2&, const eng::Vec2&)
{
    // not built yet: W2-11
    return 0;
}
