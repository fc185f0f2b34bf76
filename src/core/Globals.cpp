/*
 * Holds the one definition of each shared global, with the value it has before any scene runs.
 */
#include "core/Globals.h"

int32_t g_Stage = 0;
int32_t g_AD_Booster = 0;
int32_t g_Box_Open_Item = -1;
int32_t g_Daily_Item_Type = -1;
int32_t g_Daily_Item_Count = 0;
int32_t g_CHK_GDPR_Option = 0;
int32_t g_Ready_GDPR = 0;
int32_t g_Reset_GDPR = -1;
int32_t g_Specil_Bonus = 0;
int32_t g_Game_Tool_Mode = 0;
int32_t g_Load_Once = 0;
Touch_Effect* g_Touch_Effect = nullptr;
