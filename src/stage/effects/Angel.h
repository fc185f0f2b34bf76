#pragma once
// Two direction helpers of the effects (a bolt's bearing, a butterfly's turn).
#include <cstdint>

#include "platform/base/Types.h"

// The angle in degrees, clockwise, from unit vector a to unit vector b, in [0, 360).
float Angel(const eng::Vec2& a, const eng::Vec2& b);
// The side b lies on seen from a: 1 clockwise, -1 counter-clockwise, 0 in line.
int32_t Angle_Dir(const eng::Vec2& a, const eng::Vec2& b);
