// Stage: where a booster lands at stage start and where the box of a 2 x 2
// square flies: goal items first, then a block that still serves a goal.
#include "board/Stage.h"

#include <cstdlib>

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/ICE.h"
#include "board/JAM.h"
#include "board/SLATE.h"
#include "board/Slot.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"

// Collects the cells that may take a booster, then walks them once from a random start until one
// passes CHK_Item. The list is kept in m_Item_Candidate, which Find_Item_Block also overwrites, so
// its contents do not outlive the next search. The count stays local here and
// m_Item_Candidate_Count is left alone.
CBlock* Stage::Find_Item_Make()
{
    Area* a = Get_Area();
    if (!a)
        return nullptr;
    int n = 0;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            Slot* s = a->Get_Slot(col, row, false);
            if (!s || !s->Get_Block() || !s->Get_Block()->CHK_Item_Make(0))
                continue;
            // all four entries count: the booster chain winds the count back after its
            // trial searches, and the cells they found are avoided until overwritten
            bool chosen = false;
            for (Slot* c : m_Booster_Slot)
                chosen = chosen || c == s;
            if (!chosen)
                m_Item_Candidate[n++] = s;
        }
    // Also keeps the modulo below from dividing by zero.
    if (n == 0)
        return nullptr;
    int start = std::rand() % n;
    for (int i = 0; i < n; ++i) {
        // The walk wraps round: with n = 5 and start = 3 the order is 3, 4, 0, 1, 2, so each
        // candidate is tried exactly once.
        Slot* s = m_Item_Candidate[(start + i) % n];
        CBlock* b = s->Get_Block();
        if (!b->CHK_Item())
            continue;
        // room for four: a fifth pick is still returned, only not remembered
        if (m_Booster_Slot_Count < 4)
            m_Booster_Slot[m_Booster_Slot_Count++] = s;
        return b;
    }
    return nullptr;
}

CBlock* Stage::Find_Item_Make_CHK(Slot* cell)
{
    // Tests one known cell by the last condition of Find_Item_Make alone: no list, no random
    // choice, and the cell is not remembered. A null or empty cell gives null.
    CBlock* b = cell ? cell->Get_Block() : nullptr;
    return b && b->CHK_Item() ? b : nullptr;
}

// Makes up to three searches over one candidate list, from the strictest wish to the loosest: a
// goal item, a block that serves the goal, then whatever block comes first. Null comes back
// without an area or when no block passes CHK_Item_Make(1).
CBlock* Stage::Find_Item_Block(CBlock* source)
{
    Area* a = Get_Area();
    if (!a)
        return nullptr;
    m_Item_Candidate_Count = 0;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            Slot* s = a->Get_Slot(col, row, false);
            if (s && s->Get_Block() && s->Get_Block()->CHK_Item_Make(1))
                m_Item_Candidate[m_Item_Candidate_Count++] = s;
        }
    int n = m_Item_Candidate_Count;
    if (n == 0)
        return nullptr;
    auto search = [&](auto test) -> CBlock* {
        // Each search draws its own start. The sum is unsigned because adding a large rand() value
        // to the seed could overflow an int, or give a negative index. With rand 7, seed 1 and n =
        // 5 the walk begins at 3.
        int start = static_cast<int>((static_cast<unsigned>(std::rand()) + static_cast<unsigned>(G.Item_Block_Seed)) %
                                     static_cast<unsigned>(n));
        for (int i = 0; i < n; ++i) {
            Slot* s = m_Item_Candidate[(start + i) % n];
            if (CBlock* b = test(s))
                return b;
        }
        return nullptr;
    };
    Game_Info& info = G.Info;
    // Only the first open target in this order is searched for, the others wait. Targets 101 and
    // 102 share one family.
    int family = info.CHK_Target(220)                             ? 220
                 : info.CHK_Target(100)                           ? 100
                 : (info.CHK_Target(101) || info.CHK_Target(102)) ? 101
                 : info.CHK_Target(103)                           ? 103
                                                                  : 0;
    if (family) {
        CBlock* b = search([family](Slot* s) -> CBlock* {
            CBlock* k = s->Get_Block();
            if (!k)
                return nullptr;
            uint8_t kind = k->Get_Kind(), cover = k->Get_Overlap_Kind();
            // Family 100 is recognised by the cover over the block, the others by the block's own
            // kind. Family 101 takes the kinds 101 to 105, while family 103 takes 103 alone.
            bool ok = family == 220   ? kind == 220
                      : family == 100 ? cover >= COVER_BOX_FIRST && cover <= COVER_BOX_LAST
                      : family == 101 ? kind >= 101 && kind <= 105
                                      : kind == 103;
            return ok ? k : nullptr;
        });
        if (b)
            return b;
    }
    if (CBlock* b = search([this, source](Slot* s) { return Find_Item_Block_CHK(s, source); }))
        return b;
    // No candidate serves the goal, so the seed moves on and shifts the starts of this and later
    // searches. Candidates were collected with a block in them, so the loosest search normally
    // ends at its first cell.
    ++G.Item_Block_Seed;
    if (CBlock* b = search([](Slot* s) { return s->Get_Block(); }))
        return b;
    ++G.Item_Block_Seed;
    return nullptr;
}

