#pragma once

// What the boot handed over to: the doubles of the consent, terms and story
// scenes count their initialisations (the lobby's are in Scene_Main_Calls.h).
extern int g_Scene_GDPR_Init_Calls;
extern int g_Scene_Term_Init_Calls;
extern int g_SceneStory_Init_Calls;
extern int g_SceneStory_Story_Index; // G.Story_Index when the story was built
// Makes the story double's init fail, as a scene that cannot come up.
extern bool g_SceneStory_Init_Fails;
