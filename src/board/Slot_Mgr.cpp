/*
 * Owns the slates, ice pieces and jams of a stage and lends them to cells as plain pointers. An
 * Init call for a kind must come before its Add call, which otherwise returns null. Slates are
 * handed out in order, ice pieces are reused once hidden, and a jam is found by its cell's column
 * and row. The counts and checks read these pools directly, and Make_ICE spreads ice from the
 * pieces in view.
 */
#include "board/Slot_Mgr.h"

#include <cstdlib>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"

// Frees the earlier slates, so cells must not keep pointers to them across this call.
void Slot_Mgr::Init_Slot_Mgr_Slate(Stage* stage, eng::Node* node, int32_t n)
{
    m_Stage = stage;
    m_Node = node;
    m_Slate.reset();
    m_Slate_Capacity = 0;
    m_Slate_Used = 0;
    if (n <= 0)
        return;
    // a goal count from the map: no more slates than cells on the board
    if (n > MAP_AREA_MAX * AREA_CELLS)
        n = MAP_AREA_MAX * AREA_CELLS;
    m_Slate.reset(new SLATE[static_cast<size_t>(n)]);
    m_Slate_Capacity = n;
    for (int i = 0; i < n; ++i)
        m_Slate[i].Init_SLATE(stage, node);
}

void Slot_Mgr::Init_Slot_Mgr_Ice(Stage* stage, eng::Node* node)
{
    m_Stage = stage;
    m_Node = node;
    // The ice pool is built once; later calls change only the stage and node kept here, and the
    // pieces stay as they are.
    if (m_Ice_Pool)
        return;
    m_Ice_Pool.reset(new ICE[ICE_POOL]);
    for (int i = 0; i < ICE_POOL; ++i)
        m_Ice_Pool[i].Init_ICE(stage, node);
}

void Slot_Mgr::Init_Slot_Mgr_Jam(Stage* stage, eng::Node* node)
{
    m_Stage = stage;
    m_Node = node;
    m_Jam.reset(new JAM[AREA_CELLS]);
}

SLATE* Slot_Mgr::Add_Slate(Slot* slot, uint8_t life, uint8_t area)
{
    if (!m_Slate || m_Slate_Used >= m_Slate_Capacity || !slot)
        return nullptr;
    // Used slates are never taken back: with a capacity of 2 the third request gets null, even if
    // the first slate is broken.
    SLATE* s = &m_Slate[m_Slate_Used++];
    s->Set_Life(life);
    s->Set_Area(area);
    s->Set_Position(slot->Get_Pos_X(), slot->Get_Pos_Y());
    return s;
}

// Being visible is what marks a piece as taken, so the first hidden one is used. Null means the
// whole pool is in view.
ICE* Slot_Mgr::Add_Ice(Slot* slot, uint8_t area)
{
    if (!m_Ice_Pool || !slot)
        return nullptr;
    for (int i = 0; i < ICE_POOL; ++i) {
        ICE* ice = &m_Ice_Pool[i];
        if (ice->Get_Visible())
            continue;
        ice->Set_Slot(slot);
        ice->Set_Area(area);
        ice->Set_Position(slot->Get_Pos_X(), slot->Get_Pos_Y());
        return ice;
    }
    return nullptr;
}

JAM* Slot_Mgr::Add_Jam(Slot* slot, uint8_t area)
{
    if (!m_Jam || !slot)
        return nullptr;
    // Column 2, row 5 is entry 23. The area is not part of the index, so cells at the same place
    // in two areas share one jam.
    JAM* j = &m_Jam[slot->Get_Col() * 9 + slot->Get_Row()];
    j->Init_JAM(m_Stage, m_Node, slot);
    j->Set_Area(area);
    return j;
}

// Only slates handed out to a cell count: the spare ones of the capacity are
// visible without a picture and would read as slates still to clear.
int Slot_Mgr::Get_Count_SLATE(uint8_t area) const
{
    int n = 0;
    for (int i = 0; i < m_Slate_Used; ++i)
        if (m_Slate[i].Get_Visible() && (area == 255 || m_Slate[i].Get_Area() == area))
            ++n;
    return n;
}

int Slot_Mgr::Get_Count_ICE(uint8_t area)
{
    int n = 0;
    if (m_Ice_Pool)
        for (int i = 0; i < ICE_POOL; ++i)
            if (m_Ice_Pool[i].Get_Visible() && (area == 255 || m_Ice_Pool[i].Get_Area() == area))
                ++n;
    // Counting also stores the result, which is why this method is not const.
    m_Ice_Count = static_cast<uint32_t>(n);
    return n;
}

