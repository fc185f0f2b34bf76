/*
 * Holds three separate arrays, each owned through a unique_ptr and null until it is allocated, so
 * a manager can carry one layer and answer through the Has_ tests that the others are absent.
 * While Stage builds the board it calls at most one of the three Init methods on a manager, picked
 * by the first map goal. The Stage and Node pointers are plain pointers and free nothing here.
 */
#pragma once
// Per-area owner of the bottom layers: slates, the live-slate pool and the
// gold road, with live-slate growth and gold spreading.
#include <cstdint>
#include <memory>

#include "board/ICE.h"
#include "board/JAM.h"
#include "board/SLATE.h"

class Slot;
class Stage;

namespace eng {
class Node;
}

class Slot_Mgr
{
public:
    static constexpr int ICE_POOL = 128;

    Slot_Mgr() = default;
    Slot_Mgr(const Slot_Mgr&) = delete;
    Slot_Mgr& operator=(const Slot_Mgr&) = delete;

    void Init_Slot_Mgr_Slate(Stage* stage, eng::Node* node, int32_t n);
    void Init_Slot_Mgr_Ice(Stage* stage, eng::Node* node);
    void Init_Slot_Mgr_Jam(Stage* stage, eng::Node* node);
    SLATE* Add_Slate(Slot* slot, uint8_t life, uint8_t area);
    ICE* Add_Ice(Slot* slot, uint8_t area);
    JAM* Add_Jam(Slot* slot, uint8_t area);
    int Get_Count_SLATE(uint8_t area) const;
    int Get_Count_ICE(uint8_t area);
    int Get_Jam_Total(uint8_t unused);
    bool CHK_Jam_Full() const;
    bool CHK_Jam_Col(int col) const;
    bool CHK_Jam_Row(int row) const;
    bool CHK_Jam(int col, int row) const;
    bool CHK_Jam_Rect(int col, int row, int w, int h) const;
    void Set_Match_ICE(bool on) { m_Ice_Matched = on ? 1 : 0; }
    void Make_ICE(int area);
    bool CHK_Make_ICE(int32_t start, int area);
    void Process(float dt);
    void Slot_Reset();
    void Set_Jam() {}
    void Set_Visible(bool) {}

    // Tells whether the array exists, not whether anything has been placed in it.
    bool Has_Slate() const { return m_Slate != nullptr; }
    bool Has_Ice() const { return m_Ice_Pool != nullptr; }
    bool Has_Jam() const { return m_Jam != nullptr; }

protected:
    Stage* m_Stage = nullptr;
    eng::Node* m_Node = nullptr;
    std::unique_ptr<SLATE[]> m_Slate;
    int32_t m_Slate_Capacity = 0;
    int32_t m_Slate_Used = 0;
    std::unique_ptr<ICE[]> m_Ice_Pool;
    uint32_t m_Ice_Count = 0;
    uint8_t m_Ice_Matched = 0;
    std::unique_ptr<JAM[]> m_Jam;
    uint32_t m_Jam_Count = 0;
};
