// Stage: the turn. The step of each board state every frame, the side effects
// of entering a state, and the player's press, drag and release.
#include "board/Stage.h"

#include <cstdio>

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "core/host/JNI_Bridge.h"
#include "core/_G.h"
#include "stage/SS_Tutorial.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Item_Use.h"

namespace {

// Seconds a swap holds back the end of its turn: Touch_Move sets m_End_Delay to minus this, and
// State_Resolve counts it up to zero.
constexpr float SWAP_DELAY = 0.05f;

bool Is_Rocket(uint8_t s)
{
    return s == SPECIAL_ROCKET_COL || s == SPECIAL_ROCKET_ROW;
}

} // namespace

void Stage::Report(const char* event)
{
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%d", G.Info.Get_Stage_Select());
    sendEventToFirebaseAnalyticsJNI(event, G.Info.Get_Stage_Select());
}

// m_State is written before the side effects run. States that have no effect on entry, such as
// STAGE_RESOLVE and STAGE_SWAP_BACK, are assigned to m_State directly elsewhere in the turn.
void Stage::Set_State(uint8_t s)
{
    m_State = s;
    switch (s) {
    case STAGE_WON:
        Report("WIN");
        if (m_Scene)
            m_Scene->Set_UI(1);
        break;
    case STAGE_BONUS_DONE:
        if (m_Booster_Prize)
            m_Booster_Prize->setVisible(false);
        if (m_Scene)
            m_Scene->Set_UI(2);
        break;
    case STAGE_LOST:
        if (m_Booster_Prize)
            m_Booster_Prize->setVisible(false);
        Report("LOSE");
        if (m_Scene)
            m_Scene->Set_UI(3);
        break;
    case STAGE_FAILED:
        if (m_Booster_Prize)
            m_Booster_Prize->setVisible(false);
        if (m_Scene)
            m_Scene->Set_UI(4);
        break;
    case STAGE_BONUS_SPECIALS:
    // The timer restarts below zero on entry, so time left over from the previous bonus state does
    // not carry into this one.
    case STAGE_BONUS_END: m_Step_Timer = -0.15f; break;
    case STAGE_BONUS_MOVES:
        m_Step_Timer = -0.15f;
        m_Bonus_Tap = 0;
        break;
    default: break;
    }
}

// Runs one step of the current state; a state without a case does nothing. Only State_Play can
// make the result true, on the frame where it finds a match.
bool Stage::Process_State(float dt)
{
    bool frame_ends = false;
    switch (m_State) {
    case STAGE_PLAY: State_Play(dt, frame_ends); break;
    // Swap and swap back both hold until CHK_Match_Ready(), so a swap is judged only once the
    // board reports ready.
    case STAGE_SWAP:
        if (CHK_Match_Ready())
            State_Swap();
        break;
    case STAGE_SWAP_BACK:
        if (CHK_Match_Ready())
            State_Swap_Back();
        break;
    case STAGE_RESOLVE: State_Resolve(dt); break;
    case STAGE_BONUS_SPECIALS: Bonus_Special_Step(dt); break;
    case STAGE_BONUS_MOVES: Bonus_Move_Step(dt); break;
    case STAGE_BONUS_END: Bonus_End_Step(dt); break;
    case STAGE_FLIGHT: Flight_Step(dt); break;
    case STAGE_AREA_CLEAN: Area_Clean_Step(dt); break;
    default: break;
    }
    return frame_ends;
}

void Stage::State_Play(float dt, bool& frame_ends)
{
    // A match sends the board to resolve and skips the rest of the step, so neither the area move
    // nor the hint runs on that frame.
    if (Match()) {
        m_State = STAGE_RESOLVE;
        frame_ends = true;
        return;
    }
    // End_Of_Turn_Reset and State_Swap_Back clear m_Base_Reset, so this block runs once after each
    // of them, on the first play step without a match.
    if (m_Base_Reset == 0) {
        m_Base_Reset = 1;
        Bomb_Base_Reset();
        G.Item_Block_Seed = 0;
    }
    Area_Move_Step();
    // The state is read again because Area_Move_Step can leave play, and the hint must not advance
    // then.
    if (m_State == STAGE_PLAY && CHK_Match_Ready())
        Hint_Step(dt);
}

