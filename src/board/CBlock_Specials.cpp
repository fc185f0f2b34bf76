// CBlock: making and firing specials, the follow-up of a swap that brings
// specials together, and the 2 x 2 square's gathering flight.
#include "board/CBlock.h"

#include "board/Board_Codes.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "stage/Scene_Stage.h"

// End of state 4: the block shows its new special and pays for it.
void CBlock::Special_Done()
{
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    Set_Slot_Match();
    m_State_Timer = 0;
    Make_Bomb();
    m_State = BLOCK_REST;
    float x = m_Pos_X, y = m_Pos_Y;
    G.Sound_Play("SOUND_BLOCK_CHANGE_BOMB.wav", false);
    if (scene) {
        scene->Set_Effect_Circle(x, y, 1.0f, 0.25f);
        scene->Set_Effect_Twinkle(x, y, 5);
        // This animation takes camera-relative coordinates, unlike the two effects above: x 500
        // with the camera at 480 gives 20. m_Stage needs no test of its own, because scene is null
        // without it.
        scene->Set_Effect_ANI(0, x - m_Stage->Get_Camera_X(), y - m_Stage->Get_Camera_Y(), 1.0f);
    }
    // The amount goes by m_Bomb as it stands after Make_Bomb. A kind outside these four leaves p
    // at 0, and Pay is still called.
    int32_t p = 0;
    if (m_Bomb == SPECIAL_ROCKET_COL || m_Bomb == SPECIAL_ROCKET_ROW)
        p = G.Edit.Score_Make_Rocket;
    else if (m_Bomb == SPECIAL_BOMB)
        p = G.Edit.Score_Make_Bomb;
    else if (m_Bomb == SPECIAL_COLOR_BOMB)
        p = G.Edit.Score_Make_Color_Bomb;
    Pay(p);
    uint8_t goal0 = G.Info.Get_Map_Target_Type(0);
    if (goal0 == GOAL_SCORE || (goal0 >= GOAL_COLOR_FIRST && goal0 <= GOAL_COLOR_LAST))
        CHK_Block_Fly(false, false);
    // A chain does not outlive the making of a special: the cover is dropped and m_Fix cleared
    // even when there is no scene to show the break.
    if (m_Cover == COVER_CHAIN) {
        if (scene)
            scene->Set_Effect_Part(120, x, y, 1);
        m_Fix = 0;
        Set_Overlap_Kind(COVER_NONE);
        G.Sound_Slate_Break = 1;
    }
}

// End of state 5: the special goes off.
void CBlock::Fire()
{
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    m_State_Timer = 0;
    Set_Slot_Match();
    float x = m_Pos_X, y = m_Pos_Y;
    float sx = x - (m_Stage ? m_Stage->Get_Camera_X() : 0), sy = y - (m_Stage ? m_Stage->Get_Camera_Y() : 0);
    switch (m_Bomb) {
    case SPECIAL_ROCKET_COL:
    case SPECIAL_ROCKET_ROW:
        if (scene) {
            scene->Set_Effect_Circle(x, y, 1.0f, 0.25f);
            scene->Set_Effect_Arrow(x, y, this, 0.4f, 0, -1);
        }
        G.Sound_Play("SOUND_BLOCK_EXPLOSION_LINE.wav", false);
        Set_State(BLOCK_FREE);
        break;
    case SPECIAL_BOMB:
    case SPECIAL_BOMB_SECOND: {
        // Read before m_Bomb changes below, since it decides whether the block is kept for a
        // second blast or freed.
        bool first = m_Bomb == SPECIAL_BOMB;
        if (scene) {
            scene->Set_Effect_Circle(x, y, 1.0f, 0.25f);
            // With both boosts at zero this passes 2.0, and the animation 1.5. A bomb pair set up
            // by Swap_Follow_Up passes 2.0 + 2.0 = 4.0 and 1.5 + 1.25 = 2.75. Fire leaves the
            // boosts alone, so the second blast gets the same values.
            scene->Set_Effect_Explosion(x, y, this, 2.0f + m_Blast_Boost);
            scene->Set_Effect_SPI(0, sx, sy, 1.5f + m_Animation_Boost);
        }
        G.Sound_Play("SOUND_BLOCK_EXPLOSION_BOMB.wav", false);
        if (first) {
            // the bomb stays and goes off again once it rests
            m_Second_Blast_Timer = -1.0f;
            m_Bomb = SPECIAL_BOMB_SECOND;
            m_State = m_Move == 1 ? BLOCK_FALL : BLOCK_REST;
        } else {
            Set_State(BLOCK_FREE);
        }
        break;
    }
    case SPECIAL_COLOR_BOMB: Fire_Colour_Bomb(scene); break;
    case SPECIAL_ROCKET_ROCKET:
        if (scene)
            scene->Set_Effect_Small_Cross(x, y, this);
        G.Sound_Play("SOUND_BLOCK_EXPLOSION_LINE.wav", false);
        Set_State(BLOCK_FREE);
        break;
    case SPECIAL_ROCKET_BOMB:
        // Changed before the block is handed to the cross effect, so whatever reads m_Bomb from
        // here on finds a plain bomb, not the pair.
        m_Bomb = SPECIAL_BOMB;
        if (scene)
            scene->Set_Effect_Big_Cross(x, y, this);
        Set_State(BLOCK_FREE);
        break;
    case SPECIAL_COLOR_COLOR:
        if (scene)
            scene->Set_Effect_ANI(4, sx, sy, 1.0f);
        Set_State(BLOCK_FREE);
        break;
    // A kind with no effect of its own is still freed, so the block cannot stay stuck in its
    // firing state.
    default: Set_State(BLOCK_FREE); break;
    }
}

