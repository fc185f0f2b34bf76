#pragma once
// One thing standing on a cell: a colour block, a special, a timebomb, an
// obstacle, a goal item or the hidden placeholder of a monster or object
// cell. The stage keeps a pool of 512 and never creates blocks during play.
//
// CBlock.cpp           life cycle and placement
// CBlock_Motion.cpp    states and motion: swaps, falls, link passages, the next cell
// CBlock_Specials.cpp  making and firing specials, the 2 x 2 square's flight
// CBlock_Damage.cpp    damage, score and goal hand-off; the hits of flying effects
// CBlock_Rules.cpp     rule queries and hit lists
// CBlock_Pictures.cpp  pictures of kind, life, special and cover
#include <cstdint>
#include <string>

#include "board/Board_Codes.h"
#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Area;
class Monster;
class Objects;
class Scene_Stage;
class Slot;
class Stage;

class CBlock : public eng::Layer
{
public:
    static constexpr int HIT_LIST = 8;
    static constexpr int MARKER_TAG = 38;

    // Picture names, as pure functions of what decides them.
    // skin: the chapter skin 0-4 or -1; goal: the colour is one of the stage's goals.
    static std::string Kind_Frame_Name(uint8_t kind, int skin, bool goal, bool amber);
    // Box cover pictures by life: front and back (back empty above life 1).
    static void Box_Frame_Names(int32_t life, bool seed_goal, bool amber, std::string& front, std::string& back);
    static std::string Special_Frame_Name(uint8_t special, uint8_t colour);
    // Font size of the timebomb countdown.
    static int Bomb_Label_Size(int32_t life) { return life < 10 ? 26 : 22; }

    CBlock() = default;
    ~CBlock() override = default;

    // ---- life cycle and placement ----
    void Init_Block(Stage* stage, eng::Node* main_layer);
    void Reset_Blank() {}
    void Reset_SPR();
    void Reset_SPR_ANI() {}
    void Set_Area(Area* area) { m_Area = area; }
    Area* Get_Area() const { return m_Area; }
    void Set_Slot(Slot* slot, bool leave);
    Slot* Get_Slot() const { return m_Slot; }
    void Set_Visible(bool on);
    bool Get_Visible() const;
    void SPR_Visible(bool on);
    void Set_Position(float x, float y);
    float Get_Pos_X() const { return m_Pos_X; }
    float Get_Pos_Y() const { return m_Pos_Y; }
    void Set_Scale(float s);
    void Set_Opacity(float o);
    void Set_Rotation(float deg);
    float Get_Rotation() const;
    void Set_Slot_Match();
    void On_Area() {}
    void Touch_Down(const eng::Vec2&) {}
    void Touch_Move(const eng::Vec2&) {}
    void Touch_Up(const eng::Vec2&) {}
    eng::Sprite* Get_SPR() const { return m_SPR; }

