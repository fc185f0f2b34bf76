// CBlock: the per-frame states, swaps, falls, link passages and the choice of
// the next cell.
#include "board/CBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/render/Sprite.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr float SWAP_ACCEL = 5000.0f;
constexpr float FALL_ACCEL = 3500.0f;
constexpr float FALL_MAX = 2000.0f;

// Two equal points have no direction, so the result is 0, 0 instead of a division by zero.
// Clamp_Axis then reports both axes as arrived.
void Unit(float dx, float dy, float& ux, float& uy)
{
    float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0f) {
        ux = uy = 0.0f;
        return;
    }
    ux = dx / len;
    uy = dy / len;
}

void Direction_Unit(uint8_t dir, float& ux, float& uy)
{
    ux = dir == DIR_LEFT ? -1.0f : dir == DIR_RIGHT ? 1.0f : 0.0f;
    uy = dir == DIR_UP ? 1.0f : dir == DIR_DOWN ? -1.0f : 0.0f;
}

// Arrival along one axis of travel, clamping the new coordinate at the target.
bool Clamp_Axis(float dir, float& v, float target)
{
    // v has already been moved, so an overshoot is cut back here: with dir 1, target 100 and v 103
    // the result is 100 and arrived. An axis without travel reports arrival at once, so it cannot
    // hold up the other one.
    if (dir > 0) {
        v = std::min(v, target);
        return target <= v;
    }
    if (dir < 0) {
        v = std::max(v, target);
        return v <= target;
    }
    return true;
}

} // namespace

bool CBlock::Explosion_Showing() const
{
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    return scene && scene->Get_Explosion();
}

void CBlock::Aim_At(float x, float y, const Slot* cell)
{
    if (cell)
        Unit(cell->Get_Pos_X() - x, cell->Get_Pos_Y() - y, m_Dir_X, m_Dir_Y);
    else
        m_Dir_X = m_Dir_Y = 0.0f;
}

void CBlock::Process(float dt)
{
    if (!m_Area || !m_Slot || m_State > BLOCK_DELAY_FIRE)
        return;
    switch (m_State) {
    case BLOCK_REST: Step_Rest(dt, true); break;
    case BLOCK_SWAP: Step_Swap(dt); break;
    case BLOCK_FALL: Step_Fall(dt); break;
    case BLOCK_LINK: Step_Link(dt); break;
    case BLOCK_MAKE_SPECIAL:
        m_State_Timer += dt;
        if (m_State_Timer >= 0)
            Special_Done();
        break;
    case BLOCK_EXPLODE:
        // State timers start negative and count up to zero. With the -0.1 set in Step_Rest and a
        // dt of 0.016, the seventh step gives 0.012 and the explosion fires.
        m_State_Timer += dt;
        if (m_State_Timer >= 0)
            Fire();
        break;
    case BLOCK_COLOR_FIRE: Step_Rest(dt, false); break;
    case BLOCK_DESTROY: Step_Destroy(dt); break;
    case BLOCK_DELAY_FIRE:
        m_State_Timer += dt;
        if (m_State_Timer >= 0) {
            m_State_Timer = 0;
            m_Match = MARK_DESTROY;
        }
        break;
    default: break;
    }
}

void CBlock::Step_Rest(float dt, bool second_blast)
{
    if (m_Move != 0)
        return;
    // Get_Block_Next can itself switch the block to BLOCK_LINK, so a null result does not prove
    // that the block stays at rest.
    Slot* next = Get_Block_Next(true);
    if (next && !Explosion_Showing()) {
        // The new cell is taken at the start of the fall and the picture catches up afterwards, as
        // Step_Fall reads its target from m_Slot. While an explosion is showing, no cell is taken.
        m_State = BLOCK_FALL;
        Set_Slot(next, true);
        m_Move = 1;
        Aim_At(m_Pos_X, m_Pos_Y, next);
    } else if (!next && second_blast && m_Bomb == SPECIAL_BOMB_SECOND) {
        m_Second_Blast_Timer += dt;
        if (m_Second_Blast_Timer >= 0) {
            m_State_Timer = -0.1f;
            m_State = BLOCK_EXPLODE;
        }
    }
}

