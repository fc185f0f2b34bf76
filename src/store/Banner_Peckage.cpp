// Until the package banner is built it never shows and sells nothing.
#include "store/Banner_Peckage.h"

void Banner_Peckage::Init_Banner_Peckage(eng::Node*)
{
    // not built yet: the package banner (store and rewards)
}

void Banner_Peckage::Set_Visible(bool, int32_t)
{
    // not built yet: the package banner (store and rewards)
}

void Banner_Peckage::Process(float)
{
    // not built yet: the package banner (store and rewards)
}

void Banner_Peckage::Touch_Down(const eng::Vec2&)
{
    // not built yet: the package banner (store and rewards)
}