    // ---- plain fields ----
    uint8_t Get_Kind() const { return m_Kind; }
    uint8_t Get_Kind_Ex() const;
    uint8_t Get_State() const { return m_State; }
    void Set_Move(uint8_t v) { m_Move = v; }
    uint8_t Get_Move() const { return m_Move; }
    uint8_t Get_Match() const { return m_Match; }
    void Set_Match(uint8_t v) { m_Match = v; }
    uint8_t Get_Fix() const { return m_Fix; }
    void Set_Fix(uint8_t v) { m_Fix = v; }
    uint8_t Get_Bomb() const { return m_Bomb; }
    void Set_Bomb(uint8_t v) { m_Bomb = v; }
    uint8_t Get_Boom_Effect() const { return m_Boom_Effect; }
    void Set_Boom_Effect(uint8_t v) { m_Boom_Effect = v; }
    uint8_t Get_Bomb_Make_Create() const { return m_Make_Create; }
    void Set_Bomb_Make_Create(uint8_t v) { m_Make_Create = v; }
    uint8_t Get_Bomb_Make_Base() const { return m_Make_Base; }
    void Set_Bomb_Make_Base(uint8_t v) { m_Make_Base = v; }
    uint8_t Get_Bomb_Make_Direction() const { return m_Make_Direction; }
    void Set_Bomb_Make_Direction(uint8_t direction, float coordinate, bool auto_move);
    float Get_Bomb_Make_Coordinate() const { return m_Make_Coordinate; }
    uint8_t Get_Bomb_Make_Count() const { return m_Make_Count; }
    void Set_Bomb_Make_Count(uint8_t v) { m_Make_Count = v; }
    uint8_t Get_Target_Bomb() const { return m_Target_Bomb; }
    void Set_Target_Bomb(uint8_t v) { m_Target_Bomb = v; }
    uint8_t Get_Effect_Lightning() const { return m_Lightning; }
    void Set_Effect_Lightning(uint8_t v) { m_Lightning = v; }
    void Set_Bomb_Time_Big(float animation, float blast);
    float Get_Bomb_Time_Big_Animation() const { return m_Animation_Boost; }
    float Get_Bomb_Time_Big_Blast() const { return m_Blast_Boost; }
    int32_t Get_Score() const { return m_Score; }
    void Set_Score(int32_t v) { m_Score = v; }
    int32_t Get_Life() const { return m_Life; }
    int32_t Get_Life_Origin() const { return m_Life_Origin; }
    float Get_Speed() const { return m_Speed; }
    void Set_Speed(float v) { m_Speed = v; }
    uint8_t Get_Col() const { return m_Col; }
    void Set_Col(uint8_t v) { m_Col = v; }
    uint8_t Get_Row() const { return m_Row; }
    void Set_Row(uint8_t v) { m_Row = v; }
    void Set_Vec2_Center(float x, float y);
    float Get_Vec2_Center_X() const { return m_Center_X; }
    float Get_Vec2_Center_Y() const { return m_Center_Y; }
    void Set_Auto_Move(bool on) { m_Auto_Move = on ? 1 : 0; }
    uint8_t Get_Auto_Move() const { return m_Auto_Move; }
    Monster* Get_Monster() const { return m_Monster; }
    void Set_Monster(Monster* m) { m_Monster = m; }
    Objects* Get_Objects() const { return m_Objects; }
    void Set_Objects(Objects* o) { m_Objects = o; }
    uint8_t Get_Overlap_Kind() const { return m_Cover; }

    // ---- states and motion ----
    float Get_Dir_X() const { return m_Dir_X; }
    float Get_Dir_Y() const { return m_Dir_Y; }
    uint8_t Get_Slide() const { return m_Slide; }
    float Get_State_Timer() const { return m_State_Timer; }
    void Set_State_Timer(float t) { m_State_Timer = t; }
    float Get_Link_Exit_X() const { return m_Link_Exit_X; }
    float Get_Link_Exit_Y() const { return m_Link_Exit_Y; }
    void Process(float dt);
    void Set_State(uint8_t state, float delay = 0.0f);
    void On_Change(uint8_t role);
    void On_Move();
    Slot* Get_Block_Next(bool diagonal);
    eng::Sprite* CHK_Collision(eng::Sprite* other);
    bool CHK_Artifact_To_Box();

    // ---- specials ----
    void Make_Bomb();
    void Callback_Box_Match(eng::Node* node);

    // ---- damage, score and goal hand-off ----
    void CHK_Slot();
    void CHK_Slot_Match(CBlock* target);
    bool CHK_Collision_Rect(eng::Sprite* effect, uint8_t boom, int32_t group);
    bool CHK_Collision_Point(eng::Sprite* effect, uint8_t boom);
    void CHK_Block_Fly(bool flag, bool by_special);

    // ---- rule queries ----
    bool CHK_Match(uint8_t colour) const;
    bool CHK_Matching(uint8_t colour) const;
    bool CHK_Match_Boom() const;
    bool CHK_Match_Kind_Bomb() const;
    bool CHK_Change() const;
    bool CHK_Refresh() const;
    bool CHK_Explosion() const;
    bool CHK_Lightning() const;
    bool CHK_Item_Make(uint8_t flag) const;
    bool CHK_Item() const;
    bool CHK_Box_Match(uint8_t colour) const;
    bool CHK_Able_Rock() const;
    // Hammer checks: normal, cross and colour hammer.
    bool CHK_Item_00() const;
    bool CHK_Item_01() const;
    bool CHK_Item_02() const;
    // Match colour of a kind: 1-6 for a timebomb's decade, else 0.
    static uint8_t Match_Colour(uint8_t kind);

    // ---- hit lists: the last eight hitters, as a ring ----
    bool Hitter_Has(eng::Sprite* sprite) const;
    void Hitter_Add(eng::Sprite* sprite);
    bool Hitter_Group_Has(int32_t group) const;
    void Hitter_Group_Add(int32_t group);
    bool Cell_Hitter_Has(eng::Sprite* sprite) const;
    void Cell_Hitter_Add(eng::Sprite* sprite);

