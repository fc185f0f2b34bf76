/*
 * Builds an area from its map record and answers questions about its cells. Init_Area lays out all
 * 81 cells first, then marks which are in play, where blocks spawn, the links and the boxes, and
 * last adds bottom layers, monsters, objects and the cells barred to monster bullets; those last
 * steps read the earlier marks, so the order matters. Throughout, col counts upwards and row
 * counts to the right, so a map point's y is the col, its x is the row, and a cell's index is col
 * * 9 + row.
 */
#include "board/Area.h"

#include "board/Board_Codes.h"
#include "board/Monster.h"
#include "board/Objects.h"
#include "board/Slot.h"
#include "board/Slot_Mgr.h"
#include "board/Stage.h"
#include "core/data/Map_Info.h"
#include "board/ICE.h"
#include "board/JAM.h"
#include "board/SLATE.h"
#include "core/_G.h"
#include "platform/render/Sprite.h"


void Area::Init_Area(Stage* stage, eng::Node* main_node, int32_t index, Slot_Mgr* mgr, const DATA_AREA_INFO* info,
                     float x0, float y0, eng::Node* temp_node)
{
    m_Stage = stage;
    m_Index = index;
    m_Mgr = mgr;
    m_Info = info;
    m_Slot_Count = AREA_CELLS;
    // Each cell starts out of play; only a mask below brings it in. Building again would free the
    // cells others point to.
    m_Slot.reset(new Slot[AREA_CELLS]);
    for (int i = 0; i < AREA_CELLS; ++i) {
        Slot& s = m_Slot[i];
        s.Init_Slot(this, main_node, temp_node);
        s.Set_Use(0);
        s.Set_Direction(info && info->Direction_Grid ? info->Direction_Grid[i] : DIR_DOWN);
        s.Set_Col(static_cast<uint8_t>(i / 9));
        s.Set_Row(static_cast<uint8_t>(i % 9));
        // Index 23 is col 2, row 5, so it stands at x0 + 38 + 5 * 76 = x0 + 418 and y0 + 38 + 2 *
        // 76 = y0 + 190.
        s.Set_Position(x0 + CELL_HALF + (i % 9) * CELL_PITCH, y0 + CELL_HALF + (i / 9) * CELL_PITCH);
    }
    // Without a record the cells still have places and the default flow, but none is in play.
    if (!info)
        return;
    // masks, both corners inclusive; reversed corners mark nothing
    for (int m = 0; m < info->Mask_Total; ++m) {
        const MAP_POINT& a = info->Mask_From[m];
        const MAP_POINT& b = info->Mask_To[m];
        // A mask from x 2, y 1 to x 4, y 1 marks the indexes 11, 12 and 13. Overlapping masks do
        // no harm, as the mark is merely set again.
        for (int col = a.y; col <= b.y && col < 9; ++col)
            for (int row = a.x; row <= b.x && row < 9; ++row)
                m_Slot[col * 9 + row].Set_Use(1);
    }
    // Here and for links and boxes the cell is fetched with any set, so one outside the masks
    // takes the mark too.
    for (int k = 0; k < info->Create_Total; ++k)
        if (Slot* s = Get_Slot(info->Create_Point[k].y, info->Create_Point[k].x, true))
            s->Set_Create(1);
    // a link is listed with the area that holds its first end
    for (int k = 0; k < info->Connect_Total; ++k) {
        const MAP_LINK_POINT& from = info->Connect_From[k];
        const MAP_LINK_POINT& to = info->Connect_To[k];
        if (Slot* s = Get_Slot(from.y, from.x, true)) {
            s->Set_Connected_Area(to.Area);
            s->Set_Connected_Col(to.y);
            s->Set_Connected_Row(to.x);
        }
    }
    for (int k = 0; k < info->Box_Total; ++k)
        if (Slot* s = Get_Slot(info->Box_Point[k].y, info->Box_Point[k].x, true))
            s->Set_Box(true);
    // The bottom layers go only on cells in play, so the masks must be done; the exceptions need
    // the spawn and link marks.
    Init_Layers();
    Init_Placements(temp_node);
    Init_Exceptions();
}
Slot* Area::Get_Slot(int col, int row, bool any) const
{
    if (!m_Slot || col < 0 || row < 0 || col >= 9 || row >= 9)
        return nullptr;
    Slot* s = &m_Slot[col * 9 + row];
    // With any set, a cell out of play is returned as well; without it the caller gets null for
    // such a cell.
    return any || s->Get_Use() ? s : nullptr;
}
Slot* Area::Get_Slot_Index(int32_t index, bool any) const
{
    if (!m_Slot || index < 0 || index >= AREA_CELLS)
        return nullptr;
    Slot* s = &m_Slot[index];
    return any || s->Get_Use() ? s : nullptr;
}
Slot* Area::Collision_Slot(const eng::Vec2& p) const
{
    for (int i = 0; m_Slot && i < AREA_CELLS; ++i)
        if (m_Slot[i].Collision(p))
            return &m_Slot[i];
    return nullptr;
}