void Stage::State_Swap()
{
    // Swap_Blocks has already moved the blocks, so target is the block the player dragged and
    // touched is the one it displaced.
    CBlock* target = m_Target_Slot ? m_Target_Slot->Get_Block() : nullptr;
    CBlock* touched = m_Touch_Slot ? m_Touch_Slot->Get_Block() : nullptr;
    if (target && touched) {
        target->Set_Bomb_Make_Base(1);
        touched->Set_Bomb_Make_Base(1);
    }
    if (Match()) {
        m_State = STAGE_RESOLVE;
        // With 12 moves left this passes 11 ahead of time; State_Resolve makes the real Set_Moves
        // call when the turn ends.
        if (m_Scene)
            m_Scene->Set_Moves_Pre(m_Scene->Get_Moves() - 1);
        return;
    }
    G.Sound_Play("SOUND_BLOCK_MOVE_BACK.wav", false);
    m_State = STAGE_SWAP_BACK;
    if (target && touched) {
        // the block in the target cell goes back to the touched cell, and the other way
        target->Set_Slot(m_Touch_Slot, false);
        touched->Set_Slot(m_Target_Slot, false);
        // The dragged block gets 1 again, as in Swap_Blocks, so it stays on top on the way back.
        target->On_Change(1);
        touched->On_Change(0);
    }
}

// Ends a swap that matched nothing. No move is spent on this path, and the hint starts over.
void Stage::State_Swap_Back()
{
    m_State = STAGE_PLAY;
    Hint_Reset();
    m_Hint_Shown = 0;
    m_Base_Reset = 0;
}

// Puts the board back into play with the hint and base flags cleared before the scene and the
// tutorial hear that the turn is over. State_Resolve calls it only when no monster turn is
// pending.
void Stage::End_Of_Turn_Reset()
{
    m_State = STAGE_PLAY;
    Hint_Reset();
    m_Hint_Shown = 0;
    m_Hint_Started = 0;
    m_Base_Reset = 0;
    if (m_Scene) {
        m_Scene->CHK_Match_End();
        m_Scene->Get_SS_Tutorial()->CHK_Match_End();
    }
    if (Area* a = Get_Area())
        a->Mon_Run(false);
}

// Runs each frame until the board is quiet, then settles the turn in a fixed order: goal pieces,
// win test, move spent, loss test, monster turn, return to play. A frame that is not ready only
// matches again and refreshes the goal count.
void Stage::State_Resolve(float dt)
{
    Match();
    uint8_t goal0 = G.Info.Get_Map_Target_Type(0);
    bool ready = CHK_Match_Ready() && !(m_Scene && (m_Scene->Get_Explosion() || m_Scene->Get_Match_Ready_Wait()));
    bool in_tutorial = m_Scene && m_Scene->Get_SS_Tutorial()->Is_Tutorial();
    if (ready) {
        // After a swap m_End_Delay is -0.05. With dt 0.016, three ready frames bring it to -0.002
        // and the fourth to 0.014, which lets the turn end. A tutorial does not wait for this.
        m_End_Delay += dt;
        if (m_End_Delay < 0 && !in_tutorial)
            ready = false;
    }
    if (ready) {
        // These run before the goal test, whereas Make_Frost runs only when the goal is still
        // open.
        if (goal0 == GOAL_LIVE_SLATE) {
            if (Slot_Mgr* mgr = Get_Slot_Mgr())
                mgr->Make_ICE(m_Area_Index);
        } else if (goal0 == GOAL_ROCK || goal0 == GOAL_ROCK_2) {
            Make_Rock();
        }
        if (m_Scene && m_Scene->Target_Complete()) {
            Set_State(STAGE_WON);
            // A win stops the music only while track 2 is current; a loss stops it in every case.
            if (G.Cur_Music == 2) {
                G.Cur_Music = 0;
                G.Music_Stop("MUSIC.mp3");
            }
        } else {
            Make_Frost();
        }
        // the winning turn spends its move too; a hammer or a monster pass spends none
        bool tick = false;
        if (m_Scene) {
            Popup_Item_Use* hammer = m_Scene->Get_Popup_Item_Use();
            // Both exemptions are cleared as they are read, so each covers a single pass. If both
            // are set, both are cleared and the pass still spends no move.
            bool hammered = hammer->Get_Item_Use() == 1;
            if (hammered)
                hammer->Set_Item_Use(0);
            if (m_Scene->Get_Effect_Monster_Attack()) {
                m_Scene->Set_Effect_Monster_Attack(false);
            } else if (!hammered) {
                m_Scene->Set_Moves(m_Scene->Get_Moves() - 1, false);
                tick = true;
            }
        }
        // A win has already changed the state, so completing the goal with the last move cannot
        // turn into a loss here.
        if (m_State == STAGE_RESOLVE) {
            bool out = m_Scene && m_Scene->Get_Moves() == 0;
            // Running out of moves decides first, and CHK_Bomb_Time is then not called. Otherwise
            // it learns through tick whether this pass spent a move.
            if (out || CHK_Bomb_Time(tick)) {
                Set_State(STAGE_LOST);
                G.Cur_Music = 0;
                G.Music_Stop("MUSIC.mp3");
            } else {
                // While Mon_Turn() is true the state stays STAGE_RESOLVE, so a later ready frame
                // goes through the whole settlement again.
                Area* a = Get_Area();
                // with a monster attack under way the end of the turn runs again afterwards
                if (!(a && a->Mon_Turn()))
                    End_Of_Turn_Reset();
            }
        }
    }
    // This runs on every resolve frame, ready or not, so the shown goal follows the board while it
    // is still settling.
    if ((goal0 == GOAL_LIVE_SLATE || goal0 == GOAL_ROCK || goal0 == GOAL_MONSTER) && m_Scene)
        m_Scene->Set_Target_Count(0, 0);
}

