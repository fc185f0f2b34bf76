/*
 * Holds the shared restart word; at its initial 0, Scene_Restart picks the lobby.
 */
#include "story/Story_Globals.h"

int32_t g_ReStart = 0;
