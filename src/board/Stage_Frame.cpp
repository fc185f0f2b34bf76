// Stage: the board's frame (areas, refill, the manager, sounds, shake, the
// block pass) and the rest tests.
#include "board/Stage.h"

#include <cstdlib>
#include <cstring>

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "core/_G.h"
#include "platform/render/ClippingNode.h"
#include "stage/Scene_Stage.h"

// Raised while blocks are processed to ask for another pass in the same frame; Stage::Process
// clears it before each pass and reads it after.
int32_t g_Duplicate_Test = 0;

void Stage::Process(float dt)
{
    if (!m_Run)
        return;
    // Every area runs, not only the one in view, because blocks can flow from one to another.
    for (int i = 0; i < m_Area_Count; ++i) {
        m_Area[i].Process(dt);
        m_Area[i].Reset_Slot_Fill();
    }
    // No new blocks are made while one of these effects is running, even in a state that otherwise
    // refills.
    bool held = G.Big_Cross_Run || G.Box_Effect_Run || (m_Scene && m_Scene->Get_Explosion());
    if (!held && (m_State == STAGE_PLAY || m_State == STAGE_RESOLVE || m_State == STAGE_BONUS_SPECIALS ||
                  m_State == STAGE_BONUS_END || m_State == STAGE_AREA_CLEAN))
        Refill();
    // A true answer ends the frame here: no manager, sounds, shake or block movement.
    if (Process_State(dt))
        return;
    if (Slot_Mgr* mgr = Get_Slot_Mgr())
        mgr->Process(dt);
    Play_Sounds();
    Shake(dt);
    // Comes after sounds and shake, so those go on while the blocks stand still for an effect.
    if (G.Big_Cross_Run || G.Box_Effect_Run || !m_Pool)
        return;
    // a block that snapped onto the block ahead asks for another pass; a cyclic
    // flow could ask for ever, so the passes are bounded
    for (int pass = 0; pass < BLOCK_PASS_MAX; ++pass) {
        g_Duplicate_Test = 0;
        // Only the first pass gets the real time step. Repeats run with 0, so blocks can settle
        // against each other without ageing or moving twice in one frame.
        for (int i = 0; i < m_Pool_Size; ++i)
            if (m_Pool[i].Get_State() != BLOCK_FREE)
                m_Pool[i].Process(pass == 0 ? dt : 0.0f);
        if (!g_Duplicate_Test)
            break;
    }
}


void Stage::Play_Sounds()
{
    struct Request
    {
        int32_t* flag;
        const char* file;
    };
    // one of this group per frame; the others wait for the next frames
    Request group[] = {
        {&G.Sound_Slate_Break, "SOUND_BREAK_SLATE.wav"},
        {&G.Sound_Chain, "SOUND_CHAIN_01.wav"},
        {&G.Sound_Stone, "SOUND_STONE_01.wav"},
        {&G.Sound_Metal_Break, "SOUND_METAL_BLOCK_BREAK.wav"},
        {&G.Sound_Live_Ice, "SOUND_LIVE_ICE.wav"},
        {&G.Sound_Box, "SOUND_BOX_01.wav"},
        {&G.Sound_Chip_Break, "SOUND_CHIP_BREAK.wav"},
        {&G.Sound_Waffle_Break, "SOUND_WAFFLE_BREAK.wav"},
        {&G.Sound_Block_Explosion, "SOUND_BLOCK_EXPLOSION.wav"},
    };
    // The order of the list is the priority. With chain and box both asked for, the chain plays
    // now and the box keeps its flag until the next frame.
    for (Request& r : group)
        if (*r.flag) {
            *r.flag = 0;
            G.Sound_Play(r.file, false);
            break;
        }
    if (G.Sound_Block_Down) {
        G.Sound_Block_Down = 0;
        G.Sound_Play("SOUND_BLOCK_DOWN.wav", false);
    }
    // The flag's value picks the file: 3 boss, 2 teen, 1 sd. Any other value plays nothing and is
    // left as it is.
    auto by_size = [](int32_t& flag, const char* boss, const char* teen, const char* sd) {
        const char* file = flag == 3 ? boss : flag == 2 ? teen : flag == 1 ? sd : nullptr;
        if (file) {
            flag = 0;
            G.Sound_Play(file, false);
        }
    };
    by_size(G.Sound_Mon_Attack, "SOUND_ATTACK_BOSS.wav", "SOUND_ATTACK_TEEN.wav", "SOUND_ATTACK_SD.wav");
    if (G.Sound_Metal_Break_2) {
        G.Sound_Metal_Break_2 = 0;
        G.Sound_Play("SOUND_METAL_BLOCK_BREAK.wav", false);
    }
    by_size(G.Sound_Mon_Hit, "SOUND_HIT_BOSS.wav", "SOUND_HIT_TEEN.wav", "SOUND_HIT_SD.wav");
    by_size(G.Sound_Mon_Die, "SOUND_DIE_BOSS.wav", "SOUND_DIE_TEEN.wav", "SOUND_DIE_SD.wav");
    // These requests are file names in place of flags, with the text NONE for no request. The
    // buffer itself goes to Sound_Play, so it is overwritten only afterwards.
    for (char* name : {G.Sound_Object_Break, G.Sound_Object_Hit})
        if (std::strcmp(name, "NONE") != 0) {
            G.Sound_Play(name, false);
            std::strcpy(name, "NONE");
        }
}

