#include "board/Slot.h"

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Stage.h"

void Slot::Init_Slot(Area* area, eng::Node* main_node, eng::Node* temp_node)
{
    // not built yet: the cell sprite comes with the board cells
    (void)main_node;
    m_Area = area;
    m_Temp_Node = temp_node;
}

void Slot::Set_Position(float x, float y)
{
    // not built yet: the cell and link sprites follow with the board cells
    m_Pos_X = x;
    m_Pos_Y = y;
}

bool Slot::Collision(const eng::Vec2& p) const
{
    // not built yet: the hit box comes with the board cells
    (void)p;
    return false;
}

void Slot::Set_Box(bool on)
{
    // not built yet: the dish picture comes with the board cells
    if (on)
        m_Dish = 1;
}

bool Slot::Get_Box() const
{
    // not built yet: the dish picture comes with the board cells
    return false;
}

void Slot::Set_Mask(uint8_t code)
{
    // not built yet: link pictures come with the board cells
    (void)code;
}

Slot* Slot::Get_Next() const
{
    // not built yet: the flow to the next cell comes with the board cells
    return nullptr;
}

bool Slot::CHK_Drop() const
{
    // not built yet: the back-slot walk comes with the board cells
    return false;
}

void Slot::Set_Match(uint8_t effect)
{
    // not built yet: the layer hits come with the board cells
    (void)effect;
}

void Slot::Set_Visible(bool on)
{
    // not built yet: showing the cell's pictures comes with the board cells
    (void)on;
}

void Slot::On_Area()
{
    if (m_Block)
        m_Block->On_Area();
}
