#include "board/Objects.h"

#include "board/Slot.h"


void Objects::Init_Objects(Scene_Stage* scene, eng::Node* parent, Area* area, const Object_Info* info)
{
    m_Scene = scene;
    m_Parent = parent;
    m_Area = area;
    m_Info = info;
    m_State = 1;
    // not built yet: multi-cell objects
}

void Objects::Set_Block(Slot* slot)
{
    // not built yet: multi-cell objects
    (void)slot;
}

bool Objects::Set_Block(int row, int col)
{
    // not built yet: multi-cell objects
    (void)row;
    (void)col;
    return false;
}

void Objects::Object_Hit()
{
    // not built yet: multi-cell objects
}

bool Objects::Object_CHK(int row, int col) const
{
    // not built yet: multi-cell objects
    (void)row;
    (void)col;
    return false;
}

const Objects::Cell* Objects::Get_OBJECT_BLOCK_INFO(int i) const
{
    if (i < 0 || i >= m_Cell_Count)
        return nullptr;
    return &m_Cell[i];
}

void Objects::Block_Hide()
{
    // not built yet: multi-cell objects
}

void Objects::Set_Position(float x, float y)
{
    // not built yet: multi-cell objects
    (void)x;
    (void)y;
}

float Objects::Get_Pos_X() const
{
    // not built yet: multi-cell objects
    return -100000.0f;
}

float Objects::Get_Pos_Y() const
{
    // not built yet: multi-cell objects
    return -100000.0f;
}

void Objects::Set_Visible(bool on)
{
    // not built yet: multi-cell objects
    (void)on;
}

bool Objects::Get_Visible() const
{
    // not built yet: multi-cell objects
    return false;
}

void Objects::Callback_Object_Die_End(eng::Node* node)
{
    // not built yet: multi-cell objects
    (void)node;
}