void CBlock::Step_Swap(float dt)
{
    if (m_Move != 1) {
        // Arrival clears m_Move but not the state, so the block remains in BLOCK_SWAP for one more
        // step before it passes the queries that need BLOCK_REST.
        m_Swap_Timer += dt;
        if (m_Swap_Timer >= 0) {
            m_Swap_Timer = 0;
            m_State = BLOCK_REST;
        }
        return;
    }
    float tx = m_Slot->Get_Pos_X(), ty = m_Slot->Get_Pos_Y();
    m_Speed += dt * SWAP_ACCEL;
    float nx = m_Pos_X + m_Dir_X * m_Speed * dt;
    float ny = m_Pos_Y + m_Dir_Y * m_Speed * dt;
    bool arrived;
    float m = 0.0f;
    // Swaps run along one axis, so only that coordinate is compared, and m is the distance left. A
    // zero or slanted direction falls to the last branch and ends the swap at once.
    if (m_Dir_X > 0 && m_Dir_Y == 0) {
        arrived = nx >= tx;
        m = tx - nx;
    } else if (m_Dir_X < 0 && m_Dir_Y == 0) {
        arrived = nx <= tx;
        m = nx - tx;
    } else if (m_Dir_Y > 0 && m_Dir_X == 0) {
        arrived = ny >= ty;
        m = ty - ny;
    } else if (m_Dir_Y < 0 && m_Dir_X == 0) {
        arrived = ny <= ty;
        m = ny - ty;
    } else {
        arrived = true;
    }
    if (arrived)
        m = 0.0f;
    // On_Change gives the block with role 1 the order 2, and that order tells the swap which block
    // is on top. It must be read before arrival puts it back to 1.
    bool front = m_SPR && m_SPR->getLocalZOrder() == 2;
    if (front) {
        float h = m >= 52.0f ? m - 52.0f : m;
        m_Scale = 1.0f + 0.3f * h / 52.0f;
        m_Twinkle_Timer += dt;
        if (m_Twinkle_Timer >= 0) {
            m_Twinkle_Timer -= 0.03f;
            Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
            int rx = std::rand() % 40, ry = std::rand() % 40;
            if (scene)
                scene->Set_Effect_Twinkle(nx - 20 + rx, ny - 20 + ry);
        }
        if (m_Companion)
            m_Companion->setPosition(nx, ny);
    } else {
        m_Scale = 1.0f;
    }
    if (arrived) {
        m_Swap_Timer = -0.0f;
        m_Speed = 0;
        m_Scale = 1.0f;
        if (m_SPR) {
            m_SPR->setScale(1.0f);
            m_SPR->setLocalZOrder(1);
        }
        m_Move = 0;
        if (m_Companion) {
            m_Companion->setPosition(tx, ty);
            m_Companion->setVisible(false);
        }
        nx = tx;
        ny = ty;
    }
    if (m_SPR && front && !arrived)
        m_SPR->setScale(m_Scale);
    Set_Position(nx, ny);
    // Runs last, so it finds the block already on its cell with m_Move at 0.
    if (arrived)
        Swap_Follow_Up();
}

bool CBlock::Snap_Behind(CBlock* ahead, float& x, float& y) const
{
    // Only the coordinate along the flow of the cell is written. With no block ahead or no flow, x
    // and y keep the caller's values, which is why the callers can ignore the result.
    if (!ahead || !m_Slot)
        return false;
    switch (m_Slot->Get_Direction()) {
    case DIR_LEFT: x = ahead->Get_Pos_X() + CELL_PITCH - 250.0f; return true;
    case DIR_RIGHT: x = ahead->Get_Pos_X() - CELL_PITCH - 250.0f; return true;
    case DIR_UP: y = ahead->Get_Pos_Y() - CELL_PITCH - 250.0f; return true;
    case DIR_DOWN: y = ahead->Get_Pos_Y() + CELL_PITCH - 250.0f; return true;
    default: return false;
    }
}

