// Stage: the hit tests of the flying effects, the colour bomb's targets,
// petrified blocks and frost spreading at the end of a turn, and small queries.
#include "board/Stage.h"

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"

// Every block of the area but the effect's own source that an explosion reaches.
template <class Hit>
static void Each_Hittable(Area* a, CBlock* source, Hit hit)
{
    // Testing a inside the loop condition makes a null area an empty search, so neither caller
    // checks it. The source is compared by pointer, which keeps an explosion from hitting the
    // block that set it off; a null source excludes nothing.
    for (int col = 0; a && col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            Slot* s = a->Get_Slot(col, row, false);
            CBlock* b = s ? s->Get_Block() : nullptr;
            if (b && b != source && b->CHK_Explosion())
                hit(b);
        }
}

void Stage::Bomb_Collision_Rect(eng::Sprite* effect, CBlock* source, uint8_t effect_code, int32_t group)
{
    Each_Hittable(Get_Area(), source, [&](CBlock* b) { b->CHK_Collision_Rect(effect, effect_code, group); });
}

void Stage::Bomb_Collision_Point(eng::Sprite* effect, CBlock* source, uint8_t effect_code)
{
    Each_Hittable(Get_Area(), source, [&](CBlock* b) { b->CHK_Collision_Point(effect, effect_code); });
}

// Works in two passes: the first decides whether the strike carries gold, the second collects the
// targets and sends one lightning to each. Gold comes first because the same value goes along with
// each lightning and back to the caller, also when no target is found.
uint8_t Stage::Bomb_Collision_Spark(int32_t group, float total, float x, float y, CBlock* bomb)
{
    Area* a = Get_Area();
    if (!a || !bomb)
        return 0;
    uint8_t gold = 0;
    Slot_Mgr* mgr = Get_Slot_Mgr();
    // Gold is looked for only when the first goal is GOAL_GOLD. One block of either of the bomb's
    // kinds on a cell that passes CHK_Jam is enough, and the !gold in both loop conditions then
    // ends the search.
    if (G.Info.Get_Map_Target_Type(0) == GOAL_GOLD && mgr)
        for (int col = 0; col < 9 && !gold; ++col)
            for (int row = 0; row < 9 && !gold; ++row) {
                Slot* s = a->Get_Slot(col, row, true);
                CBlock* b = s ? s->Get_Block() : nullptr;
                if (b && b != bomb && b->CHK_Lightning() &&
                    (b->Get_Kind() == bomb->Get_Kind() || b->Get_Kind() == bomb->Get_Kind_Ex()) &&
                    mgr->CHK_Jam(col, row))
                    gold = BOOM_GOLD;
            }
    // The extra kind, when set, takes precedence over the bomb's own kind. Targets may match this
    // one colour through either of their two kinds, so a block whose colour sits in Get_Kind_Ex is
    // struck too.
    uint8_t k = bomb->Get_Kind_Ex() != 0 ? bomb->Get_Kind_Ex() : bomb->Get_Kind();
    std::vector<CBlock*> targets;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            Slot* s = a->Get_Slot(col, row, true);
            CBlock* b = s ? s->Get_Block() : nullptr;
            if (b && b != bomb && b->CHK_Lightning() && (b->Get_Kind() == k || b->Get_Kind_Ex() == k))
                targets.push_back(b);
        }
    // The extra 1 keeps the divisor above zero when nothing matches. With total 1.0 and four
    // targets each step is 1.0 / 5 = 0.2.
    float step = total / static_cast<float>(targets.size() + 1);
    for (size_t i = 0; i < targets.size(); ++i)
        if (m_Scene)
            m_Scene->Set_Effect_Lightning(group, step, static_cast<int32_t>(i), x, y, bomb, targets[i], gold);
    return gold;
}

// A source spreads onto the first neighbour that may take it. Each col of the
// search starts again at row0, as the game always has.
static Slot* Spread_Target(Area* a, int col, int row)
{
    // The order decides who is taken when several neighbours qualify: row - 1, row + 1, col + 1,
    // then col - 1. At the edge of the board an index becomes -1 or 9, so this relies on Get_Slot
    // answering with null there.
    const int around[4][2] = {{col, row - 1}, {col, row + 1}, {col + 1, row}, {col - 1, row}};
    for (const auto& c : around) {
        Slot* n = a->Get_Slot(c[0], c[1], false);
        if (n && n->Get_Block() && n->Get_Block()->CHK_Able_Rock())
            return n;
    }
    return nullptr;
}

// The first source cell from (col0, row0) on, column by column, with a
// neighbour to spread to: that neighbour, and the source's place in col/row.
static Slot* Spread_From(Area* a, uint8_t col0, uint8_t row0, bool (*is_source)(CBlock*), uint8_t& col_at,
                         uint8_t& row_at)
{
    // With col0 = 3 and row0 = 5, rows 0 to 4 are skipped in each of the columns 3 to 8. A col0 of
    // 9 runs no iteration and gives null, which is how the callers mark a finished search.
    for (int col = col0; a && col < 9; ++col)
        for (int row = row0; row < 9; ++row) {
            Slot* s = a->Get_Slot(col, row, false);
            if (!s || !s->Get_Block() || !is_source(s->Get_Block()))
                continue;
            Slot* n = Spread_Target(a, col, row);
            if (!n)
                continue;
            // The place is written only on success. It is the source's place, not the neighbour's,
            // so the next search starts at the same source and stays with it while it still has a
            // neighbour to take.
            col_at = static_cast<uint8_t>(col);
            row_at = static_cast<uint8_t>(row);
            return n;
        }
    return nullptr;
}