// A cell in play without a gold-road cell does not hold the area back.
bool Area::Is_Full_Jam() const
{
    // One cell whose gold road is still unmarked is enough for a no. An area without any gold-road
    // cell, or not yet built, counts as full.
    for (int i = 0; m_Slot && i < AREA_CELLS; ++i) {
        const Slot& s = m_Slot[i];
        if (s.Get_Use() && s.Get_JAM() && s.Get_JAM()->Get_CHK() == 0)
            return false;
    }
    return true;
}
void Area::Reset_Slot_Fill()
{
    for (int i = 0; m_Slot && i < AREA_CELLS; ++i)
        m_Slot[i].Set_CHK_Fill(0);
}
void Area::Reset_Slot_Empty()
{
    for (int i = 0; m_Slot && i < AREA_CELLS; ++i) {
        m_Slot[i].Set_CHK_Empty(0);
        // Frees the cells Mon_AT_Slot has chosen; until this runs they are not offered as targets
        // again.
        m_Slot[i].Set_CHK_Mon_AT(0);
    }
}
void Area::On_Area()
{
    for (int i = 0; m_Slot && i < AREA_CELLS; ++i)
        if (m_Slot[i].Get_Use())
            m_Slot[i].On_Area();
}


void Area::Set_Visible(bool on)
{
    for (int i = 0; m_Slot && i < AREA_CELLS; ++i)
        if (m_Slot[i].Get_Use())
            m_Slot[i].Set_Visible(on);
    if (m_Border)
        m_Border->setVisible(on);
    for (int i = 0; i < m_Monster_Count; ++i)
        m_Monster[i].Set_Visible(on);
}
Slot* Area::Get_Connect_Slot(int32_t unused, int row, int col) const
{
    (void)unused;
    if (!m_Info || !m_Stage)
        return nullptr;
    // Takes row before col, the reverse of Get_Slot. The first link whose start matches decides,
    // and its far end is looked up through the stage because it may lie in another area; that cell
    // may be out of play.
    for (int k = 0; k < m_Info->Connect_Total; ++k) {
        const MAP_LINK_POINT& from = m_Info->Connect_From[k];
        if (from.Area != m_Index || from.x != row || from.y != col)
            continue;
        const MAP_LINK_POINT& to = m_Info->Connect_To[k];
        Area* a = m_Stage->Get_Area(to.Area);
        return a ? a->Get_Slot(to.y, to.x, true) : nullptr;
    }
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

void Area::Init_Layers()
{
    if (!m_Info || !m_Info->Bottom_Grid || !m_Mgr)
        return;
    // Only the first goal is asked. With gold as that goal, each cell in play without slate or
    // live slate gets a gold-road cell, and those coded 130 are turned on at once.
    bool gold_goal = G.Info.Get_Map_Target_Type(0) == GOAL_GOLD;
    for (int i = 0; i < AREA_CELLS; ++i) {
        Slot& s = m_Slot[i];
        if (!s.Get_Use())
            continue;
        uint8_t code = m_Info->Bottom_Grid[i];
        // The slate's life is the code less 19: 20 gives 1 and 22 gives 3.
        if (code >= 20 && code <= 29)
            s.Set_SLATE(m_Mgr->Add_Slate(&s, static_cast<uint8_t>(code - 19), static_cast<uint8_t>(m_Index)));
        else if (code == BOTTOM_LIVE_SLATE)
            s.Set_ICE(m_Mgr->Add_Ice(&s, static_cast<uint8_t>(m_Index)));
        else if (gold_goal) {
            JAM* j = m_Mgr->Add_Jam(&s, static_cast<uint8_t>(m_Index));
            s.Set_JAM(j);
            if (j && code == BOTTOM_GOLD)
                j->On_Jam();
        }
    }
}

// Monster bullets never land around a spawn cell or a link into this area.
void Area::Init_Exceptions()
{
    if (!m_Stage)
        return;
    for (int i = 0; i < AREA_CELLS; ++i) {
        const Slot& s = m_Slot[i];
        // Passes over cells that neither spawn blocks nor hold a link leading to this same area.
        if (!s.Get_Create() && s.Get_Connected_Area() != m_Index)
            continue;
        // The square is not cut at the edges: around row 0, col 8 it also names row -1 and col 9.
        int row = s.Get_Row(), col = s.Get_Col();
        const int square[9][2] = {{row - 1, col + 1}, {row, col + 1}, {row + 1, col + 1},
                                  {row - 1, col},     {row, col},     {row + 1, col},
                                  {row - 1, col - 1}, {row, col - 1}, {row + 1, col - 1}};
        for (const auto& p : square)
            m_Stage->Add_Slot_Exception(p[0], p[1]);
    }
}