int Slot_Mgr::Get_Jam_Total(uint8_t unused)
{
    (void)unused;
    int n = 0;
    if (m_Jam)
        for (int i = 0; i < AREA_CELLS; ++i)
            if (m_Jam[i].Get_CHK() == 1)
                ++n;
    m_Jam_Count = static_cast<uint32_t>(n);
    return n;
}

// No jams at all counts as full, whereas the other jam checks answer false then. Only a state of 0
// makes the board not full.
bool Slot_Mgr::CHK_Jam_Full() const
{
    if (!m_Jam)
        return true;
    for (int i = 0; i < AREA_CELLS; ++i)
        if (m_Jam[i].Get_CHK() == 0)
            return false;
    return true;
}

bool Slot_Mgr::CHK_Jam_Col(int col) const
{
    if (!m_Jam || col < 0 || col >= 9)
        return false;
    for (int row = 0; row < 9; ++row)
        if (CHK_Jam(col, row))
            return true;
    return false;
}

bool Slot_Mgr::CHK_Jam_Row(int row) const
{
    if (!m_Jam || row < 0 || row >= 9)
        return false;
    for (int col = 0; col < 9; ++col)
        if (CHK_Jam(col, row))
            return true;
    return false;
}

bool Slot_Mgr::CHK_Jam(int col, int row) const
{
    if (!m_Jam || col < 0 || col >= 9 || row < 0 || row >= 9)
        return false;
    const JAM& j = m_Jam[col * 9 + row];
    return j.Get_CHK() == 1 && j.Get_Slot();
}

// The start must lie in the grid, but the far side is clipped: from column 7 with w 4 only columns
// 7 and 8 are looked at.
bool Slot_Mgr::CHK_Jam_Rect(int col, int row, int w, int h) const
{
    if (!m_Jam || col < 0 || col > 8 || row < 0 || row > 8)
        return false;
    // w cols from col, h rows from row
    for (int c = col; c < col + w && c < 9; ++c)
        for (int r = row; r < row + h && r < 9; ++r)
            if (CHK_Jam(c, r))
                return true;
    return false;
}

// Grows at most one ice, and none if the matched flag is set; the flag is cleared either way, so
// it holds back one call only. The search starts at a random piece and, if that fails, again from
// 0, to reach the pieces before it.
void Slot_Mgr::Make_ICE(int area)
{
    if (!m_Ice_Matched && m_Ice_Pool) {
        if (!CHK_Make_ICE(std::rand() % ICE_POOL, area))
            CHK_Make_ICE(0, area);
    }
    m_Ice_Matched = 0;
}

// Takes the first visible piece in the stage's current area that has a neighbour without ice,
// trying row - 1, row + 1, col + 1, then col - 1.
bool Slot_Mgr::CHK_Make_ICE(int32_t start, int area)
{
    if (!m_Ice_Pool || !m_Stage || start < 0)
        return false;
    for (int i = start; i < ICE_POOL; ++i) {
        ICE* ice = &m_Ice_Pool[i];
        Slot* s = ice->Get_Slot();
        if (!ice->Get_Visible() || !s || !s->Get_Area() || s->Get_Area()->Get_Area_Index() != m_Stage->Get_Area_Index())
            continue;
        Area* a = s->Get_Area();
        int col = s->Get_Col(), row = s->Get_Row();
        const int around[4][2] = {{col, row - 1}, {col, row + 1}, {col + 1, row}, {col - 1, row}};
        for (const auto& c : around) {
            if (c[0] < 0 || c[1] < 0)
                continue;
            Slot* n = a->Get_Slot(c[0], c[1], false);
            if (!n || n->Get_ICE())
                continue;
            G.Sound_Play("SOUND_BLOCK_APPEAR.wav", false);
            ICE* grown = Add_Ice(n, static_cast<uint8_t>(area));
            n->Set_ICE(grown);
            // The first free neighbour ends the search. With no hidden piece left in the pool the
            // cell stays without ice and the result is false.
            return grown != nullptr;
        }
    }
    return false;
}

void Slot_Mgr::Process(float dt)
{
    // Jams are only processed when the map's first target is gold.
    if (!m_Jam || G.Info.Get_Map_Target_Type(0) != GOAL_GOLD)
        return;
    for (int i = 0; i < AREA_CELLS; ++i)
        m_Jam[i].Process(dt);
}

void Slot_Mgr::Slot_Reset()
{
    if (m_Jam)
        for (int i = 0; i < AREA_CELLS; ++i)
            m_Jam[i].Match_Reset();
}
