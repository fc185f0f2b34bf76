#include "board/SLATE.h"

void SLATE::Init_SLATE(Stage* stage, eng::Node* node)
{
    // not built yet: the slate picture comes with the cell layers
    (void)node;
    m_Stage = stage;
    m_Area = 255;
}

void SLATE::Set_Life(uint8_t life)
{
    // not built yet: the slate picture comes with the cell layers
    m_Life = life;
}

void SLATE::Set_Position(float x, float y)
{
    // not built yet: the slate picture comes with the cell layers
    (void)x;
    (void)y;
}

bool SLATE::Get_Visible() const
{
    // not built yet: the slate picture comes with the cell layers
    return false;
}

void SLATE::Set_Visible(bool on)
{
    // not built yet: the slate picture comes with the cell layers
    (void)on;
}

void SLATE::Match()
{
    // not built yet: slate wear comes with the cell layers
}