    // ---- pictures ----
    void Set_Kind(uint8_t kind);
    void Set_Life(int32_t life, bool flag);
    void Set_Overlap_Kind(uint8_t cover);
    void Make_Blank(int mode);
    void Callback_Rock_Appear_Finish(eng::Node* node);
    void Callback_Bomb_Life(eng::Node* node);
    void Suffle_Block(bool run, bool sound);
    void Callback_Suffle(eng::Node* node);
    void Callback_Suffle_Sound(eng::Node* node);

protected:
    void Take_Effect_Hit(eng::Sprite* effect, int32_t group);
    void Fire_Colour_Bomb(Scene_Stage* scene);
    void Show_Countdown(int32_t life);
    void Enter_Destroy();
    void Enter_Fire();
    void Special_Done();
    void Fire();
    void Swap_Follow_Up();
    void Fly_To_Centre();
    void Pay(int32_t points);
    bool Explosion_Showing() const;
    void Step_Rest(float dt, bool second_blast);
    void Step_Swap(float dt);
    void Step_Fall(float dt);
    void Step_Link(float dt);
    void Step_Destroy(float dt);
    void Jump_Link();
    // The overlap snap: one cell behind the block ahead by the cell's flow.
    bool Snap_Behind(CBlock* ahead, float& x, float& y) const;
    void Aim_At(float x, float y, const Slot* cell);
    void Hide_Label_Unless_Timebomb();
    void Show_Frame(eng::Sprite* sprite, const std::string& name);

    eng::SpriteFrameCache* m_Frames = nullptr;
    Stage* m_Stage = nullptr;
    Area* m_Area = nullptr;
    Slot* m_Slot = nullptr;
    eng::Sprite* m_Back_SPR = nullptr;
    eng::Sprite* m_SPR = nullptr;
    eng::Sprite* m_Cover_SPR = nullptr;
    uint8_t m_Cover = 0;
    eng::Node* m_Companion = nullptr;
    eng::Sprite* m_Last_Hitter = nullptr;
    int32_t m_Last_Group = -1;
    eng::Sprite* m_Hitter[HIT_LIST] = {};
    int32_t m_Hitter_Group[HIT_LIST] = {-1, -1, -1, -1, -1, -1, -1, -1};
    uint8_t m_Hitter_Cursor = 0;
    uint8_t m_Hitter_Count = 0;
    uint8_t m_Group_Cursor = 0;
    uint8_t m_Group_Count = 0;
    eng::Sprite* m_Cell_Hitter[HIT_LIST] = {};
    uint8_t m_Cell_Hitter_Cursor = 0;
    uint8_t m_Cell_Hitter_Count = 0;
    uint8_t m_Kind = 0;
    uint8_t m_State = BLOCK_FREE;
    uint8_t m_Move = 0;
    uint8_t m_Match = 0;
    uint8_t m_Fix = 0;
    uint8_t m_Bomb = 0;
    uint8_t m_Boom_Effect = 0;
    uint8_t m_Make_Create = 0;
    uint8_t m_Make_Base = 0;
    uint8_t m_Make_Direction = 0;
    uint8_t m_Make_Count = 0;
    float m_Make_Coordinate = 0.0f;
    uint8_t m_Target_Bomb = 0;
    uint8_t m_Lightning = 0;
    float m_Animation_Boost = 0.0f;
    float m_Blast_Boost = 0.0f;
    int32_t m_Score = 0;
    int32_t m_Life = 0;
    int32_t m_Life_Origin = 0;
    float m_Dir_X = 0.0f;
    float m_Dir_Y = 0.0f;
    float m_Pos_X = 0.0f;
    float m_Pos_Y = 0.0f;
    float m_Speed = 0.0f;
    uint8_t m_Slide = 0;
    float m_Scale = 1.0f;
    float m_Opacity = 255.0f;
    float m_Link_Exit_X = 0.0f;
    float m_Link_Exit_Y = 0.0f;
    float m_Swap_Timer = 0.0f;
    float m_State_Timer = 0.0f;
    float m_Second_Blast_Timer = 0.0f;
    float m_Twinkle_Timer = 0.0f;
    uint8_t m_Col = 0;
    uint8_t m_Row = 0;
    float m_Center_X = 0.0f;
    float m_Center_Y = 0.0f;
    uint8_t m_Auto_Move = 0;
    Monster* m_Monster = nullptr;
    Objects* m_Objects = nullptr;
    // the countdown drawn on a timebomb, made on the first timebomb kind
    QN_Font m_Bomb_Label;
    bool m_Label_Made = false;

public:
    const QN_Font& Get_Bomb_Label() const { return m_Bomb_Label; }
};