void CBlock::Step_Fall(float dt)
{
    if (m_Move != 1 || Explosion_Showing())
        return;
    float tx = m_Slot->Get_Pos_X(), ty = m_Slot->Get_Pos_Y();
    m_Speed = std::min(m_Speed + dt * FALL_ACCEL, FALL_MAX);
    bool diagonal = m_Dir_X != 0 && m_Dir_Y != 0;
    // every change between straight and diagonal travel starts again from rest
    if (diagonal && !m_Slide) {
        // The reset comes after this frame's acceleration, so the block stays in place for the
        // frame in which the kind of travel changes.
        m_Slide = 1;
        m_Speed = 0;
    } else if (!diagonal && m_Slide) {
        m_Slide = 0;
        m_Speed = 0;
    }
    float nx = m_Pos_X + m_Dir_X * m_Speed * dt;
    float ny = m_Pos_Y + m_Dir_Y * m_Speed * dt;
    bool ax = Clamp_Axis(m_Dir_X, nx, tx);
    bool ay = Clamp_Axis(m_Dir_Y, ny, ty);
    bool arrived = ax && ay;

    // m_Slot is already the target cell, so ahead is the block beyond the target, not one inside
    // it.
    Slot* ahead_cell = m_Slot->Get_Next();
    CBlock* ahead = ahead_cell ? ahead_cell->Get_Block() : nullptr;
    Slot* back = m_Slot->Get_Back_Slot_Col() != NO_CELL && m_Area
                     ? m_Area->Get_Slot(m_Slot->Get_Back_Slot_Col(), m_Slot->Get_Back_Slot_Row(), false)
                     : nullptr;
    if (ahead && m_State == BLOCK_FALL && ahead->Get_SPR() && CHK_Collision(ahead->Get_SPR()) && back &&
        back->Get_Direction() == m_Slot->Get_Direction()) {
        m_Speed = 0;
        Snap_Behind(ahead, nx, ny);
        g_Duplicate_Test = 1;
    } else if (arrived) {
        // A grail that reaches its box is marked here and skips both the search and the landing
        // for this frame. While the mark stands, the test is false on the next frame.
        if (!CHK_Artifact_To_Box()) {
            float old_x = m_Pos_X, old_y = m_Pos_Y;
            // While falling, only the straight way is tried; sideways cells are left to the rest
            // step. The search can start a link passage and return null, so landing requires that
            // the state is still BLOCK_FALL. The speed is kept when another cell follows, so a
            // long drop does not stop at each cell.
            Slot* next = Get_Block_Next(false);
            if (next) {
                Set_Slot(next, true);
                m_Move = 1;
                Aim_At(old_x, old_y, next);
            } else if (m_State == BLOCK_FALL) {
                m_State = BLOCK_REST;
                m_Move = 0;
                m_Speed = 0;
                nx = tx;
                ny = ty;
                if (m_Stage && m_Area->Get_Area_Index() == m_Stage->Get_Area_Index())
                    G.Sound_Block_Down = 1;
            }
        }
    }
    Set_Position(nx, ny);
}

void CBlock::Step_Link(float dt)
{
    if (m_Move != 1 || Explosion_Showing())
        return;
    m_Speed = std::min(m_Speed + dt * FALL_ACCEL, FALL_MAX);
    float nx = m_Pos_X + m_Dir_X * m_Speed * dt;
    float ny = m_Pos_Y + m_Dir_Y * m_Speed * dt;
    // True while the exit point still lies ahead. The overshoot is not clamped, since Jump_Link
    // may carry the position straight on into the next area.
    bool before = (m_Dir_X > 0 && nx < m_Link_Exit_X) || (m_Dir_X < 0 && nx > m_Link_Exit_X) ||
                  (m_Dir_Y > 0 && ny < m_Link_Exit_Y) || (m_Dir_Y < 0 && ny > m_Link_Exit_Y);
    Set_Position(nx, ny);
    if (!before)
        Jump_Link();
}