void Stage::Shake(float dt)
{
    // The shake is kept as a negative time that climbs to 0, which means no shake. From -0.3 a
    // step of 0.1 leads to -0.2.
    if (m_Shake == 0.0f)
        return;
    float t = m_Shake + dt;
    m_Shake = t < 0 ? t : 0.0f;
    int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
    // Each axis gets 0, 1 or 2, and in five cases out of ten the sign is turned, so the offset
    // lies between -2 and 2.
    float ox = static_cast<float>(r1 % 3), oy = static_cast<float>(r2 % 3);
    if (!(r3 % 10 > 4))
        ox = -ox;
    if (!(r4 % 10 > 4))
        oy = -oy;
    // The last frame of a shake puts both layers back exactly on their cameras. The next call
    // returns at the top, so nothing later would correct a leftover offset.
    if (t >= 0)
        ox = oy = 0;
    if (m_Clipper)
        m_Clipper->setPosition(ox - m_Camera_X, oy - m_Camera_Y);
    if (m_Layer_Temp)
        m_Layer_Temp->setPosition(ox - m_Temp_Camera_X, oy - m_Temp_Camera_Y);
}

// Runs three sweeps in a fixed order: new blocks in empty spawn points, then a first entry for the
// cell behind each cell, then a walk from every spawn point that sets the fill marks and rewrites
// those entries along the flow.
void Stage::Refill()
{
    for (int i = 0; i < m_Area_Count; ++i) {
        Area& a = m_Area[i];
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                Slot* s = a.Get_Slot(col, row, false);
                // A colour count of 0 must be caught here, as the line below divides by it.
                if (!s || s->Get_Create() != 1 || s->Get_Block() || m_Color_Count == 0)
                    continue;
                // Colours start at 1: with six colours the result is 1 to 6.
                uint8_t colour = static_cast<uint8_t>(std::rand() % m_Color_Count + 1);
                float x = s->Get_Pos_X(), y = s->Get_Pos_Y();
                // The new block starts one cell behind its spawn point, against the flow, and so
                // slides in. With DIR_DOWN it starts one pitch higher. If no cell lies ahead in
                // the area it appears in place.
                switch (s->Get_Direction()) {
                case DIR_LEFT:
                    if (a.Get_Slot(col, row - 1, true))
                        x += CELL_PITCH;
                    break;
                case DIR_RIGHT:
                    if (a.Get_Slot(col, row + 1, true))
                        x -= CELL_PITCH;
                    break;
                case DIR_UP:
                    if (a.Get_Slot(col + 1, row, true))
                        y -= CELL_PITCH;
                    break;
                case DIR_DOWN:
                    if (a.Get_Slot(col - 1, row, true))
                        y += CELL_PITCH;
                    break;
                default: break;
                }
                CBlock* b = Block_Add(&a, s, colour, 0, 0, 1, x, y, true);
                // Blocks made in an area that is not in view must not show.
                if (b && i != m_Area_Index)
                    b->Set_Visible(false);
            }
    }
    for (int i = 0; i < m_Area_Count; ++i)
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                Slot* s = m_Area[i].Get_Slot(col, row, false);
                Slot* next = s && s->Get_Back_Slot_Col() == NO_CELL ? s->Get_Next() : nullptr;
                if (!next)
                    continue;
                next->Set_Back_Slot_Area(static_cast<uint8_t>(i));
                next->Set_Back_Slot_Col(static_cast<uint8_t>(col));
                next->Set_Back_Slot_Row(static_cast<uint8_t>(row));
            }
    for (int i = 0; i < m_Area_Count; ++i)
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                Slot* s = m_Area[i].Get_Slot(col, row, false);
                if (!s || s->Get_Create() != 1 || !s->Get_Next())
                    continue;
                // The mark says whether blocks can still come through. A fixed block sets it to 0,
                // empty cells pass on what they got, and a block that is not fixed sets it to 1
                // again: spawn, fixed, empty, free gives 1, 0, 0, 1.
                uint8_t flag = !s->Get_Block() || s->Get_Block()->Get_Fix() != 1;
                s->Set_CHK_Fill(flag);
                s->Set_Back_Slot_Area(NO_CELL);
                s->Set_Back_Slot_Col(NO_CELL);
                s->Set_Back_Slot_Row(NO_CELL);
                // a closed loop of flows and links would never end the walk
                Slot* prev = s;
                Area* prev_area = &m_Area[i];
                for (int steps = 0; steps < MAP_AREA_MAX * AREA_CELLS; ++steps) {
                    Slot* cur = prev->Get_Next();
                    if (!cur)
                        break;
                    if (CBlock* b = cur->Get_Block())
                        flag = b->Get_Fix() != 1;
                    cur->Set_CHK_Fill(flag);
                    // A link can lead into another area, so the area is stored along with column
                    // and row. Where two flows meet, the later walk overwrites the earlier one.
                    cur->Set_Back_Slot_Area(static_cast<uint8_t>(prev_area->Get_Area_Index()));
                    cur->Set_Back_Slot_Col(prev->Get_Col());
                    cur->Set_Back_Slot_Row(prev->Get_Row());
                    prev = cur;
                    prev_area = cur->Get_Area();
                }
            }
}