// Shifts p in place from screen to board coordinates, so the caller's point changes too. The
// returned cell may be one that cannot be swapped; null means no cell, no moves left or a board
// not in play.
Slot* Stage::Touch_Down(eng::Vec2& p)
{
    if (!m_Run || m_State != STAGE_PLAY)
        return nullptr;
    G.Combo_Score = 0;
    p.x += m_Camera_X;
    p.y += m_Camera_Y;
    m_Touch_Slot = m_Target_Slot = nullptr;
    m_Armed = 0;
    Slot* cell = nullptr;
    Area* a = Get_Area();
    if (a && m_Scene && m_Scene->Get_Moves() >= 1) {
        a->Touch_Down(p);
        cell = a->Collision_Slot(p);
        if (cell) {
            m_Scene->Effect_Direction_Reset();
            CBlock* b = cell->Get_Block();
            // Only a block that can change and that the tutorial allows arms the swap. Touch_Move
            // does nothing with the cell unless m_Armed is 1.
            if (b && b->CHK_Change() &&
                m_Scene->Get_SS_Tutorial()->Is_Tutorial_Block(cell->Get_Col(), cell->Get_Row())) {
                m_Armed = 1;
                m_Touch_Slot = cell;
                a->Reset_Slot_Empty();
                Hint_Reset();
            }
        }
    }
    for (int i = 0; m_Pool && i < m_Pool_Size; ++i)
        if (m_Pool[i].Get_State() == BLOCK_REST)
            m_Pool[i].Touch_Down(p);
    return m_Scene && m_Scene->Get_Moves() >= 1 ? cell : nullptr;
}

// Turns a drag into a swap once the point enters a neighbour of the pressed cell. Like Touch_Down,
// it moves p into board coordinates in place.
void Stage::Touch_Move(eng::Vec2& p)
{
    if (!m_Run || m_State != STAGE_PLAY)
        return;
    p.x += m_Camera_X;
    p.y += m_Camera_Y;
    Area* a = Get_Area();
    if (a)
        a->Touch_Move(p);
    // A done area takes no more swaps, not even one pressed on the very frame
    // the board comes to rest: play's step of that frame leaves it.
    if (m_State == STAGE_PLAY && m_Armed == 1 && Area_Done())
        m_Armed = 0;
    if (m_State == STAGE_PLAY && m_Scene && m_Scene->Get_Moves() >= 1 && m_Touch_Slot && m_Armed == 1 && a) {
        int col = m_Touch_Slot->Get_Col(), row = m_Touch_Slot->Get_Row();
        // Only the four side neighbours count, never a diagonal: cell (3, 4) tries (3, 3), (3, 5),
        // (4, 4) and (2, 4). The first one that holds a changeable block and contains the point is
        // taken.
        const int around[4][2] = {{col, row - 1}, {col, row + 1}, {col + 1, row}, {col - 1, row}};
        m_Target_Slot = nullptr;
        for (const auto& c : around) {
            Slot* n = a->Get_Slot(c[0], c[1], false);
            if (n && n->Get_Block() && n->Get_Block()->CHK_Change() && n->Collision(p)) {
                m_Target_Slot = n;
                break;
            }
        }
        if (m_Target_Slot &&
            m_Scene->Get_SS_Tutorial()->Is_Tutorial_Block_Move(m_Target_Slot->Get_Col(), m_Target_Slot->Get_Row())) {
            m_Scene->Effect_Direction_Reset();
            G.Sound_Play("SOUND_BLOCK_MOVE.wav", false);
            // Disarming here limits one press to one swap; the next needs a new Touch_Down.
            m_Armed = 0;
            m_State = STAGE_SWAP;
            m_Scene->Block_Exchange();
            m_End_Delay = -SWAP_DELAY;
            Swap_Blocks(m_Touch_Slot, m_Target_Slot);
        }
    }
    for (int i = 0; m_Pool && i < m_Pool_Size; ++i)
        if (m_Pool[i].Get_State() == BLOCK_REST)
            m_Pool[i].Touch_Move(p);
}

