// CBlock: the rule queries the match scan, hint, shuffle, swaps, hit tests,
// goal-item search, spreading and hammers ask a block, and its hit lists.
#include "board/CBlock.h"

#include "board/Board_Codes.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"

namespace {

bool Frost_Or_Box(uint8_t cover)
{
    return cover == COVER_FROST || (cover >= COVER_BOX_FIRST && cover <= COVER_BOX_LAST);
}

// Goal items, obstacles, monster and object cells never take part in a line.
bool Excluded(uint8_t kind)
{
    return kind == 30 || kind == 90 || kind == 140 || kind == 145 || kind == 146 || (kind >= 100 && kind <= 109) ||
           kind == 220 || kind == 230;
}

bool Colour_Or_Timebomb(uint8_t kind)
{
    return (kind >= 1 && kind <= 6) || (kind >= 150 && kind <= 209);
}

} // namespace

uint8_t CBlock::Match_Colour(uint8_t kind)
{
    // 0 means no time bomb. Ten kinds in a row share a colour: an offset of 25 from the first
    // gives 25 / 10 + 1 = 3.
    if (kind < KIND_TIMEBOMB_FIRST || kind > KIND_TIMEBOMB_LAST)
        return 0;
    return static_cast<uint8_t>((kind - KIND_TIMEBOMB_FIRST) / 10 + 1);
}

bool CBlock::CHK_Match(uint8_t colour) const
{
    if (Frost_Or_Box(m_Cover) || (m_Bomb >= 4 && m_Bomb <= 9) || m_Lightning || Excluded(m_Kind))
        return false;
    // A fixed block matches just when a chain holds it, and then by its own kind, so a chained
    // time bomb does not count.
    if (m_Fix == 1)
        return m_Kind == colour && m_Cover == COVER_CHAIN && m_State == BLOCK_REST;
    // colour must be 1 to 6: with 0 the Match_Colour comparison would hold for each kind that is
    // not a time bomb.
    return m_State == BLOCK_REST && (m_Kind == colour || Match_Colour(m_Kind) == colour);
}

bool CBlock::CHK_Matching(uint8_t colour) const
{
    if (Frost_Or_Box(m_Cover) || (m_Bomb >= 4 && m_Bomb <= 9) || m_Lightning || Excluded(m_Kind))
        return false;
    return m_Fix != 1 && m_State != BLOCK_REST && (m_Kind == colour || Match_Colour(m_Kind) == colour);
}

bool CBlock::CHK_Match_Boom() const
{
    if (Frost_Or_Box(m_Cover) || m_Lightning || Excluded(m_Kind) || m_Fix == 1 || m_State != BLOCK_REST)
        return false;
    return m_Bomb == 1 || m_Bomb == 2 || m_Bomb == 3 || m_Bomb == 5;
}

bool CBlock::CHK_Match_Kind_Bomb() const
{
    // Looks at kind and special alone, so cover and state must be tested elsewhere; kind 0 passes
    // too.
    return m_Kind <= 6 || (m_Kind >= 150 && m_Kind <= 209) || m_Bomb == 1 || m_Bomb == 2 || m_Bomb == 3 || m_Bomb == 5;
}

bool CBlock::CHK_Change() const
{
    if (Frost_Or_Box(m_Cover))
        return false;
    if (m_Kind == 90 || (m_Kind >= 100 && m_Kind <= 109) || m_Kind == 220 || m_Kind == 230)
        return false;
    // Time bombs and specials can be swapped; a chained block cannot, since its cover sets m_Fix.
    return m_State == BLOCK_REST && m_Fix == 0;
}

bool CBlock::CHK_Refresh() const
{
    // Stricter than CHK_Change: specials and time bombs are refused as well, so a shuffle leaves
    // them as they are.
    if (m_Cover != COVER_NONE || m_Bomb != 0)
        return false;
    uint8_t k = m_Kind;
    if (k == 30 || k == 90 || (k >= 100 && k <= 109) || k == 140 || k == 145 || k == 146 || (k >= 150 && k <= 209) ||
        k == 220 || k == 230)
        return false;
    return m_State == BLOCK_REST && m_Fix == 0;
}

bool CBlock::CHK_Explosion() const
{
    if (m_Bomb == 4 || (m_Bomb >= 6 && m_Bomb <= 9))
        return false;
    if (m_Kind == 30 || m_Kind == 230)
        return false;
    if (m_Kind == KIND_CROWN && !(m_Cover >= COVER_BOX_FIRST && m_Cover <= COVER_BOX_LAST))
        return false;
    return m_State == BLOCK_REST || m_State == BLOCK_FALL || m_State == BLOCK_DELAY_FIRE;
}

bool CBlock::CHK_Lightning() const
{
    if ((m_Bomb >= 4 && m_Bomb <= 9) || m_Lightning)
        return false;
    if ((m_Kind >= 100 && m_Kind <= 109) || m_Kind == 230)
        return false;
    if (m_Cover >= 110 && m_Cover <= 114)
        return false;
    // Unlike CHK_Explosion, this also accepts a block in the middle of a swap.
    return m_State == BLOCK_REST || m_State == BLOCK_SWAP || m_State == BLOCK_FALL || m_State == BLOCK_DELAY_FIRE;
}

bool CBlock::CHK_Item_Make(uint8_t flag) const
{
    if (m_State != BLOCK_REST || m_Kind == 30)
        return false;
    // A flag other than 0 admits these kinds; kind 30 is refused either way.
    if (flag == 0 && ((m_Kind >= 100 && m_Kind <= 109) || m_Kind == 230))
        return false;
    return true;
}