// Works out whether the cell that this one flows into can still get a block, and writes the answer
// to that next cell: 1 in CHK_Empty means it cannot. The mark lies in the slot, so it passes from
// cell to cell along the flow.
void Stage::Calc_Empty_Slot(int col, int row, Slot* cell, Area* area)
{
    if (!area)
        return;
    // A cell can pass blocks on if it exists, holds no fixed block and is not itself marked as
    // impossible to fill.
    auto live = [&](int c, int r) {
        Slot* x = area->Get_Slot(c, r, false);
        return x && !(x->Get_Block() && x->Get_Block()->Get_Fix() == 1) && x->Get_CHK_Empty() != 1;
    };
    auto exists = [&](int c, int r) { return area->Get_Slot(c, r, false) != nullptr; };
    bool open = cell && live(col, row);
    bool dead = false;
    uint8_t dir = cell ? cell->Get_Direction() : DIR_NONE;
    int nc = col, nr = row;
    if (dir == DIR_LEFT || dir == DIR_RIGHT) {
        // With a sideways flow the next cell is also fed by slides from the cells above and below
        // this one, so it is cut off only when those two are blocked as well.
        if (!open)
            dead = !live(col + 1, row) && !live(col - 1, row);
        nr = dir == DIR_LEFT ? row - 1 : row + 1;
    } else if (dir == DIR_UP || dir == DIR_DOWN) {
        nc = dir == DIR_UP ? col + 1 : col - 1;
        if (!open) {
            if (!live(col, row - 1) && !live(col, row + 1))
                dead = true;
            else if (live(nc, row - 1))
                dead = false;
            else if (exists(nc, row + 1))
                dead = !live(nc, row + 1);
            else
                dead = false;
        }
    } else {
        if (cell && cell->Get_Create() == 1)
            cell->Set_CHK_Empty(0);
        return;
    }
    if (Slot* next = area->Get_Slot(nc, nr, false)) {
        next->Set_CHK_Empty(dead);
        return;
    }
    // Where the flow leaves the area, the mark goes to the cell at the other end of the link.
    if (Slot* linked = area->Get_Connect_Slot(-1, row, col)) {
        linked->Set_CHK_Empty(dead);
        return;
    }
    if (cell && cell->Get_Create() == 1)
        cell->Set_CHK_Empty(0);
}