void CBlock::Jump_Link()
{
    Slot* old = m_Slot;
    Stage* stage = m_Stage;
    Area* to = stage ? stage->Get_Area(old->Get_Connected_Area()) : nullptr;
    Slot* cell = to ? to->Get_Slot(old->Get_Connected_Col(), old->Get_Connected_Row(), false) : nullptr;
    if (!cell || cell->Get_Block()) {
        // the far end was taken meanwhile: wait at rest for the next free cell
        m_State = BLOCK_REST;
        m_Move = 0;
        m_Speed = 0;
        Set_Position(old->Get_Pos_X(), old->Get_Pos_Y());
        return;
    }
    int c0 = old->Get_Col(), r0 = old->Get_Row();
    int c1 = cell->Get_Col(), r1 = cell->Get_Row();
    // Must be read before m_Area changes to the far area.
    int A = G.Info.Get_Area(m_Area->Get_Area_Index());
    m_Area = to;
    Set_Slot(cell, true);
    int B = G.Info.Get_Area(to->Get_Area_Index());
    uint8_t D = cell->Get_Direction();
    // keep marks a crossing between touching areas, where the picture runs on without a jump. The
    // pairs describe areas 0, 1, 2 from left to right with 3, 4, 5 above them; col counts upward
    // and row to the right, with 0 and 8 at the edges. Moving right from area 0, row 8, to area 1,
    // row 0, in the same col keeps the position.
    bool keep = false;
    if (D == DIR_DOWN)
        keep = c0 == 0 && c1 == 8 && r0 == r1 && ((A == 3 && B == 0) || (A == 4 && B == 1) || (A == 5 && B == 2));
    else if (D == DIR_UP)
        keep = c0 == 8 && c1 == 0 && r0 == r1 && ((A == 0 && B == 3) || (A == 1 && B == 4) || (A == 2 && B == 5));
    else if (D == DIR_RIGHT)
        keep = c0 == c1 && r0 == 8 && r1 == 0 &&
               ((A == 0 && B == 1) || (A == 1 && B == 2) || (A == 3 && B == 4) || (A == 4 && B == 5));
    else if (D == DIR_LEFT)
        keep = c0 == c1 && r0 == 0 && r1 == 8 &&
               ((A == 1 && B == 0) || (A == 2 && B == 1) || (A == 4 && B == 3) || (A == 5 && B == 4));
    if (!keep) {
        float x = cell->Get_Pos_X(), y = cell->Get_Pos_Y();
        // Other links put the block half a cell before the new cell, on the side it enters from,
        // so it slides in: moving right, it starts to the left.
        switch (D) {
        case DIR_RIGHT: Set_Position(x - CELL_HALF, y); break;
        case DIR_LEFT: Set_Position(x + CELL_HALF, y); break;
        case DIR_UP: Set_Position(x, y - CELL_HALF); break;
        case DIR_DOWN: Set_Position(x, y + CELL_HALF); break;
        default: break;
        }
    }
    m_State = BLOCK_FALL;
    // Needs the final position, so it comes after the shift above. m_Move and the speed carry over
    // from the passage.
    Aim_At(m_Pos_X, m_Pos_Y, cell);
}

void CBlock::Step_Destroy(float dt)
{
    m_State_Timer += dt;
    if (m_State_Timer >= 0) {
        m_State_Timer = 0;
        Set_State(BLOCK_FREE);
    }
    // the blocks of a run slide into the one that becomes the special
    if (m_Make_Direction < DIR_LEFT || m_Make_Direction > DIR_DOWN || m_Bomb != SPECIAL_NONE)
        return;
    // m_Make_Coordinate is an x for left and right and a y for up and down; min or max stops the
    // slide there however fast it gets.
    m_Speed += dt * FALL_ACCEL;
    float x = m_Pos_X, y = m_Pos_Y;
    switch (m_Make_Direction) {
    case DIR_LEFT: x = std::max(x - m_Speed * dt, m_Make_Coordinate); break;
    case DIR_RIGHT: x = std::min(x + m_Speed * dt, m_Make_Coordinate); break;
    case DIR_UP: y = std::min(y + m_Speed * dt, m_Make_Coordinate); break;
    case DIR_DOWN: y = std::max(y - m_Speed * dt, m_Make_Coordinate); break;
    default: break;
    }
    Set_Position(x, y);
}

void CBlock::On_Change(uint8_t role)
{
    m_State = BLOCK_SWAP;
    m_Move = 1;
    Aim_At(m_Pos_X, m_Pos_Y, m_Slot);
    m_Speed = 0;
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    m_Companion = role == 1 && scene ? scene->Get_Effect_Block(this, m_Kind, m_Bomb) : nullptr;
    if (m_SPR)
        m_SPR->setLocalZOrder(role + 1);
}

void CBlock::On_Move()
{
    m_State = BLOCK_FALL;
    m_Move = 1;
    Aim_At(m_Pos_X, m_Pos_Y, m_Slot);
    float x = m_Pos_X, y = m_Pos_Y;
    Slot* ahead_cell = m_Slot ? m_Slot->Get_Next() : nullptr;
    CBlock* ahead = ahead_cell ? ahead_cell->Get_Block() : nullptr;
    if (ahead && ahead->Get_SPR() && CHK_Collision(ahead->Get_SPR())) {
        m_Speed = 0;
        Snap_Behind(ahead, x, y);
        G.Sound_Block_Down = 1;
    }
    Set_Position(x, y);
}

