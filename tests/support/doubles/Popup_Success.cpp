// Stands in for the success popup: keeps the booster-bonus flag.
#include "stage_popups/Popup_Success.h"

void Popup_Success::Set_CHK_Booster_Bonus(int32_t v)
{
    m_Booster_Bonus = v;
}
