#pragma once
// A monster or magic book over a square of cells of one area.
#include <cstdint>
#include <memory>

#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SkeletonAnimation;
}

struct Monster_Info;
class Area;
class Slot;
class Make_Slot;

class Monster : public eng::Layer {
public:
    struct Cell {
        int32_t Row;
        int32_t Col;
    };

    Monster() = default;
    ~Monster() override = default;

    void Init_Monster(eng::Node* parent, Area* area, const Monster_Info* info);
    void Set_ID(int32_t id);
    int32_t Get_ID() const { return m_ID; }
    void Set_HP(int32_t hp);
    int32_t Get_HP() const { return m_HP; }
    void Set_AT_Delay(int32_t turns);
    int32_t Get_AT_Delay() const { return m_AT_Delay; }
    int32_t Get_State() const { return m_State; }
    void Set_State(int32_t s) { m_State = s; }
    bool Set_Block(int row, int col);
    void Set_Block(Slot* slot);
    bool Set_Block(Make_Slot* slot);
    bool Mon_CHK(int row, int col) const;
    const Cell* Get_MONSTER_BLOCK_INFO(int i) const;
    int32_t Get_MONSTER_BLOCK_INFO_Count_Max() const { return m_Cell_Count; }
    int32_t Get_Block_Row() const { return m_Block_Row; }
    int32_t Get_Block_Col() const { return m_Block_Col; }
    bool Mon_Turn();
    void Mon_Attack();
    void Process(float dt);
    void Mon_Hit();
    void Block_Destroy();
    void Block_Hide();
    void Set_Position(float x, float y);
    float Get_Pos_X() const;
    float Get_Pos_Y() const;
    void Set_Visible(bool on);
    bool Get_Visible() const;
    void Set_Scale(float s);
    void Set_Preview(bool on) { m_Preview = on ? 1 : 0; }
    const Monster_Info* Get_Info() const { return m_Info; }
    bool Is_Monster() const { return m_Monster_Flag != 0; }

protected:
    const Monster_Info* m_Info = nullptr;
    int32_t m_State = 0;
    eng::Node* m_Parent = nullptr;
    Area* m_Area = nullptr;
    eng::Sprite* m_Holder = nullptr;
    eng::SkeletonAnimation* m_Skeleton = nullptr;
    int32_t m_ID = -1;
    int32_t m_HP = 0;
    int32_t m_AT_Delay = 0;
    float m_AT_Timer = 0.0f;
    int32_t m_Block_Row = 0;
    int32_t m_Block_Col = 0;
    std::unique_ptr<Cell[]> m_Cell;
    int32_t m_Cell_Count = 0;
    uint8_t m_Preview = 0;
    uint8_t m_Monster_Flag = 1;
};
