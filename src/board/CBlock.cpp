/*
 * Ties a block to its cell, its sprites and its state. Init_Block makes the sprites and has to run
 * before anything can show. Set_Slot keeps the link between block and cell in both directions,
 * while Set_State stores a new state and then runs its entry step, which may go on to Set_Visible,
 * CHK_Slot, Enter_Fire or Enter_Destroy. CHK_Block_Fly matches a removed block against the stage's
 * goals.
 */
#include "board/CBlock.h"
#include "board/Area.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

void CBlock::Init_Block(Stage* stage, eng::Node* main_layer)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Stage = stage;
    m_Back_SPR = eng::Sprite::create();
    m_Back_SPR->setVisible(false);
    m_SPR = eng::Sprite::create();
    if (main_layer) {
        main_layer->addChild(m_Back_SPR, 1);
        main_layer->addChild(m_SPR, 1);
    }
    Set_Visible(false);
}
// Forgets every recorded hitter and group, so effects that already struck this block can hurt it
// again. -1 stands for no group, since CHK_Slot and Take_Effect_Hit skip the group check on that
// value.
void CBlock::Reset_SPR()
{
    m_Last_Hitter = nullptr;
    m_Last_Group = -1;
    for (int i = 0; i < HIT_LIST; ++i) {
        m_Hitter[i] = nullptr;
        m_Hitter_Group[i] = -1;
        m_Cell_Hitter[i] = nullptr;
    }
    m_Hitter_Cursor = m_Hitter_Count = 0;
    m_Group_Cursor = m_Group_Count = 0;
    m_Cell_Hitter_Cursor = m_Cell_Hitter_Count = 0;
    m_Boom_Effect = 0;
    Hide_Label_Unless_Timebomb();
}
void CBlock::Set_Slot(Slot* slot, bool leave)
{
    // The old cell is emptied only while it still points here; if another block has already moved
    // in, clearing it would lose that block.
    if (leave && m_Slot && m_Slot->Get_Block() == this)
        m_Slot->Set_Block(nullptr);
    m_Slot = slot;
    Hide_Label_Unless_Timebomb();
    if (!slot)
        return;
    slot->Set_Block(this);
    m_Col = slot->Get_Col();
    m_Row = slot->Get_Row();
    Area* a = slot->Get_Area();
    // A hidden sprite is turned on only when the cell's area is the stage's current one; a visible
    // sprite is left alone.
    if (m_SPR && !m_SPR->isVisible() && m_Stage && a && m_Stage->Get_Area_Index() == a->Get_Area_Index())
        Set_Visible(true);
}
void CBlock::Set_Visible(bool on)
{
    if (!m_SPR)
        return;
    // Monster and object placeholders keep their own sprite hidden even when on is true, but their
    // cover still follows the flag.
    bool hidden_kind = m_Kind == KIND_MONSTER || (m_Kind >= KIND_OBJECT_FIRST && m_Kind <= KIND_OBJECT_LAST);
    m_SPR->setVisible(on && !hidden_kind);
    m_SPR->removeChildByTag(MARKER_TAG);
    if (m_Cover != COVER_NONE && m_Cover_SPR) {
        m_Cover_SPR->setVisible(on);
        if (m_Cover >= COVER_BOX_FIRST && m_Cover <= COVER_BOX_LAST && m_Back_SPR)
            m_Back_SPR->setVisible(on);
    }
}
bool CBlock::Get_Visible() const
{
    return m_Slot && m_SPR && m_SPR->isVisible();
}
void CBlock::SPR_Visible(bool on)
{
    if (m_SPR)
        m_SPR->setVisible(on);
}
void CBlock::Set_Position(float x, float y)
{
    m_Pos_X = x;
    m_Pos_Y = y;
    if (m_SPR)
        m_SPR->setPosition(x, y);
}
void CBlock::Set_Scale(float s)
{
    m_Scale = s;
    if (m_SPR)
        m_SPR->setScale(s);
}
void CBlock::Set_Opacity(float o)
{
    m_Opacity = o;
    // Only the sprite's value is clamped, because the cast to a byte would wrap: 300 is drawn as
    // 255 and -5 as 0, while m_Opacity keeps the number given.
    if (m_SPR)
        m_SPR->setOpacity(static_cast<uint8_t>(o < 0 ? 0 : o > 255 ? 255 : o));
}
void CBlock::Set_Rotation(float deg)
{
    if (m_SPR)
        m_SPR->setRotation(deg);
}
float CBlock::Get_Rotation() const
{
    return m_SPR ? m_SPR->getRotation() : 0.0f;
}
void CBlock::Set_Slot_Match()
{
    if (m_Slot)
        m_Slot->Set_Match(m_Boom_Effect);
}
uint8_t CBlock::Get_Kind_Ex() const
{
    return Match_Colour(m_Kind);
}

