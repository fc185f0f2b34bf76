#include "board/Area.h"

#include "board/Monster.h"
#include "board/Objects.h"
#include "board/Slot.h"
#include "board/Slot_Mgr.h"
#include "board/Stage.h"
#include "core/Map_Info.h"


void Area::Init_Area(Stage* stage, eng::Node* main_node, int32_t index, Slot_Mgr* mgr, const DATA_AREA_INFO* info,
                     float x0, float y0, eng::Node* temp_node)
{
    m_Stage = stage;
    m_Index = index;
    m_Mgr = mgr;
    m_Info = info;
    // not built yet: board areas
    (void)main_node;
    (void)x0;
    (void)y0;
    (void)temp_node;
}

Slot* Area::Get_Slot(int col, int row, bool any) const
{
    // not built yet: cell look-ups come with the board cells
    (void)col;
    (void)row;
    (void)any;
    return nullptr;
}

Slot* Area::Get_Slot_Index(int32_t index, bool any) const
{
    // not built yet: cell look-ups come with the board cells
    (void)index;
    (void)any;
    return nullptr;
}

Slot* Area::Collision_Slot(const eng::Vec2& p) const
{
    // not built yet: board areas
    (void)p;
    return nullptr;
}

void Area::Init_Monster()
{
    // not built yet: board areas
}

void Area::Init_Object()
{
    // not built yet: board areas
}

bool Area::Is_Full_Jam() const
{
    // not built yet: board areas
    return false;
}

void Area::Reset_Slot_Fill()
{
    // not built yet: board areas
}

void Area::Reset_Slot_Empty()
{
    // not built yet: board areas
}

void Area::On_Area()
{
    // not built yet: board areas
}

bool Area::Mon_Turn()
{
    // not built yet: board areas
    return false;
}

int Area::Mon_Count() const
{
    // not built yet: board areas
    return 0;
}

bool Area::Mon_Action() const
{
    // not built yet: board areas
    return false;
}

Slot* Area::Mon_AT_Slot()
{
    // not built yet: board areas
    return nullptr;
}

void Area::Mon_Block_Hide()
{
    // not built yet: board areas
}

void Area::Object_Block_Hide()
{
    // not built yet: board areas
}

int Area::Object_Count() const
{
    // not built yet: board areas
    return 0;
}

void Area::Process(float dt)
{
    // not built yet: board areas
    (void)dt;
}

void Area::Set_Visible(bool on)
{
    // not built yet: board areas
    (void)on;
}

Slot* Area::Get_Connect_Slot(int32_t unused, int row, int col) const
{
    // not built yet: board areas
    (void)unused;
    (void)row;
    (void)col;
    return nullptr;
}

Monster* Area::Get_Monster(int i) const
{
    if (i < 0 || i >= m_Monster_Count)
        return nullptr;
    return &m_Monster[i];
}

Objects* Area::Get_Object(int i) const
{
    if (i < 0 || i >= m_Object_Count)
        return nullptr;
    return &m_Objects[i];
}