bool Stage::Find_Rock(uint8_t col0, uint8_t row0)
{
    Slot* n = Spread_From(
        Get_Area(), col0, row0, [](CBlock* b) { return b->Get_Kind() == KIND_ROCK; }, m_Rock_Col, m_Rock_Row);
    if (!n) {
        // Column 9 lies past the board: a later search from the remembered place fails at once,
        // and Make_Rock then starts over from (0, 0).
        m_Rock_Col = 9;
        return false;
    }
    CBlock* b = n->Get_Block();
    // Must be read before Set_Kind overwrites it. Only a block that already was rock gets its life
    // set to 2 here.
    bool was_rock = b->Get_Kind() == KIND_ROCK;
    b->Set_Bomb(SPECIAL_NONE);
    b->Set_Kind(KIND_ROCK);
    if (was_rock)
        b->Set_Life(2, false);
    G.Sound_Play("SOUND_BLOCK_APPEAR.wav", false);
    return true;
}

// Same search as Find_Rock, but frost is a cover: sources are recognised by their overlap kind,
// and the block underneath keeps its kind and its special.
bool Stage::Find_Frost(uint8_t col0, uint8_t row0)
{
    Slot* n = Spread_From(
        Get_Area(), col0, row0, [](CBlock* b) { return b->Get_Overlap_Kind() == COVER_FROST; }, m_Frost_Col,
        m_Frost_Row);
    if (!n) {
        m_Frost_Col = 9;
        return false;
    }
    n->Get_Block()->Set_Overlap_Kind(COVER_FROST);
    G.Sound_Play("SOUND_BLOCK_APPEAR.wav", false);
    G.Sound_Play("SOUND_BLOCK_APPEAR.wav", false);
    return true;
}

void Stage::Make_Rock()
{
    // A nonzero m_Rock_Hit skips the spreading for this call only, as it is cleared below. The
    // second search runs only when the first found nothing, so at most one block turns to rock per
    // call.
    if (m_Rock_Hit == 0 && !Find_Rock(m_Rock_Col, m_Rock_Row))
        Find_Rock(0, 0);
    m_Rock_Hit = 0;
}

void Stage::Make_Frost()
{
    // Spares both board searches when no resting block has frost.
    if (!Is_Frost())
        return;
    if (m_Frost_Hit == 0 && !Find_Frost(m_Frost_Col, m_Frost_Row))
        Find_Frost(0, 0);
    m_Frost_Hit = 0;
}

bool Stage::Is_Frost()
{
    // Looks through the whole block pool, not just the current area that Find_Frost searches.
    // Blocks in a state other than BLOCK_REST do not count, and a null pool gives false.
    for (int i = 0; m_Pool && i < m_Pool_Size; ++i)
        if (m_Pool[i].Get_State() == BLOCK_REST && m_Pool[i].Get_Overlap_Kind() == COVER_FROST)
            return true;
    return false;
}

int Stage::Get_Count_Rock()
{
    int n = 0;
    for (int i = 0; i < m_Area_Count; ++i)
        for (int k = 0; k < AREA_CELLS; ++k) {
            Slot* s = m_Area[i].Get_Slot_Index(k, false);
            // Accepts the whole range up to KIND_ROCK_LAST in all areas, whereas Find_Rock spreads
            // only from KIND_ROCK itself.
            if (s && s->Get_Block() && s->Get_Block()->Get_Kind() >= KIND_ROCK &&
                s->Get_Block()->Get_Kind() <= KIND_ROCK_LAST)
                ++n;
        }
    return n;
}

// Winds the timebombs of all areas back to the life they started with; CHK_Bomb_Time is what
// counts them down.
void Stage::Reset_Bomb_Time()
{
    for (int i = 0; i < m_Area_Count; ++i)
        for (int k = 0; k < AREA_CELLS; ++k) {
            Slot* s = m_Area[i].Get_Slot_Index(k, false);
            CBlock* b = s ? s->Get_Block() : nullptr;
            if (b && b->Get_Kind() >= KIND_TIMEBOMB_FIRST && b->Get_Kind() <= KIND_TIMEBOMB_LAST)
                b->Set_Life(b->Get_Life_Origin(), false);
        }
}


bool Stage::CHK_Bomb_Time(bool tick)
{
    // With a scene present its stage is the one examined, which need not be this object.
    Stage* board = m_Scene ? m_Scene->Get_Stage() : this;
    Area* a = board->Get_Area();
    bool zero = false;
    for (int k = 0; a && k < AREA_CELLS; ++k) {
        Slot* s = a->Get_Slot_Index(k, true);
        CBlock* b = s ? s->Get_Block() : nullptr;
        if (!b || b->Get_Kind() < KIND_TIMEBOMB_FIRST || b->Get_Kind() > KIND_TIMEBOMB_LAST)
            continue;
        // The countdown comes before the test, so a bomb with life 1 drops to 0 and is reported in
        // the same call. The loop goes on after a zero so that the remaining bombs are ticked as
        // well. With tick false nothing changes and the call is a pure query.
        if (tick)
            b->Set_Life(b->Get_Life() - 1, false);
        if (b->Get_Life() == 0)
            zero = true;
    }
    return zero;
}

void Stage::Bomb_Base_Reset()
{
    Area* a = Get_Area();
    for (int k = 0; a && k < AREA_CELLS; ++k) {
        Slot* s = a->Get_Slot_Index(k, true);
        if (CBlock* b = s ? s->Get_Block() : nullptr) {
            // Base_Of picks the cell for a new special by the base flag, and Match_Cols reads the
            // create flag to tell a newly made special from one the block brought along. Values
            // left from an earlier move would mislead both.
            b->Set_Bomb_Make_Base(0);
            b->Set_Bomb_Make_Create(0);
            b->Reset_SPR();
        }
    }
    if (Slot_Mgr* mgr = Get_Slot_Mgr())
        mgr->Slot_Reset();
}
