#include "board/JAM.h"

void JAM::Init_JAM(Stage* stage, eng::Node* node, Slot* slot)
{
    // not built yet: the gold-road picture comes with the cell layers
    (void)node;
    m_Stage = stage;
    m_Slot = slot;
    m_State = 0;
}

void JAM::On_Jam()
{
    // not built yet: turning gold comes with the cell layers
}

void JAM::Match(uint8_t effect)
{
    // not built yet: turning gold comes with the cell layers
    (void)effect;
}

void JAM::Match_Reset()
{
    m_Match = 0;
    m_Boom = 0;
}

void JAM::Process(float dt)
{
    // not built yet: gold spreading comes with the cell layers
    (void)dt;
}

bool JAM::Get_Visible() const
{
    // not built yet: the gold-road picture comes with the cell layers
    return false;
}

void JAM::Set_Visible(bool on)
{
    // not built yet: the gold-road picture comes with the cell layers
    (void)on;
}
