#pragma once

#include <cstdint>

class Touch_Effect;

// Words that outlive a scene: one screen sets them, the next one reads them.
extern int32_t g_Stage;              // 1 after the success popup's next button
extern int32_t g_AD_Booster;         // 1 after a retry from the fail popup
extern int32_t g_Box_Open_Item;      // kind won in the star box, -1 none
extern int32_t g_Daily_Item_Type;    // daily-bonus reward kind, -1 none (100 gold)
extern int32_t g_Daily_Item_Count;   // daily-bonus reward amount
extern int32_t g_CHK_GDPR_Option;    // 1 while the consent gate was opened from the options
extern int32_t g_Ready_GDPR;         // consent state of the boot and consent scenes
extern int32_t g_Reset_GDPR;         // consent-reset state, -1 idle
extern int32_t g_Specil_Bonus;       // 1 asks the next stage start for the special bonus
extern int32_t g_Game_Tool_Mode;     // map editor: 0 chapter maps, 1 hidden-area maps
extern int32_t g_Load_Once;          // the boot's first-time work has run in this process
extern Touch_Effect* g_Touch_Effect; // touch ring of the running scene, null draws none
