/*
 * Declares the area, which owns its arrays of cells, monsters and objects, while the stage, slot
 * manager, map record and border are plain pointers it does not free. Init_Area comes first;
 * Init_Monster and Init_Object come after the cells have their blocks, since they write into those
 * blocks. In the monster phase Mon_Turn acts once, and Mon_Run(false) makes it ready for the next
 * turn.
 */
#pragma once
// One 9 x 9 screen of the board: its cells, monsters, objects and border.
#include <cstdint>
#include <memory>

#include "board/Monster.h"
#include "board/Objects.h"
#include "board/Slot.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
}

struct DATA_AREA_INFO;
class Monster;
class Objects;
class Slot;
class Slot_Mgr;
class Stage;

class Area : public eng::Layer
{
public:
    Area() = default;
    ~Area() override = default;

    void Init_Area(Stage* stage, eng::Node* main_node, int32_t index, Slot_Mgr* mgr, const DATA_AREA_INFO* info,
                   float x0, float y0, eng::Node* temp_node);
    // Takes col before row, and gives null outside the grid.
    Slot* Get_Slot(int col, int row, bool any) const;
    Slot* Get_Slot_Index(int32_t index, bool any) const;
    Slot* Collision_Slot(const eng::Vec2& p) const;
    int Get_Area_Col() const { return 9; }
    int Get_Area_Row() const { return 9; }
    int32_t Get_Area_Index() const { return m_Index; }
    Stage* Get_Stage() const { return m_Stage; }
    Slot_Mgr* Get_Slot_Mgr() const { return m_Mgr; }
    const DATA_AREA_INFO* Get_Map_Info() const { return m_Info; }
    void Init_Monster();
    void Init_Object();
    void Process(float dt);
    void Touch_Down(const eng::Vec2&) {}
    void Touch_Move(const eng::Vec2&) {}
    void Touch_Up(const eng::Vec2&) {}
    bool Is_Full_Jam() const;
    void Reset_Slot_Fill();
    void Reset_Slot_Empty();
    void Set_Visible(bool on);
    void On_Area();
    bool Mon_Turn();
    // True holds the monsters back as if they had already moved; false lets the next Mon_Turn act.
    void Mon_Run(bool on) { m_Mon_Done = on ? 1 : 0; }
    int Mon_Count() const;
    bool Mon_Action() const;
    // Marks the cell it returns, so a second call finds another.
    Slot* Mon_AT_Slot();
    // Whether Mon_AT_Slot would find a cell now (marks nothing).
    bool Has_AT_Target() const;
    bool CHK_Around(Slot*, int32_t, int32_t) const { return false; }
    Slot* Get_Connect_Slot(int32_t unused, int row, int col) const;
    void Set_Boarder(eng::Sprite* border) { m_Border = border; }
    eng::Sprite* Get_Boarder() const { return m_Border; }
    void Mon_Block_Hide();
    void Object_Block_Hide();
    int Object_Count() const;
    int32_t Get_Monster_Count() const { return m_Monster_Count; }
    Monster* Get_Monster(int i) const;
    int32_t Get_Object_Count_Total() const { return m_Object_Count; }
    Objects* Get_Object(int i) const;

protected:
    void Init_Layers();
    // The record's monsters and objects onto their cells.
    void Init_Placements(eng::Node* temp_node);
    bool Is_AT_Target(const Slot& s) const;
    void Init_Exceptions();

    int32_t m_Index = 0;
    Stage* m_Stage = nullptr;
    Slot_Mgr* m_Mgr = nullptr;
    // Indexed by col * 9 + row; empty until Init_Area.
    std::unique_ptr<Slot[]> m_Slot;
    int32_t m_Slot_Count = 0;
    const DATA_AREA_INFO* m_Info = nullptr;
    std::unique_ptr<Monster[]> m_Monster;
    // Counts the record's entries, including those left out at placement, so an index here matches
    // the record's. Mon_Count gives the living.
    int32_t m_Monster_Count = 0;
    uint8_t m_Mon_Done = 0;
    eng::Sprite* m_Border = nullptr;
    std::unique_ptr<Objects[]> m_Objects;
    int32_t m_Object_Count = 0;
};
