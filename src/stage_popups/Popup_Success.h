#pragma once
// The success popup, as the board reaches it.
#include <cstdint>

#include "platform/scene/Layer.h"

class Popup_Success : public eng::Layer
{
public:
    Popup_Success() = default;
    ~Popup_Success() override = default;

    // 1 when a random booster box was opened in this stage.
    void Set_CHK_Booster_Bonus(int32_t v);
    int32_t Get_CHK_Booster_Bonus() const { return m_Booster_Bonus; }

private:
    int32_t m_Booster_Bonus = 0;
};
