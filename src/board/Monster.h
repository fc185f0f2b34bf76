#pragma once
// A monster or magic book over a square of cells of one area.
#include <cstdint>
#include <memory>
#include <string>

#include "board/Cell_List.h"
#include "core/ui/Gage_HP.h"
#include "core/ui/QN_Font.h"
#include "core/ui/SPR_Number.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace eng {
class Node;
}

struct Monster_Info;
class Area;
class Scene_Stage;
class Slot;
class Make_Slot;

class Monster : public eng::Layer
{
public:
    enum {
        STATE_INACTIVE = 0,
        STATE_IDLE = 1,
        STATE_ATTACK = 2,
        STATE_HIT = 3,
        STATE_DIE = 4,
    };

    using Cell = Board_Cell;

    // Presentation by size in cells.
    struct Size_Style
    {
        float Gauge_Scale;
        float Text_Size;
        float Number_Scale;
        bool Number_Placed;
        float Number_X; // times the holder's width
        float Number_Y; // times the holder's height
        float Gauge_Y;
        int32_t Sound; // request value of the attack, hit and die sounds; 0 none
    };
    static Size_Style Style_For(int width, int height);

    // The lower-left covered cell for an anchor: the centre cell of an odd
    // size, the lower-left of the central 2 x 2 of an even one. False when
    // the square leaves the 9 x 9 grid.
    static bool Anchor_Cells(int width, int height, int row, int col, int& row0, int& col0);

    static constexpr const char* PLACE_REFUSED = "몬스터를 규칙에 맞춰 배치해주세요!";

    // Inline, like the other board classes: the stage scene's doubles link without the board.
    Monster() = default;
    ~Monster() override
    {
        // the skeleton may outlive us in its parent: no action may call back
        if (m_Skeleton) {
            m_Skeleton->stopAllActions();
            m_Skeleton->release();
        }
        if (m_Holder)
            m_Holder->release();
    }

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
    void Callback_Monster_Die_End(eng::Node* node);
    void Callback_Magic_Book_End(eng::Node* node);

    // What the monster shows and plays, for the board's checks.
    eng::Sprite* Get_Holder() const { return m_Holder; }
    eng::SkeletonAnimation* Get_Skeleton() const { return m_Skeleton; }
    const SPR_Number& Get_Number() const { return m_Number; }
    QN_Font& Get_HP_Text() { return m_HP_Text; }
    const Gage_HP& Get_Gauge() const { return m_Gauge; }
    // Name of the animation on track 0 ("" for none).
    std::string Get_Animation() const;
    float Get_AT_Timer() const { return m_AT_Timer; }

protected:
    void Play(const std::string& name, bool loop);
    bool Animation_Complete() const;
    void Layout();
    Scene_Stage* Scene() const;
    void End_Pending_Attack();
    int32_t Sound_Value() const;

    const Monster_Info* m_Info = nullptr;
    int32_t m_State = STATE_INACTIVE;
    eng::Node* m_Parent = nullptr;
    Area* m_Area = nullptr;
    SPR_Number m_Number;
    QN_Font m_HP_Text;
    eng::Sprite* m_Holder = nullptr;
    eng::SkeletonAnimation* m_Skeleton = nullptr;
    Gage_HP m_Gauge;
    int32_t m_ID = -1;
    int32_t m_HP = 0;
    int32_t m_AT_Delay = 0;
    float m_AT_Timer = 0.0f;
    int32_t m_Block_Row = 0;
    int32_t m_Block_Col = 0;
    std::unique_ptr<Cell[]> m_Cell;
    int32_t m_Cell_Count = 0;
    int32_t m_Cell_Capacity = 0;
    uint8_t m_Preview = 0;
    uint8_t m_Monster_Flag = 1;
    // An attack reported to the board that has not fired yet.
    uint8_t m_Attack_Pending = 0;
    // The animation last asked for: without a skeleton (missing files), or
    // when the skeleton lacks it, it is only named and counts as complete.
    std::string m_Bare_Animation;
};
