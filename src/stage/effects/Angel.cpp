#include "stage/effects/Angel.h"

#include <algorithm>
#include <cmath>

float Angel(const eng::Vec2& a, const eng::Vec2& b)
{
    // two unit vectors can give a product a hair beyond 1, which acos refuses
    const float dot = std::min(1.0f, std::max(-1.0f, a.dot(b)));
    float angle = std::acos(dot) * 180.0f / 3.1415f;
    if (Angle_Dir(a, b) == -1) {
        angle = 360.0f - angle;
        if (angle > 359.9999f)
            angle -= 360.0f;
    }
    return angle;
}

int32_t Angle_Dir(const eng::Vec2& a, const eng::Vec2& b)
{
    // (a x b) . (0, 0, -1) with both taken flat on the screen
    const float side = -(a.x * b.y - a.y * b.x);
    if (side > 0.0f)
        return 1;
    if (side < 0.0f)
        return -1;
    return 0;
}