// The core effect sends the bolts; the block waits in its firing state.
void CBlock::Fire_Colour_Bomb(Scene_Stage* scene)
{
    if (scene)
        scene->Set_Effect_Core(this);
    m_State = BLOCK_COLOR_FIRE;
    if (G.Info.Is_Map_Target_Special() && scene)
        scene->Set_Target_Count(m_Score, GOAL_COLOR_BOMB);
}

// A colour bomb fires right here, while the pairs are only marked for destruction and left to the
// match run that resolve schedules. Any other kind, such as a single rocket, falls to the default
// and leaves the stage's state untouched.
void CBlock::Swap_Follow_Up()
{
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    auto resolve = [this]() {
        if (m_Stage) {
            m_Stage->Set_State(STAGE_RESOLVE);
            m_Stage->Set_Delay_Match_Run(0.05f);
        }
    };
    switch (m_Bomb) {
    case SPECIAL_COLOR_BOMB:
        Fire_Colour_Bomb(scene);
        resolve();
        break;
    case SPECIAL_ROCKET_ROCKET:
    case SPECIAL_ROCKET_BOMB:
        m_Match = MARK_DESTROY;
        resolve();
        break;
    case SPECIAL_BOMB_BOMB:
        m_Animation_Boost = 1.25f;
        m_Blast_Boost = 2.0f;
        // From here the pair takes the same path as a single bomb, second blast included; only the
        // two boosts set it apart.
        m_Bomb = SPECIAL_BOMB;
        m_Match = MARK_DESTROY;
        resolve();
        break;
    case SPECIAL_COLOR_COLOR:
        if (G.Info.Is_Map_Target_Special()) {
            CHK_Block_Fly(false, true);
            CHK_Block_Fly(false, true);
        }
        m_Match = MARK_DESTROY;
        resolve();
        break;
    default: break;
    }
}

void CBlock::Fly_To_Centre()
{
    if (!m_SPR)
        return;
    eng::FiniteTimeAction* move = eng::MoveTo::create(0.2f, eng::Vec2(m_Center_X, m_Center_Y));
    // Only a block with m_Auto_Move reports its arrival. The callback pays the box score, so
    // attaching it to every block of the square would pay once per block.
    if (m_Auto_Move)
        m_SPR->runAction(eng::Sequence::create(
            move, eng::CallFuncN::create([this](eng::Node* n) { Callback_Box_Match(n); }), nullptr));
    else
        m_SPR->runAction(move);
}

void CBlock::Callback_Box_Match(eng::Node* node)
{
    (void)node;
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    CBlock* target = m_Stage ? m_Stage->Find_Item_Block(this) : nullptr;
    // With no target block or slot the square ends without effect, score or goal progress.
    if (!scene || !target || !target->Get_Slot())
        return;
    scene->Set_Effect_Box(m_Kind, target->Get_Slot(), m_Center_X, m_Center_Y, m_Boom_Effect);
    uint8_t goal0 = G.Info.Get_Map_Target_Type(0);
    int32_t box = G.Edit.Score_Box;
    // Under a score goal the box is added to the score only if Box_Score_On is 1. The floating
    // number and the goal count below do not depend on that: a score goal advances by the box
    // value, a stone goal by 1.
    if (!(goal0 == GOAL_SCORE && G.Box_Score_On != 1))
        scene->Set_Score(scene->Get_Score() + box, true);
    scene->Set_Effect_Number(m_Center_X, m_Center_Y, box);
    if (goal0 == GOAL_SCORE)
        scene->Set_Target_Count(box, m_Kind);
    else if (goal0 == GOAL_STONE)
        scene->Set_Target_Count(1, m_Kind);
}