// The marks passed along the flow start at the spawn points; a cell nothing
// flows into (the top of a column without a spawn point) never gets one and
// would hold the rest test for ever once it is empty. So the cells a block
// can still arrive in are walked from every spawn point and every block that
// can move, along each cell's flow, its link and its two diagonal slides,
// never into a fixed block; an empty cell the walk misses cannot be filled.
void Stage::Mark_Unreachable_Holes()
{
    // The arrays below have room for MAP_AREA_MAX areas, so a larger count must not get past this
    // test.
    if (!Get_Area() || m_Area_Count > MAP_AREA_MAX)
        return;
    constexpr int CELLS = MAP_AREA_MAX * AREA_CELLS;
    bool reached[CELLS] = {};
    Slot* todo[CELLS];
    int count = 0;
    // Takes null, so the walk may ask for cells beyond the edge. A cell is put on the list only
    // the first time, which ends the walk in a loop and keeps the list within its size.
    auto reach = [&](Slot* s) {
        if (!s || (s->Get_Block() && s->Get_Block()->Get_Fix() == 1))
            return;
        // Must number the cells as Get_Slot_Index does, because the last loop looks them up by
        // that index.
        const int k = s->Get_Area()->Get_Area_Index() * AREA_CELLS + s->Get_Col() * 9 + s->Get_Row();
        if (reached[k])
            return;
        reached[k] = true;
        todo[count++] = s;
    };
    for (int i = 0; i < m_Area_Count; ++i)
        for (int k = 0; k < AREA_CELLS; ++k)
            if (Slot* s = m_Area[i].Get_Slot_Index(k, false))
                if (s->Get_Create() == 1 || s->Get_Block())
                    reach(s);
    while (count > 0) {
        Slot* s = todo[--count];
        Area* a = s->Get_Area();
        const int col = s->Get_Col(), row = s->Get_Row();
        reach(s->Get_Link());
        // the straight cell first, then the two a resting block may slide into
        switch (s->Get_Direction()) {
        case DIR_LEFT:
            for (int c : {col, col + 1, col - 1})
                reach(a->Get_Slot(c, row - 1, false));
            break;
        case DIR_RIGHT:
            for (int c : {col, col + 1, col - 1})
                reach(a->Get_Slot(c, row + 1, false));
            break;
        case DIR_UP:
            for (int r : {row, row + 1, row - 1})
                reach(a->Get_Slot(col + 1, r, false));
            break;
        case DIR_DOWN:
            for (int r : {row, row + 1, row - 1})
                reach(a->Get_Slot(col - 1, r, false));
            break;
        default: break;
        }
    }
    Area* a = Get_Area();
    // Covers only the area in view and only sets marks; a cell that was reached keeps the mark it
    // had.
    for (int k = 0; k < AREA_CELLS; ++k) {
        Slot* s = a->Get_Slot_Index(k, false);
        if (s && !s->Get_Block() && !reached[m_Area_Index * AREA_CELLS + k])
            s->Set_CHK_Empty(1);
    }
}

