#pragma once
// A multi-cell goal obstacle drawn as one skeletal animation over its cells.
#include <cstdint>
#include <memory>
#include <string>

#include "board/Cell_List.h"
#include "platform/scene/Layer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace eng {
class Node;
}

struct Object_Info;
class Area;
class Scene_Stage;
class Slot;

class Objects : public eng::Layer
{
public:
    using Cell = Board_Cell;

    enum {
        STATE_NONE = 0,
        STATE_IDLE = 1,
        STATE_HIT = 2,
        STATE_DESTROYED = 3,
    };

    // Offset of the skeleton from the anchor cell's centre along a side of size cells.
    static float Size_Offset(int size);

    // One hit taking the hit points from hp to hp - 1 (hp above 0): the
    // damage-stage record it reaches (-1 for none) and the animation
    // number it plays (0 for none; the last hit plays none). Stage counts
    // and hit points that do not divide are clamped to the stage rows.
    struct Hit_Step
    {
        int Stage;
        int Animation;
    };
    static Hit_Step Step_For(int record_hp, int stages, int hp);

    // Inline, like the other board classes: the stage scene's doubles link without the board.
    Objects() = default;
    ~Objects() override
    {
        // the skeleton may outlive us in its parent: its listener must not call back
        if (m_Skeleton) {
            m_Skeleton->setCompleteListener(nullptr);
            m_Skeleton->release();
        }
    }

    void Init_Objects(Scene_Stage* scene, eng::Node* parent, Area* area, const Object_Info* info);
    void Set_Block(Slot* slot);
    bool Set_Block(int row, int col);
    void Object_Hit();
    bool Object_CHK(int row, int col) const;
    const Cell* Get_OBJECT_BLOCK_INFO(int i) const;
    int32_t Get_OBJECT_BLOCK_INFO_Count_Max() const { return m_Cell_Count; }
    void Block_Hide();
    void Set_Position(float x, float y);
    float Get_Pos_X() const;
    float Get_Pos_Y() const;
    void Set_Visible(bool on);
    bool Get_Visible() const;
    void Callback_Object_Die_End(eng::Node* node);
    void Process(float) {}
    const Object_Info* Get_OBJECT_INFO() const { return m_Info; }
    int32_t Get_State() const { return m_State; }
    void Set_State(int32_t s) { m_State = s; }
    int32_t Get_HP() const { return m_HP; }
    void Set_HP(int32_t hp) { m_HP = hp; }
    int32_t Get_ID() const { return m_ID; }
    int32_t Get_Block_Row() const { return m_Block_Row; }
    int32_t Get_Block_Col() const { return m_Block_Col; }
    eng::SkeletonAnimation* Get_Skeleton() const { return m_Skeleton; }
    // Name of the animation on track 0 ("" for none).
    std::string Get_Animation() const;

protected:
    Scene_Stage* m_Scene = nullptr;
    const Object_Info* m_Info = nullptr;
    int32_t m_State = 0;
    eng::Node* m_Parent = nullptr;
    Area* m_Area = nullptr;
    eng::SkeletonAnimation* m_Skeleton = nullptr;
    int32_t m_ID = 0;
    int32_t m_HP = 0;
    int32_t m_Block_Row = 0;
    int32_t m_Block_Col = 0;
    std::unique_ptr<Cell[]> m_Cell;
    int32_t m_Cell_Count = 0;
    int32_t m_Cell_Capacity = 0;
};