// Besides returning a cell, this can change the block: with the straight way not open and a free
// linked cell, it enters BLOCK_LINK. A fixed block never gets a cell.
Slot* CBlock::Get_Block_Next(bool diagonal)
{
    if (m_Fix == 1 || !m_Slot || !m_Area)
        return nullptr;
    int col = m_Slot->Get_Col(), row = m_Slot->Get_Row();
    uint8_t dir = m_Slot->Get_Direction();
    int sc = col, sr = row;
    switch (dir) {
    case DIR_LEFT: sr = row - 1; break;
    case DIR_RIGHT: sr = row + 1; break;
    case DIR_UP: sc = col + 1; break;
    case DIR_DOWN: sc = col - 1; break;
    default: break;
    }
    bool flows = dir >= DIR_LEFT && dir <= DIR_DOWN;
    Slot* straight = flows ? m_Area->Get_Slot(sc, sr, false) : nullptr;
    if (straight && !straight->Get_Block())
        return straight;
    // A block ahead that is not at rest makes this one wait, because the cell may soon be free. A
    // resting block or a missing cell allows the sideways search.
    bool blocked = !flows || (straight && straight->Get_Block()->Get_State() != BLOCK_REST);

    if (m_Stage) {
        Slot* far = m_Slot->Get_Link();
        if (far && !far->Get_Block()) {
            Direction_Unit(dir, m_Dir_X, m_Dir_Y);
            // The exit lies one cell beyond this one. The far cell is not claimed until the block
            // gets there, so Jump_Link has to test it again.
            m_Link_Exit_X = m_Slot->Get_Pos_X() + m_Dir_X * CELL_PITCH;
            m_Link_Exit_Y = m_Slot->Get_Pos_Y() + m_Dir_Y * CELL_PITCH;
            m_State = BLOCK_LINK;
            m_Move = 1;
        }
    }
    if (blocked || !diagonal)
        return nullptr;
    // Both candidates lie one step along the flow. For left and right the upper one is tried
    // first, for up and down the right one. The default case is down, since codes without a flow
    // have already returned as blocked.
    int cells[2][2];
    switch (dir) {
    case DIR_LEFT:
        cells[0][0] = col + 1;
        cells[0][1] = row - 1;
        cells[1][0] = col - 1;
        cells[1][1] = row - 1;
        break;
    case DIR_RIGHT:
        cells[0][0] = col + 1;
        cells[0][1] = row + 1;
        cells[1][0] = col - 1;
        cells[1][1] = row + 1;
        break;
    case DIR_UP:
        cells[0][0] = col + 1;
        cells[0][1] = row + 1;
        cells[1][0] = col + 1;
        cells[1][1] = row - 1;
        break;
    default:
        cells[0][0] = col - 1;
        cells[0][1] = row + 1;
        cells[1][0] = col - 1;
        cells[1][1] = row - 1;
        break;
    }
    for (const auto& c : cells) {
        Slot* s = m_Area->Get_Slot(c[0], c[1], false);
        if (s && !s->CHK_Drop() && !s->Get_Block() && s->Get_CHK_Fill() != 1)
            return s;
    }
    return nullptr;
}

eng::Sprite* CBlock::CHK_Collision(eng::Sprite* other)
{
    if (!m_SPR || !other)
        return nullptr;
    // both boxes shrunk by 125 px a side: with cell-sized pictures they never meet
    eng::Rect a = m_SPR->getBoundingBox(), b = other->getBoundingBox();
    eng::Rect sa(a.origin.x + 125, a.origin.y + 125, a.size.width - 250, a.size.height - 250);
    eng::Rect sb(b.origin.x + 125, b.origin.y + 125, b.size.width - 250, b.size.height - 250);
    if (sa.size.width <= 0 || sa.size.height <= 0 || sb.size.width <= 0 || sb.size.height <= 0)
        return nullptr;
    return sa.intersectsRect(sb) ? m_SPR : nullptr;
}

bool CBlock::CHK_Artifact_To_Box()
{
    if (m_Kind == KIND_HOLYGRAIL && m_Slot && m_Slot->Get_Box() && m_Match == MARK_NONE) {
        m_Match = MARK_DESTROY;
        return true;
    }
    return false;
}
