#pragma once

// How many times the stage double was sent to the background.
extern int g_Scene_Stage_Background_Calls;
