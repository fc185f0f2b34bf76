// The bonus after a stage is cleared: the specials left on the board go off,
// every move left turns a block into a rocket, and the new rockets go off.
#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"

#include <cstdlib>

namespace {

constexpr float SPECIAL_STEP = 0.15f;
constexpr float MOVE_STEP = 0.1f;

// The first resting special of the area that is not going off already, top line first.
CBlock* Next_Special(Area* a, bool free_only)
{
    for (int c = AREA_COLS - 1; a && c >= 0; --c)
        for (int r = 0; r < AREA_ROWS; ++r) {
            Slot* s = a->Get_Slot(c, r, false);
            CBlock* b = s ? s->Get_Block() : nullptr;
            if (!b)
                continue;
            if (free_only && (b->Get_Fix() != 0 || b->Get_Overlap_Kind() != COVER_NONE))
                continue;
            uint8_t sp = b->Get_Bomb();
            if (sp == SPECIAL_NONE || sp == SPECIAL_BOMB_SECOND || b->Get_Match() == MARK_DESTROY ||
                b->Get_State() != BLOCK_REST)
                continue;
            return b;
        }
    return nullptr;
}

} // namespace

void Stage::Bonus_Special_Step(float dt)
{
    Match();
    m_Step_Timer += dt;
    if (m_Step_Timer < 0.0f)
        return;
    m_Step_Timer = -SPECIAL_STEP;
    Area* a = Get_Area();
    if (CBlock* b = Next_Special(a, true)) {
        b->Set_Match(MARK_DESTROY);
        return;
    }
    if (!CHK_Match_Ready())
        return;
    Set_State(STAGE_BONUS_MOVES);
    m_Step_Timer = -SPECIAL_STEP;
    m_Bonus_Tap = 0;
    Make_Bonus_List();
}

// Every free block of the area, in scan order, then shuffled: the moves left
// turn them into rockets one by one.
void Stage::Make_Bonus_List()
{
    Area* a = Get_Area();
    m_Bonus_Count = 0;
    m_Bonus_Index = 0;
    for (int c = AREA_COLS - 1; a && c >= 0; --c)
        for (int r = 0; r < AREA_ROWS && m_Bonus_Count < BONUS_MAX; ++r) {
            Slot* s = a->Get_Slot(c, r, false);
            CBlock* b = s ? s->Get_Block() : nullptr;
            if (b && b->Get_Fix() == 0 && b->Get_Overlap_Kind() == COVER_NONE)
                m_Bonus[m_Bonus_Count++] = b;
        }
    for (int i = 0; i < m_Bonus_Count; ++i) {
        int j = std::rand() % m_Bonus_Count;
        CBlock* t = m_Bonus[i];
        m_Bonus[i] = m_Bonus[j];
        m_Bonus[j] = t;
    }
}

void Stage::Bonus_Move_Step(float dt)
{
    m_Step_Timer += dt;
    if (m_Step_Timer < 0.0f)
        return;
    m_Step_Timer = -MOVE_STEP;
    Scene_Stage* scene = m_Scene;
    if (!scene)
        return;
    // a tap hands out every move left at once
    int steps = m_Bonus_Tap == 1 ? scene->Get_Moves() : 1;
    for (int n = 0; n < steps; ++n) {
        int moves = scene->Get_Moves();
        if (moves <= 0)
            break;
        scene->Set_Moves(moves - 1, false);
        if (m_Bonus_Index >= m_Bonus_Count)
            continue; // more moves than blocks: spent without score
        CBlock* b = m_Bonus[m_Bonus_Index];
        b->Set_Bomb(std::rand() % 2 == 0 ? SPECIAL_ROCKET_COL : SPECIAL_ROCKET_ROW);
        int32_t score = G.Edit.Score_Move;
        scene->Set_Score(scene->Get_Score() + score, true);
        float x = b->Get_Pos_X(), y = b->Get_Pos_Y();
        scene->Set_Effect_Number(x, y, score);
        scene->Set_Effect_Circle(x, y, 1.0f, 0.25f);
        scene->Set_Effect_Twinkle(x, y, 5);
        scene->Set_Effect_ANI(0, x - m_Camera_X, y - m_Camera_Y, 1.0f);
        G.Sound_Play("SOUND_BLOCK_CHANGE_BOMB.wav", false);
        b->Make_Bomb();
        ++m_Bonus_Index;
    }
    if (scene->Get_Moves() < 1) {
        Set_State(STAGE_BONUS_END);
        m_Step_Timer = -SPECIAL_STEP;
    }
}

void Stage::Bonus_End_Step(float dt)
{
    // the refills from here on use all six colours
    m_Color_Count = 6;
    Match();
    m_Step_Timer += dt;
    if (m_Step_Timer < 0.0f)
        return;
    m_Step_Timer = -SPECIAL_STEP;
    if (CBlock* b = Next_Special(Get_Area(), false)) {
        b->Set_Match(MARK_DESTROY);
        return;
    }
    if (CHK_Match_Ready())
        Set_State(STAGE_BONUS_DONE);
}
