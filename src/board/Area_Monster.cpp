// Area: its monsters and objects, from placement on the map to the monster
// phase at the end of a turn.
#include <cstdlib>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Monster.h"
#include "board/Objects.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/data/Content_Info.h"
#include "core/data/Map_Info.h"
#include "core/_G.h"

// A monster whose square leaves the grid, or an object whose corner does,
// would stand nowhere yet count as alive for ever: it is left out, as are
// ids the content tables do not know.
void Area::Init_Placements(eng::Node* temp_node)
{
    // Runs inside Init_Area, before the blocks are tied to their monsters and objects, which
    // Init_Monster and Init_Object do later.
    if (!m_Info)
        return;
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    if (m_Info->Monster_Total > 0 && m_Info->Monster_List) {
        m_Monster_Count = m_Info->Monster_Total;
        // One element for each entry of the record, so a skipped entry leaves an untouched element
        // and the others keep their index.
        m_Monster.reset(new Monster[static_cast<size_t>(m_Monster_Count)]);
        for (int i = 0; i < m_Monster_Count; ++i) {
            const MAP_MONSTER& e = m_Info->Monster_List[i];
            if (e.ID == MAP_MONSTER_FREE)
                continue;
            Slot* cell = Get_Slot(e.y, e.x, true);
            const Monster_Info* rec = G.Info.Get_MONSTER_INFO(e.ID);
            int r0 = 0, c0 = 0;
            // Only the answer of Anchor_Cells matters here; the corner it writes to r0 and c0 is
            // not used further.
            if (!cell || !rec || !Monster::Anchor_Cells(rec->Width, rec->Height, e.x, e.y, r0, c0))
                continue;
            Monster& m = m_Monster[i];
            m.Init_Monster(temp_node, this, rec);
            m.Set_ID(e.ID);
            m.Set_HP(rec->HP);
            m.Set_AT_Delay(rec->AT_Delay);
            m.Set_Block(cell);
            m.Set_Visible(true);
        }
    }
    if (m_Info->Object_Total > 0 && m_Info->Object_List) {
        m_Object_Count = m_Info->Object_Total;
        m_Objects.reset(new Objects[static_cast<size_t>(m_Object_Count)]);
        for (int i = 0; i < m_Object_Count; ++i) {
            const MAP_ENTRY& e = m_Info->Object_List[i];
            if (e.ID < 0)
                continue;
            Slot* cell = Get_Slot(e.y, e.x, true);
            const Object_Info* rec = G.Info.Get_OBJECT_INFO(e.ID);
            if (!cell || !rec)
                continue;
            Objects& o = m_Objects[i];
            o.Init_Objects(scene, temp_node, this, rec);
            o.Set_HP(rec->HP);
            o.Set_Block(cell);
            o.Set_Visible(true);
        }
    }
}

void Area::Init_Monster()
{
    // Needs the blocks already on the cells: a cell without one is passed over and gets no tie to
    // the monster.
    for (int i = 0; i < m_Monster_Count; ++i) {
        Monster& m = m_Monster[i];
        for (int k = 0; k < m.Get_MONSTER_BLOCK_INFO_Count_Max(); ++k) {
            const Monster::Cell* c = m.Get_MONSTER_BLOCK_INFO(k);
            Slot* s = Get_Slot(c->Col, c->Row, true);
            if (CBlock* b = s ? s->Get_Block() : nullptr) {
                b->Set_Monster(&m);
                b->Set_Fix(1);
                // Kind 220 lies above the six colours, so Is_AT_Target refuses the monster's own
                // cells.
                b->Set_Kind(KIND_MONSTER);
            }
        }
    }
}

void Area::Init_Object()
{
    for (int i = 0; i < m_Object_Count; ++i) {
        Objects& o = m_Objects[i];
        for (int k = 0; k < o.Get_OBJECT_BLOCK_INFO_Count_Max(); ++k) {
            const Objects::Cell* c = o.Get_OBJECT_BLOCK_INFO(k);
            Slot* s = Get_Slot(c->Col, c->Row, true);
            if (CBlock* b = s ? s->Get_Block() : nullptr) {
                b->Set_Objects(&o);
                b->Set_Fix(1);
                // Monster cells share one kind, but an object's cells take its id as their kind,
                // cut to a byte.
                b->Set_Kind(static_cast<uint8_t>(o.Get_ID()));
            }
        }
    }
}

