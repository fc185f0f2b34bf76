#pragma once

#include <vector>

// Every Set_Run the lobby double received, in order.
extern std::vector<bool> g_Scene_Main_Set_Run_Calls;