// Exchanges the two blocks and works out what a pair of specials becomes. A combined special goes
// on M, the dragged block, which now sits in the target cell, while T is marked for destruction.
void Stage::Swap_Blocks(Slot* touched, Slot* target)
{
    CBlock* T = target->Get_Block();
    CBlock* M = touched->Get_Block();
    if (!T || !M)
        return;
    T->Set_Slot(touched, false);
    M->Set_Slot(target, false);
    // Both specials are copied before any branch changes them, since the branches overwrite the
    // blocks' own values.
    uint8_t ts = T->Get_Bomb(), ms = M->Get_Bomb();
    if (ts == SPECIAL_COLOR_BOMB && ms == SPECIAL_COLOR_BOMB) {
        T->Set_Bomb(SPECIAL_NONE);
        M->Set_Bomb(SPECIAL_COLOR_COLOR);
        T->On_Change(0);
        M->On_Change(1);
        T->Set_Match(MARK_DESTROY);
        M->Set_Match(MARK_DESTROY);
        // One call for each of the two color bombs used up.
        if (G.Info.Is_Map_Target_Special() && m_Scene) {
            m_Scene->Set_Target_Count(0, GOAL_COLOR_BOMB);
            m_Scene->Set_Target_Count(0, GOAL_COLOR_BOMB);
        }
        return;
    }
    // The color bomb takes its partner's kind and is handed the partner's special: a rocket passes
    // the rocket type, a plain block SPECIAL_NONE. This test comes before the special pairs, so a
    // color bomb next to a matchable rocket ends here.
    if (ts == SPECIAL_COLOR_BOMB && M->CHK_Match_Kind_Bomb()) {
        T->Set_Kind(M->Get_Kind());
        T->Set_Target_Bomb(ms);
    } else if (ms == SPECIAL_COLOR_BOMB && T->CHK_Match_Kind_Bomb()) {
        M->Set_Kind(T->Get_Kind());
        M->Set_Target_Bomb(ts);
    } else if (ts != SPECIAL_NONE && ms != SPECIAL_NONE) {
        bool count = G.Info.Is_Map_Target_Special();
        if (Is_Rocket(ts) && Is_Rocket(ms)) {
            // CHK_Block_Fly has to run while both blocks still hold their rockets; the Set_Bomb
            // calls below replace them.
            if (count) {
                T->CHK_Block_Fly(false, true);
                M->CHK_Block_Fly(false, true);
            }
            T->Set_Bomb(SPECIAL_NONE);
            T->Set_Match(MARK_DESTROY);
            M->Set_Bomb(SPECIAL_ROCKET_ROCKET);
        } else if ((Is_Rocket(ts) && ms == SPECIAL_BOMB) || (ts == SPECIAL_BOMB && Is_Rocket(ms))) {
            if (count) {
                T->CHK_Block_Fly(false, true);
                M->CHK_Block_Fly(false, true);
            }
            T->Set_Bomb(SPECIAL_NONE);
            T->Set_Match(MARK_DESTROY);
            M->Set_Bomb(SPECIAL_ROCKET_BOMB);
        } else if (ts == SPECIAL_BOMB && ms == SPECIAL_BOMB) {
            if (count)
                M->CHK_Block_Fly(false, true);
            T->Set_Bomb(SPECIAL_NONE);
            T->Set_Match(MARK_DESTROY);
            M->Set_Bomb(SPECIAL_BOMB_BOMB);
        }
    }
    // the moved block is drawn on top
    T->On_Change(0);
    M->On_Change(1);
}

// A release never swaps. It restarts the hint flags and passes the point, in board coordinates, to
// the area and the resting blocks.
void Stage::Touch_Up(eng::Vec2& p)
{
    if (!m_Run || m_State != STAGE_PLAY)
        return;
    p.x += m_Camera_X;
    p.y += m_Camera_Y;
    m_Hint_Started = 0;
    m_Hint_Shown = 0;
    if (Area* a = Get_Area())
        a->Touch_Up(p);
    for (int i = 0; m_Pool && i < m_Pool_Size; ++i)
        if (m_Pool[i].Get_State() == BLOCK_REST)
            m_Pool[i].Touch_Up(p);
}
