#include "board/Slot_Mgr.h"

#include "board/ICE.h"
#include "board/JAM.h"
#include "board/SLATE.h"

void Slot_Mgr::Init_Slot_Mgr_Slate(Stage* stage, eng::Node* node, int32_t n)
{
    // not built yet: the slate array comes with the cell layers
    m_Stage = stage;
    m_Node = node;
    (void)n;
}

void Slot_Mgr::Init_Slot_Mgr_Ice(Stage* stage, eng::Node* node)
{
    // not built yet: the live-slate pool comes with the cell layers
    m_Stage = stage;
    m_Node = node;
}

void Slot_Mgr::Init_Slot_Mgr_Jam(Stage* stage, eng::Node* node)
{
    // not built yet: the gold road comes with the cell layers
    m_Stage = stage;
    m_Node = node;
}

SLATE* Slot_Mgr::Add_Slate(Slot* slot, uint8_t life, uint8_t area)
{
    // not built yet: handing out slates comes with the cell layers
    (void)slot;
    (void)life;
    (void)area;
    return nullptr;
}

ICE* Slot_Mgr::Add_Ice(Slot* slot, uint8_t area)
{
    // not built yet: handing out live slates comes with the cell layers
    (void)slot;
    (void)area;
    return nullptr;
}

JAM* Slot_Mgr::Add_Jam(Slot* slot, uint8_t area)
{
    // not built yet: gold-road cells come with the cell layers
    (void)slot;
    (void)area;
    return nullptr;
}

int Slot_Mgr::Get_Count_SLATE(uint8_t area) const
{
    // not built yet: counting comes with the cell layers
    (void)area;
    return 0;
}

int Slot_Mgr::Get_Count_ICE(uint8_t area)
{
    // not built yet: counting comes with the cell layers
    (void)area;
    return 0;
}

int Slot_Mgr::Get_Jam_Total(uint8_t unused)
{
    // not built yet: counting comes with the cell layers
    (void)unused;
    return 0;
}

bool Slot_Mgr::CHK_Jam_Full() const
{
    // not built yet: the gold queries come with the cell layers
    return true;
}

bool Slot_Mgr::CHK_Jam_Col(int col) const
{
    // not built yet: the gold queries come with the cell layers
    (void)col;
    return false;
}

bool Slot_Mgr::CHK_Jam_Row(int row) const
{
    // not built yet: the gold queries come with the cell layers
    (void)row;
    return false;
}

bool Slot_Mgr::CHK_Jam(int col, int row) const
{
    // not built yet: the gold queries come with the cell layers
    (void)col;
    (void)row;
    return false;
}

bool Slot_Mgr::CHK_Jam_Rect(int col, int row, int w, int h) const
{
    // not built yet: the gold queries come with the cell layers
    (void)col;
    (void)row;
    (void)w;
    (void)h;
    return false;
}

void Slot_Mgr::Make_ICE(int area)
{
    // not built yet: live-slate growth comes with the cell layers
    (void)area;
    m_Ice_Matched = 0;
}

bool Slot_Mgr::CHK_Make_ICE(int32_t start, int area)
{
    // not built yet: live-slate growth comes with the cell layers
    (void)start;
    (void)area;
    return false;
}

void Slot_Mgr::Process(float dt)
{
    // not built yet: gold spreading comes with the cell layers
    (void)dt;
}

void Slot_Mgr::Slot_Reset()
{
    if (m_Jam)
        for (int i = 0; i < 81; ++i)
            m_Jam[i].Match_Reset();
}
