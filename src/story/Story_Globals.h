#pragma once
// Words of the hidden-area road that outlive a scene.
#include <cstdint>

// 20 tells the restart scene to build the hidden-area map; a stage scene
// clears it when it starts.
extern int32_t g_ReStart;