void Area::Process(float dt)
{
    // Only the monsters are stepped here; the objects get no time from the area.
    for (int i = 0; i < m_Monster_Count; ++i)
        m_Monster[i].Process(dt);
}

bool Area::Mon_Turn()
{
    // A second call in the same turn does nothing and answers false, until Mon_Run(false) clears
    // the mark.
    if (m_Mon_Done)
        return false;
    m_Mon_Done = 1;
    bool any = false;
    for (int i = 0; i < m_Monster_Count; ++i)
        if (m_Monster[i].Get_HP() > 0)
            any = m_Monster[i].Mon_Turn() || any;
    return any;
}

int Area::Mon_Count() const
{
    int n = 0;
    // The comparison adds 1 for a monster with life left and 0 for the rest.
    for (int i = 0; i < m_Monster_Count; ++i)
        n += m_Monster[i].Get_HP() > 0;
    return n;
}

bool Area::Mon_Action() const
{
    // One monster in a state other than inactive or idle is enough, so this stays true until the
    // last of them has finished.
    for (int i = 0; i < m_Monster_Count; ++i) {
        int s = m_Monster[i].Get_State();
        if (s != Monster::STATE_INACTIVE && s != Monster::STATE_IDLE)
            return true;
    }
    return false;
}

// A plain colour block, uncovered and not special, away from spawn cells,
// links into the area and the cells already chosen this turn.
bool Area::Is_AT_Target(const Slot& s) const
{
    const CBlock* b = s.Get_Block();
    if (!s.Get_Use() || !b || s.Get_CHK_Mon_AT() || s.Get_Create())
        return false;
    // The stage keeps the squares that Init_Exceptions reported, so cells near a spawn cell are
    // refused, not just the spawn cell itself.
    if (m_Stage && m_Stage->Is_Slot_Exception(s.Get_Row(), s.Get_Col()))
        return false;
    // The kinds up to 6 include the colours; metal at 10, stone at 140 and the like are turned
    // down, as is a colour block under frost, box or chain.
    return b->Get_Kind() <= KIND_PURPLE && b->Get_Overlap_Kind() == COVER_NONE && b->Get_Bomb() == SPECIAL_NONE;
}

Slot* Area::Mon_AT_Slot()
{
    if (!m_Slot)
        return nullptr;
    // Starts at a random cell and walks on in index order, so a target is found whenever there is
    // one. From col 8, row 5 the start is 77, and the fifth step wraps round to (77 + 4) % 81 = 0.
    int col = std::rand() % AREA_COLS;
    int start = col * AREA_ROWS + std::rand() % AREA_ROWS;
    for (int n = 0; n < AREA_CELLS; ++n) {
        Slot& s = m_Slot[(start + n) % AREA_CELLS];
        if (Is_AT_Target(s)) {
            // Keeps another bullet off this cell until Reset_Slot_Empty clears the mark.
            s.Set_CHK_Mon_AT(1);
            return &s;
        }
    }
    return nullptr;
}

bool Area::Has_AT_Target() const
{
    // Uses the same test as Mon_AT_Slot, so the two agree as long as no cell changes between the
    // calls.
    for (int i = 0; m_Slot && i < AREA_CELLS; ++i)
        if (Is_AT_Target(m_Slot[i]))
            return true;
    return false;
}

void Area::Mon_Block_Hide()
{
    for (int i = 0; i < m_Monster_Count; ++i)
        m_Monster[i].Block_Hide();
}

void Area::Object_Block_Hide()
{
    for (int i = 0; i < m_Object_Count; ++i)
        m_Objects[i].Block_Hide();
}

int Area::Object_Count() const
{
    int n = 0;
    // Objects without life left are not counted, though they keep their place in the array.
    for (int i = 0; i < m_Object_Count; ++i)
        n += m_Objects[i].Get_HP() > 0;
    return n;
}