// A link whose far end flows back round to its own cell, with no spawn point
// on the way, sends the blocks round for ever once the loop has a hole: such
// a link is no link. The way round is followed as a block goes, the straight
// cell first, else the link, for at most the board's cells.
void Stage::Find_Link_Loops()
{
    constexpr int CELLS = MAP_AREA_MAX * AREA_CELLS;
    if (m_Area_Count > MAP_AREA_MAX)
        return;
    // Old results go first, so that the search starts with no link marked.
    for (int i = 0; i < m_Area_Count; ++i)
        for (int k = 0; k < AREA_CELLS; ++k)
            if (Slot* s = m_Area[i].Get_Slot_Index(k, false))
                s->Set_Link_Loops(false);
    // Results wait here until all walks are done, so a mark for one cell cannot change the way
    // followed from another.
    bool loops[CELLS] = {};
    for (int i = 0; i < m_Area_Count; ++i)
        for (int k = 0; k < AREA_CELLS; ++k) {
            Slot* s = m_Area[i].Get_Slot_Index(k, false);
            Slot* c = s ? s->Get_Link() : nullptr;
            bool spawn = s && s->Get_Create() == 1;
            // The walk ends without a loop at a dead end, at a spawn point or after as many steps
            // as there are cells. The last case covers a way that runs into a loop which does not
            // contain the starting cell.
            for (int steps = 0; c && !spawn && steps < CELLS; ++steps) {
                if (c == s) {
                    loops[i * AREA_CELLS + k] = true;
                    break;
                }
                spawn = c->Get_Create() == 1;
                c = c->Get_Next();
            }
        }
    for (int i = 0; i < m_Area_Count; ++i)
        for (int k = 0; k < AREA_CELLS; ++k)
            if (Slot* s = m_Area[i].Get_Slot_Index(k, false))
                s->Set_Link_Loops(loops[i * AREA_CELLS + k]);
}

// The full rest test: no block of any area may be moving, marked or waiting as a second bomb, and
// the area in view may have no hole that can still be filled. It also updates the hole marks, so
// calling it changes the slots.
bool Stage::CHK_Match_Ready()
{
    auto busy = [](const CBlock* b) {
        return b->Get_State() != BLOCK_REST || b->Get_Bomb() == SPECIAL_BOMB_SECOND || b->Get_Match() != MARK_NONE;
    };
    for (int i = 0; i < m_Area_Count; ++i) {
        if (i == m_Area_Index)
            continue;
        for (int k = 0; k < AREA_CELLS; ++k) {
            Slot* s = m_Area[i].Get_Slot_Index(k, true);
            if (s && s->Get_Block() && busy(s->Get_Block()))
                return false;
        }
    }
    Area* a = Get_Area();
    if (!a)
        return true;
    // The marks must be brought up to date before the holes are judged. They stay in the slots
    // between calls: a downward flow writes to col - 1, which this loop has already passed, so
    // such a mark moves on one cell per call.
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            Calc_Empty_Slot(col, row, a->Get_Slot(col, row, true), a);
    Mark_Unreachable_Holes();
    for (int k = 0; k < AREA_CELLS; ++k) {
        Slot* s = a->Get_Slot_Index(k, false);
        if (!s)
            continue;
        CBlock* b = s->Get_Block();
        if (!b) {
            // A marked hole counts as settled, but an empty spawn point does not, since Refill
            // will put a block there.
            if (s->Get_CHK_Empty() == 0 || s->Get_Create() == 1)
                return false;
            continue;
        }
        if (busy(b))
            return false;
    }
    return true;
}

// A looser test than CHK_Match_Ready: it looks only at the blocks of the area in view and accepts
// holes and blocks already marked for a match. Without an area it answers true.
bool Stage::CHK_Change_Ready()
{
    Area* a = Get_Area();
    for (int k = 0; a && k < AREA_CELLS; ++k) {
        Slot* s = a->Get_Slot_Index(k, true);
        CBlock* b = s ? s->Get_Block() : nullptr;
        if (b && (b->Get_State() != BLOCK_REST || b->Get_Bomb() == SPECIAL_BOMB_SECOND))
            return false;
    }
    return true;
}
