#pragma once
// Puts the blocks of an area in the text form onto a built area by hand, the
// way the initial fill creates them from map codes, after clearing whatever
// the area held. Cells written "_" stay empty.
#include <string>

class Area;
class CBlock;
class Stage;

void Place_Area(Stage& stage, Area& area, const std::string& text);
CBlock* Block_At(Area& area, int col, int row);

#include "board/CBlock.h"
#include "board/Stage.h"

// Reads and sets the stage's and a block's bookkeeping that has no accessor,
// through member pointers (no cast of the object itself).
struct Stage_Peek : Stage
{
    static constexpr uint8_t Stage::*Rock_Hit = &Stage_Peek::m_Rock_Hit;
    static constexpr uint8_t Stage::*Frost_Hit = &Stage_Peek::m_Frost_Hit;
    static constexpr uint8_t Stage::*Rock_Col = &Stage_Peek::m_Rock_Col;
    static constexpr uint8_t Stage::*Rock_Row = &Stage_Peek::m_Rock_Row;
    static constexpr uint8_t Stage::*Frost_Col = &Stage_Peek::m_Frost_Col;
    static constexpr float Stage::*End_Delay = &Stage_Peek::m_End_Delay;
    static constexpr int32_t Stage::*Chosen_Count = &Stage_Peek::m_Booster_Slot_Count;
    static constexpr CBlock* (Stage::*Booster_Target)[4] = &Stage_Peek::m_Booster_Target;
};

struct Test_Stage
{
    Stage& S;
    uint8_t Rock_Hit() const { return S.*Stage_Peek::Rock_Hit; }
    uint8_t Frost_Hit() const { return S.*Stage_Peek::Frost_Hit; }
    uint8_t Rock_Col() const { return S.*Stage_Peek::Rock_Col; }
    uint8_t Rock_Row() const { return S.*Stage_Peek::Rock_Row; }
    uint8_t Frost_Col() const { return S.*Stage_Peek::Frost_Col; }
    void Set_Rock_Start(uint8_t col, uint8_t row)
    {
        S.*Stage_Peek::Rock_Col = col;
        S.*Stage_Peek::Rock_Row = row;
    }
    float End_Delay() const { return S.*Stage_Peek::End_Delay; }
    int32_t Chosen_Count() const { return S.*Stage_Peek::Chosen_Count; }
    void Set_Chosen_Count(int32_t n) { S.*Stage_Peek::Chosen_Count = n; }
    CBlock* Booster_Target(int i) const { return (S.*Stage_Peek::Booster_Target)[i]; }
};

inline Test_Stage View(Stage& s)
{
    return Test_Stage{s};
}

struct Block_Peek : CBlock
{
    static constexpr uint8_t CBlock::*State = &Block_Peek::m_State;
    static constexpr float CBlock::*Second_Blast_Timer = &Block_Peek::m_Second_Blast_Timer;
    static constexpr void (CBlock::*Fire_Fn)() = &Block_Peek::Fire;
    static constexpr void (CBlock::*Special_Done_Fn)() = &Block_Peek::Special_Done;
    static constexpr void (CBlock::*Swap_Follow_Up_Fn)() = &Block_Peek::Swap_Follow_Up;
};

// The timed ends of states 4 and 5 and a swap's arrival, as the block's frame runs them.
inline void Fire(CBlock* b)
{
    (b->*Block_Peek::Fire_Fn)();
}
inline void Special_Done(CBlock* b)
{
    (b->*Block_Peek::Special_Done_Fn)();
}
inline void Swap_Follow_Up(CBlock* b)
{
    (b->*Block_Peek::Swap_Follow_Up_Fn)();
}
inline float Second_Blast(CBlock* b)
{
    return b->*Block_Peek::Second_Blast_Timer;
}

// Puts a block into a state without the state's entry work.
struct Block_Setter
{
    CBlock& B;
    Block_Setter& State(uint8_t v)
    {
        B.*Block_Peek::State = v;
        return *this;
    }
};