bool CBlock::CHK_Item() const
{
    return m_Kind >= 1 && m_Kind <= 6 && m_Cover == COVER_NONE && m_Bomb == 0 && m_State == BLOCK_REST && m_Fix == 0;
}

bool CBlock::CHK_Box_Match(uint8_t colour) const
{
    if ((m_Bomb >= 4 && m_Bomb <= 9) || m_Lightning)
        return false;
    if (m_Kind < 1 || m_Kind > 6 || m_Kind != colour)
        return false;
    // A block already drawn into a new special has a make direction and is not counted again.
    // m_Fix is not tested, so a chained block passes.
    return m_State == BLOCK_REST && m_Make_Direction == DIR_NONE && (m_Cover == COVER_NONE || m_Cover == COVER_CHAIN);
}

bool CBlock::CHK_Able_Rock() const
{
    if (m_Slot && m_Slot->Get_Create() == 1)
        return false;
    if (m_Cover != COVER_NONE || m_Bomb != 0)
        return false;
    // With this goal a rock counts when its life is 1; Set_Kind has fixed it, which is why the
    // last line exempts it from the m_Fix test. A rock with life 2 is refused, and other kinds
    // must be 1 to 6.
    if (G.Info.Get_Map_Target_Type(0) == GOAL_ROCK_2 && m_Kind == KIND_ROCK) {
        if (m_Life != 1)
            return false;
    } else if (m_Kind < 1 || m_Kind > 6) {
        return false;
    }
    if (m_Stage && m_Stage->Is_Slot_Exception(m_Row, m_Col))
        return false;
    if (m_State != BLOCK_REST)
        return false;
    return m_Fix == 0 || (m_Kind == KIND_ROCK && m_Life == 1);
}

bool CBlock::CHK_Item_00() const
{
    // The order decides: kind 220 in a box passes here, while bare or chained it is refused
    // further down, before the chain is looked at.
    if (m_Cover >= COVER_BOX_FIRST && m_Cover <= COVER_BOX_LAST)
        return true;
    if (m_Cover == COVER_FROST)
        return false;
    if (m_Kind == 220 || (m_Kind >= 100 && m_Kind <= 109) || m_Kind == 230)
        return false;
    if (m_Kind == 10 || m_Kind == 140 || m_Kind == 90 || m_Cover == COVER_CHAIN)
        return true;
    if (Colour_Or_Timebomb(m_Kind))
        return true;
    if (m_Kind >= 145 && m_Kind <= 147)
        return false;
    return m_Bomb == 1 || m_Bomb == 2 || m_Bomb == 3;
}

bool CBlock::CHK_Item_01() const
{
    // A special passes before the cover is read, and so does a colour: kind 3 under frost is
    // accepted, kind 10 under frost is not.
    if (m_Bomb != 0)
        return true;
    if (Colour_Or_Timebomb(m_Kind))
        return true;
    if (m_Cover == COVER_CHAIN || m_Kind == 140 || m_Kind == 145 || m_Kind == 146 || m_Kind == 147)
        return true;
    if (m_Cover >= COVER_BOX_FIRST && m_Cover <= COVER_BOX_LAST)
        return true;
    if (m_Kind == 220 || m_Cover == COVER_FROST)
        return false;
    if (m_Kind == 10 || m_Kind == 90)
        return true;
    return m_Kind == 30;
}

bool CBlock::CHK_Item_02() const
{
    if (m_Cover >= COVER_BOX_FIRST && m_Cover <= COVER_BOX_LAST)
        return true;
    if (m_Kind <= 6)
        return m_Cover == COVER_NONE || m_Cover == COVER_CHAIN;
    return false;
}

// The lists keep the last eight entries: the ninth overwrites the oldest and
// the other seven stay known. (Forgetting all eight at the wrap would let one
// hit group hurt a block twice.)
namespace {

template <class T>
bool Ring_Has(const T* list, uint8_t count, T v)
{
    // Entries fill from index 0, so the first count are valid before the wrap and the whole list
    // is after it.
    for (uint8_t i = 0; i < count; ++i)
        if (list[i] == v)
            return true;
    return false;
}

template <class T>
void Ring_Add(T* list, uint8_t& cursor, uint8_t& count, T v)
{
    // A value already in the list would take a second place and could push out an older one, so
    // ask the matching Has method first.
    list[cursor] = v;
    cursor = static_cast<uint8_t>((cursor + 1) % CBlock::HIT_LIST);
    if (count < CBlock::HIT_LIST)
        ++count;
}

} // namespace

bool CBlock::Hitter_Has(eng::Sprite* sprite) const
{
    // Sprites are compared by address and not owned; null is never a known hitter.
    return sprite && Ring_Has(m_Hitter, m_Hitter_Count, sprite);
}

void CBlock::Hitter_Add(eng::Sprite* sprite)
{
    Ring_Add(m_Hitter, m_Hitter_Cursor, m_Hitter_Count, sprite);
}

bool CBlock::Hitter_Group_Has(int32_t group) const
{
    // A negative group is never known, so hits without a group are not held back by it.
    return group >= 0 && Ring_Has(m_Hitter_Group, m_Group_Count, group);
}

void CBlock::Hitter_Group_Add(int32_t group)
{
    Ring_Add(m_Hitter_Group, m_Group_Cursor, m_Group_Count, group);
}

bool CBlock::Cell_Hitter_Has(eng::Sprite* sprite) const
{
    // Kept apart from m_Hitter: a sprite noted only there is still unknown here.
    return sprite && Ring_Has(m_Cell_Hitter, m_Cell_Hitter_Count, sprite);
}

void CBlock::Cell_Hitter_Add(eng::Sprite* sprite)
{
    Ring_Add(m_Cell_Hitter, m_Cell_Hitter_Cursor, m_Cell_Hitter_Count, sprite);
}