void CBlock::Set_Bomb_Make_Direction(uint8_t direction, float coordinate, bool auto_move)
{
    if (m_SPR)
        m_SPR->setOpacity(255);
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


void CBlock::Set_State(uint8_t state, float delay)
{
    // Stored before the switch, because an entry step may replace it: BLOCK_ADDED ends in
    // BLOCK_REST, and so does destroying a chained block.
    m_State = state;
    switch (state) {
    // The wait is stored as a negative time, so a delay of 0.5 gives -0.5.
    case BLOCK_DELAY_FIRE: m_State_Timer = -delay; break;
    case BLOCK_FREE:
        // The cell is released first, under the same ownership test as in Set_Slot, and only then
        // is the pointer to it dropped.
        if (m_Slot && m_Slot->Get_Block() == this)
            m_Slot->Set_Block(nullptr);
        m_Slot = nullptr;
        Hide_Label_Unless_Timebomb();
        Set_Visible(false);
        break;
    case BLOCK_ADDED:
        // shown at once, also on an area out of view; the area hides its own
        if (m_SPR) {
            bool hidden_kind = m_Kind == KIND_MONSTER || (m_Kind >= KIND_OBJECT_FIRST && m_Kind <= KIND_OBJECT_LAST);
            m_SPR->setVisible(!hidden_kind);
            m_SPR->removeChildByTag(MARKER_TAG);
            m_SPR->setScale(1.0f);
        }
        if (m_Cover != COVER_NONE && m_Cover_SPR) {
            m_Cover_SPR->setVisible(true);
            if (m_Cover >= COVER_BOX_FIRST && m_Cover <= COVER_BOX_LAST && m_Back_SPR)
                m_Back_SPR->setVisible(true);
        }
        m_State = BLOCK_REST;
        break;
    case BLOCK_MAKE_SPECIAL:
        if (m_SPR)
            m_SPR->setOpacity(255);
        m_State_Timer = -0.3f;
        CHK_Slot();
        break;
    case BLOCK_EXPLODE: Enter_Fire(); break;
    case BLOCK_DESTROY: Enter_Destroy(); break;
    default: break;
    }
}


void CBlock::CHK_Block_Fly(bool flag, bool by_special)
{
    (void)flag;
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    if (!scene)
        return;
    int goal_type = 0;
    if (by_special) {
        switch (m_Bomb) {
        case 1:
        case 2: goal_type = GOAL_ROCKET; break;
        case 3: goal_type = GOAL_BOMB; break;
        case 5:
        case 9: goal_type = GOAL_COLOR_BOMB; break;
        default: break;
        }
    } else {
        // A timebomb counts towards the goal of its match colour, not of its own kind number.
        goal_type = m_Kind >= KIND_TIMEBOMB_FIRST && m_Kind <= KIND_TIMEBOMB_LAST ? Get_Kind_Ex() : m_Kind;
    }
    Game_Info& info = G.Info;
    for (uint8_t i = 0; i < 3; ++i) {
        int t = info.Get_Map_Target_Type(i);
        // Type 0 is an empty goal entry; without this test it would match a special that has no
        // goal type.
        if (t == 0 || t != goal_type)
            continue;
        Stage_Goal::Target* panel = scene->Get_TARGET_TEXT(i);
        // The flying effect starts only while the goal still needs more: with a target of 20, a
        // count of 19 launches it and 20 does not. A full goal or an absent panel ends the search
        // and drops to the plain call below.
        if (panel && panel->Get_Count() < info.Get_Map_Target_Count(i)) {
            float cx = m_Stage->Get_Camera_X(), cy = m_Stage->Get_Camera_Y();
            // Board position becomes screen position by taking off the camera: x 900 with the
            // camera at 640 gives 260.
            scene->Set_Effect_Tresure(m_SPR, m_Kind, m_Pos_X - cx, m_Pos_Y - cy, by_special ? m_Bomb : 0);
            return;
        }
        break;
    }
    scene->Set_Target_Count(0, m_Kind);
}
