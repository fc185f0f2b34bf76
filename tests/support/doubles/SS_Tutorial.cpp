// Stands in for the in-stage tutorial: no page is shown unless a test says so.
#include "stage/SS_Tutorial.h"

#include "support/doubles/Scene_Stage_Calls.h"

SS_Tutorial_Double g_SS_Tutorial;

bool SS_Tutorial::Is_Tutorial()
{
    return g_SS_Tutorial.Page;
}

bool SS_Tutorial::Is_Tutorial_Block(uint8_t, uint8_t)
{
    return !g_SS_Tutorial.Page;
}

bool SS_Tutorial::Is_Tutorial_Block_Move(uint8_t, uint8_t)
{
    return !g_SS_Tutorial.Page;
}

void SS_Tutorial::CHK_Match_End()
{
    ++g_SS_Tutorial.Match_End_Calls;
}
