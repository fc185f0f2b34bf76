#pragma once

#include <string>
#include <vector>

// Every Set_Run the lobby double received, in order.
extern std::vector<bool> g_Scene_Main_Set_Run_Calls;
// Initialisations of the lobby double (the boot's hand-over builds one).
extern int g_Scene_Main_Init_Calls;
// Set by a test: the lobby double's init fails, as a lobby that cannot be built.
extern bool g_Scene_Main_Init_Fails;
// Every call of the lobby double, in order: "Set_Run(1)", "Set_Visible(0, 1)",
// "CHK_Gold_Add_Once".
extern std::vector<std::string> g_Scene_Main_Calls;
