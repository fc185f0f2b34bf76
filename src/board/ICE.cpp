#include "board/ICE.h"

void ICE::Init_ICE(Stage* stage, eng::Node* node)
{
    // not built yet: the live-slate picture comes with the cell layers
    (void)node;
    m_Stage = stage;
}

void ICE::Set_Slot(Slot* slot)
{
    m_Slot = slot;
    m_On = 1;
}

void ICE::Set_Position(float x, float y)
{
    // not built yet: the appear animation comes with the cell layers
    (void)x;
    (void)y;
}

void ICE::Match()
{
    // not built yet: removal comes with the cell layers
}

bool ICE::Get_Visible() const
{
    // not built yet: the live-slate picture comes with the cell layers
    return false;
}

void ICE::Set_Visible(bool on)
{
    // not built yet: the live-slate picture comes with the cell layers
    (void)on;
}

void ICE::Callback_SPR_End(eng::Node* node)
{
    // not built yet: the flash comes with the cell layers
    (void)node;
}
