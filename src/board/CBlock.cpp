#include "board/CBlock.h"
#include "board/Area.h"
#include "board/Slot.h"
#include "board/Stage.h"

void CBlock::Init_Block(Stage* stage, eng::Node* main_layer)
{
    m_Stage = stage;
    // not built yet: the block pool and placement
    (void)main_layer;
}

void CBlock::Reset_SPR()
{
    // not built yet: the block pool and placement
}

void CBlock::Set_Slot(Slot* slot, bool leave)
{
    // not built yet: the block pool and placement
    (void)slot;
    (void)leave;
}

void CBlock::Set_Visible(bool on)
{
    // not built yet: the block pool and placement
    (void)on;
}

bool CBlock::Get_Visible() const
{
    // not built yet: the block pool and placement
    return false;
}

void CBlock::SPR_Visible(bool on)
{
    // not built yet: the block pool and placement
    (void)on;
}

void CBlock::Set_Position(float x, float y)
{
    // not built yet: the main sprite follows with the block pool
    m_Pos_X = x;
    m_Pos_Y = y;
}

void CBlock::Set_Scale(float s)
{
    // not built yet: the main sprite follows with the block pool
    m_Scale = s;
}

void CBlock::Set_Opacity(float o)
{
    // not built yet: the main sprite follows with the block pool
    m_Opacity = o;
}

void CBlock::Set_Rotation(float deg)
{
    // not built yet: the block pool and placement
    (void)deg;
}

float CBlock::Get_Rotation() const
{
    // not built yet: the block pool and placement
    return 0.0f;
}

void CBlock::Set_Slot_Match()
{
    // not built yet: the block pool and placement
}

uint8_t CBlock::Get_Kind_Ex() const
{
    return Match_Colour(m_Kind);
}

void CBlock::Set_Bomb_Make_Direction(uint8_t direction, float coordinate, bool auto_move)
{
    // not built yet: the sprite's opacity follows with the block pool
    m_Make_Direction = direction;
    m_Make_Coordinate = coordinate;
    m_Auto_Move = auto_move ? 1 : 0;
}

void CBlock::Set_Bomb_Time_Big(float animation, float blast)
{
    m_Animation_Boost = animation;
    m_Blast_Boost = blast;
}

void CBlock::Set_Vec2_Center(float x, float y)
{
    m_Center_X = x;
    m_Center_Y = y;
}

void CBlock::Process(float dt)
{
    // not built yet: block states and motion
    (void)dt;
}

void CBlock::Set_State(uint8_t state, float delay)
{
    // not built yet: the entry work of each state comes with block states and motion
    (void)delay;
    m_State = state;
}

void CBlock::On_Change(uint8_t role)
{
    // not built yet: block states and motion
    (void)role;
}

void CBlock::On_Move()
{
    // not built yet: block states and motion
}

Slot* CBlock::Get_Block_Next(bool diagonal)
{
    // not built yet: block states and motion
    (void)diagonal;
    return nullptr;
}

eng::Sprite* CBlock::CHK_Collision(eng::Sprite* other)
{
    // not built yet: block states and motion
    (void)other;
    return nullptr;
}

bool CBlock::CHK_Artifact_To_Box()
{
    // not built yet: block states and motion
    return false;
}

void CBlock::Make_Bomb()
{
    // not built yet: block specials
}

void CBlock::Callback_Box_Match(eng::Node* node)
{
    // not built yet: block specials
    (void)node;
}

void CBlock::CHK_Slot()
{
    // not built yet: block damage, score and goal hand-off
}

void CBlock::CHK_Slot_Match(CBlock* target)
{
    // not built yet: block damage, score and goal hand-off
    (void)target;
}

bool CBlock::CHK_Collision_Rect(eng::Sprite* effect, uint8_t boom, int32_t group)
{
    // not built yet: block damage, score and goal hand-off
    (void)effect;
    (void)boom;
    (void)group;
    return false;
}

bool CBlock::CHK_Collision_Point(eng::Sprite* effect, uint8_t boom)
{
    // not built yet: block damage, score and goal hand-off
    (void)effect;
    (void)boom;
    return false;
}

void CBlock::CHK_Block_Fly(bool flag, bool by_special)
{
    // not built yet: block damage, score and goal hand-off
    (void)flag;
    (void)by_special;
}

void CBlock::Set_Kind(uint8_t kind)
{
    // not built yet: the kind's picture comes with block pictures
    m_Kind = kind;
}

void CBlock::Set_Life(int32_t life, bool flag)
{
    // not built yet: the life's picture comes with block pictures
    (void)flag;
    m_Life = life;
}

void CBlock::Set_Overlap_Kind(uint8_t cover)
{
    // not built yet: the cover picture and fix flag come with block pictures
    m_Cover = cover;
}

void CBlock::Make_Blank(int mode)
{
    // not built yet: block pictures
    (void)mode;
}

void CBlock::Callback_Rock_Appear_Finish(eng::Node* node)
{
    // not built yet: block pictures
    (void)node;
}

void CBlock::Callback_Bomb_Life(eng::Node* node)
{
    // not built yet: block pictures
    (void)node;
}

void CBlock::Callback_Suffle(eng::Node* node)
{
    // not built yet: block pictures
    (void)node;
}

void CBlock::Callback_Suffle_Sound(eng::Node* node)
{
    // not built yet: block pictures
    (void)node;
}

void CBlock::Suffle_Block(bool run, bool sound)
{
    // not built yet: block pictures
    (void)run;
    (void)sound;
}
