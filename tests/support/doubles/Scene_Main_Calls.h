#pragma once

#include <vector>

// Every Set_Run the lobby double received, in order.
extern std::vector<bool> g_Scene_Main_Set_Run_Calls;
// Initialisations of the lobby double (the boot's hand-over builds one).
extern int g_Scene_Main_Init_Calls;
