#include "board/Monster.h"

#include "board/Slot.h"


void Monster::Init_Monster(eng::Node* parent, Area* area, const Monster_Info* info)
{
    m_Parent = parent;
    m_Area = area;
    m_Info = info;
    m_State = 1;
    // not built yet: monsters
}

void Monster::Set_ID(int32_t id)
{
    m_ID = id;
    // not built yet: monsters
}

void Monster::Set_HP(int32_t hp)
{
    m_HP = hp;
    // not built yet: monsters (the HP text and gauge)
}

void Monster::Set_AT_Delay(int32_t turns)
{
    m_AT_Delay = turns;
    // not built yet: monsters (the countdown number)
}

bool Monster::Set_Block(int row, int col)
{
    // not built yet: monsters
    (void)row;
    (void)col;
    return false;
}

void Monster::Set_Block(Slot* slot)
{
    // not built yet: monsters
    (void)slot;
}

bool Monster::Set_Block(Make_Slot* slot)
{
    // not built yet: monsters
    (void)slot;
    return false;
}

bool Monster::Mon_CHK(int row, int col) const
{
    // not built yet: monsters
    (void)row;
    (void)col;
    return false;
}

const Monster::Cell* Monster::Get_MONSTER_BLOCK_INFO(int i) const
{
    if (i < 0 || i >= m_Cell_Count)
        return nullptr;
    return &m_Cell[i];
}

bool Monster::Mon_Turn()
{
    // not built yet: monsters
    return false;
}

void Monster::Mon_Attack()
{
    // not built yet: monsters
}

void Monster::Mon_Hit()
{
    // not built yet: monsters
}

void Monster::Block_Destroy()
{
    // not built yet: monsters
}

void Monster::Block_Hide()
{
    // not built yet: monsters
}

float Monster::Get_Pos_X() const
{
    // not built yet: monsters
    return -100000.0f;
}

float Monster::Get_Pos_Y() const
{
    // not built yet: monsters
    return -100000.0f;
}

bool Monster::Get_Visible() const
{
    // not built yet: monsters
    return false;
}

void Monster::Process(float dt)
{
    // not built yet: monsters
    (void)dt;
}

void Monster::Set_Position(float x, float y)
{
    // not built yet: monsters
    (void)x;
    (void)y;
}

void Monster::Set_Visible(bool on)
{
    // not built yet: monsters
    (void)on;
}

void Monster::Set_Scale(float s)
{
    // not built yet: monsters
    (void)s;
}