CBlock* Stage::Find_Item_Block_CHK(Slot* cell, CBlock* source)
{
    CBlock* b = cell ? cell->Get_Block() : nullptr;
    if (!b)
        return nullptr;
    Game_Info& info = G.Info;
    uint8_t goal0 = info.Get_Map_Target_Type(0);
    // The first goal alone selects the rule. The second and third are read only for the colour
    // goals and the rocket goal.
    switch (goal0) {
    case 1:
        for (uint8_t k = 0; k < 3; ++k) {
            if (info.Get_Map_Target_Type(k) != b->Get_Kind())
                continue;
            Stage_Goal::Target* t = m_Scene ? m_Scene->Get_TARGET_TEXT(k) : nullptr;
            // A colour serves only while its counter is below the number the map asks for. At 20
            // of 20 the block is passed over, and the loop goes on in case a later goal names the
            // same kind.
            if (t && t->Get_Count() < info.Get_Map_Target_Count(k))
                return b;
        }
        return nullptr;
    case GOAL_SLATE: return cell->Get_SLATE() && cell->Get_SLATE()->Get_Visible() ? b : nullptr;
    case GOAL_LIVE_SLATE: return cell->Get_ICE() && cell->Get_ICE()->Get_Visible() ? b : nullptr;
    case GOAL_ROCKET:
        for (uint8_t k = 0; k < 3; ++k) {
            uint8_t t = info.Get_Map_Target_Type(k);
            // A goal type of 0 ends the list.
            if (t == 0)
                break;
            uint8_t sp = b->Get_Bomb();
            // Goals 50 and 51 both accept either rocket, special 1 or 2; goal 52 needs special 3
            // and goal 53 special 5.
            if (((t == 50 || t == 51) && (sp == 1 || sp == 2)) || (t == 52 && sp == 3) || (t == 53 && sp == 5))
                return b;
        }
        return nullptr;
    case 90:
    case 91:
    case 92:
    case 93:
    case 94: return b->Get_Kind() == KIND_ROCK ? b : nullptr;
    case GOAL_CROWN: return b->Get_Kind() == KIND_CROWN ? b : nullptr;
    case GOAL_GOLD:
        // a gold-carrying flight keeps off cells already gold
        if (source && source->Get_Boom_Effect() == BOOM_GOLD && cell->Get_JAM() && cell->Get_JAM()->Get_CHK() != 0)
            return nullptr;
        return b;
    case GOAL_SEED: return b->Get_Kind() == KIND_SEED ? b : nullptr;
    default: return b;
    }
}
