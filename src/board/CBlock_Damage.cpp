// CBlock: what a destroyed, firing or special-making block does to itself and
// its neighbours, the hits of the flying effects, score and goal hand-off.
#include "board/CBlock.h"

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/Monster.h"
#include "board/Objects.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/render/Sprite.h"
#include "stage/Scene_Stage.h"

namespace {

bool Is_Box(uint8_t cover)
{
    return cover >= COVER_BOX_FIRST && cover <= COVER_BOX_LAST;
}

Scene_Stage* Scene_Of(Stage* stage)
{
    return stage ? stage->Get_Scene_Stage() : nullptr;
}

} // namespace

// Adds the points to the stage score and shows them as a number at the block. They also feed the
// goal when the first goal entry is the score. Without a scene nothing is paid.
void CBlock::Pay(int32_t points)
{
    Scene_Stage* scene = Scene_Of(m_Stage);
    if (!scene)
        return;
    scene->Set_Score(scene->Get_Score() + points, true);
    scene->Set_Effect_Number(m_Pos_X, m_Pos_Y, points);
    if (G.Info.Get_Map_Target_Type(0) == GOAL_SCORE)
        scene->Set_Target_Count(points, m_Kind);
}

void CBlock::Enter_Fire()
{
    if (m_SPR)
        m_SPR->setOpacity(255);
    m_State_Timer = -0.1f;
    CHK_Slot();
    Pay(m_Score);
    uint8_t goal0 = G.Info.Get_Map_Target_Type(0);
    // A colour goal in the first entry takes precedence; special goals are looked at only when it
    // is something else.
    if (goal0 >= GOAL_COLOR_FIRST && goal0 <= GOAL_COLOR_LAST)
        CHK_Block_Fly(false, false);
    else if (G.Info.Is_Map_Target_Special() &&
             (m_Bomb == SPECIAL_ROCKET_COL || m_Bomb == SPECIAL_ROCKET_ROW || m_Bomb == SPECIAL_BOMB ||
              m_Bomb == SPECIAL_COLOR_BOMB) &&
             m_Stage)
        m_Stage->CHK_Target_Bomb(this, m_Bomb);
    if (m_Make_Direction == DIR_SQUARE)
        Fly_To_Centre();
}

// Runs a ladder of cases whose order matters: a chain absorbs the destruction before the kind is
// looked at, and obstacles, covers and treasures return before the part that hurts neighbours and
// pays score. Ordinary blocks and specials reach the end.
void CBlock::Enter_Destroy()
{
    Scene_Stage* scene = Scene_Of(m_Stage);
    float x = m_Pos_X, y = m_Pos_Y;
    // Treasure effects take positions relative to the camera, the other effects take board
    // positions. With no stage the camera counts as 0.
    float sx = x - (m_Stage ? m_Stage->Get_Camera_X() : 0), sy = y - (m_Stage ? m_Stage->Get_Camera_Y() : 0);
    if (m_Cover == COVER_CHAIN) {
        if (scene)
            scene->Set_Effect_Part(120, x, y, 1);
        // Only the chain goes. The block is unfixed and put back to rest, overriding the
        // BLOCK_DESTROY that Set_State has just stored.
        m_Fix = 0;
        Set_Overlap_Kind(COVER_NONE);
        m_State = BLOCK_REST;
        G.Sound_Chain = 1;
        return;
    }
    if (m_Kind == KIND_STONE) {
        m_State_Timer = -0.3f;
        return;
    }
    if (m_Kind == KIND_METAL && m_Fix == 1)
        return;
    if (m_Kind == KIND_ROCK) {
        m_Fix = 0;
        if (m_Stage)
            m_Stage->Set_Rock_Match(1);
        return;
    }
    if (m_Kind >= KIND_MOVE_ONE && m_Kind <= 147) {
        Set_Visible(false);
        if (scene)
            scene->Set_Effect_Tresure(m_SPR, m_Kind, sx, sy, 0);
        m_State_Timer = -0.3f;
        return;
    }
    if (Is_Box(m_Cover) || m_Cover == COVER_FROST) {
        bool frost = m_Cover == COVER_FROST;
        // The block passes itself as the target, so the cover takes the hit by the same rules as
        // one from a neighbour. CHK_Slot_Match accepts BLOCK_DESTROY, the state Set_State has
        // stored by now.
        CHK_Slot_Match(this);
        if (frost && m_Stage)
            m_Stage->Set_Frost_Match(1);
        return;
    }
    if (m_Kind == KIND_HOLYGRAIL || m_Kind == KIND_CROWN || m_Kind == KIND_SEED) {
        Set_Visible(false);
        if (scene) {
            scene->Set_Effect_Circle(x, y, 1.0f, 0.25f);
            scene->Set_Effect_Match(x, y, m_Kind, this);
            scene->Set_Effect_Tresure(m_SPR, m_Kind, sx, sy, 0);
        }
        if (m_Kind == KIND_HOLYGRAIL)
            m_State_Timer = 0;
        return;
    }
    m_State_Timer = -0.3f;
    // A block with a make direction is being merged into a special, so it skips the burst, the
    // sound and the score here.
    bool plain = m_Make_Direction == DIR_NONE;
    if (m_Make_Direction == DIR_SQUARE) {
        Fly_To_Centre();
    } else if (plain) {
        Set_Visible(false);
        if (scene) {
            scene->Set_Effect_Circle(x, y, 1.0f, 0.25f);
            scene->Set_Effect_Match(x, y, m_Kind, this);
        }
        G.Sound_Block_Explosion = 1;
    }
    if ((m_Kind >= 1 && m_Kind <= 9) || m_Bomb != SPECIAL_NONE)
        CHK_Slot();
    Set_Slot_Match();
    // With a combo score of 200 and a block score of 60, this pays 260.
    if (plain)
        Pay(G.Combo_Score + m_Score);
    uint8_t goal0 = G.Info.Get_Map_Target_Type(0);
    if (goal0 >= GOAL_COLOR_FIRST && goal0 <= GOAL_COLOR_LAST)
        CHK_Block_Fly(false, false);
}

// Spreads this block's destruction to the four cells sharing a side with it, not the diagonals.
// Obstacles and covered blocks do not spread anything, nor does a block without a cell or area.
void CBlock::CHK_Slot()
{
    uint8_t k = m_Kind;
    if (k == KIND_METAL || k == KIND_ROCK || k == KIND_STONE || k == KIND_MOVE_ONE || k == KIND_MOVE_THREE ||
        k == KIND_MONSTER || k == KIND_SEED || (k >= KIND_OBJECT_FIRST && k <= KIND_OBJECT_LAST))
        return;
    if (m_Cover == COVER_CHAIN || m_Cover == COVER_FROST || Is_Box(m_Cover) || !m_Slot || !m_Area)
        return;
    int col = m_Slot->Get_Col(), row = m_Slot->Get_Row();
    const int around[4][2] = {{col, row - 1}, {col, row + 1}, {col + 1, row}, {col - 1, row}};
    for (const auto& c : around) {
        Slot* s = m_Area->Get_Slot(c[0], c[1], false);
        CBlock* n = s ? s->Get_Block() : nullptr;
        if (!n)
            continue;
        uint8_t nk = n->m_Kind;
        // Monsters skip the hitter and group records below, so each neighbouring blast is passed
        // on to them.
        if (nk == KIND_MONSTER) {
            CHK_Slot_Match(n);
            continue;
        }
        bool hurts = nk == KIND_METAL || nk == KIND_ROCK || nk == KIND_STONE ||
                     (nk >= KIND_OBJECT_FIRST && nk <= KIND_OBJECT_LAST) || nk == KIND_MOVE_ONE ||
                     nk == KIND_MOVE_THREE || n->m_Cover == COVER_FROST || Is_Box(n->m_Cover);
        if (!hurts)
            continue;
        // once per hitter and once per hit group
        if (m_Last_Hitter) {
            if (n->Hitter_Has(m_Last_Hitter))
                continue;
            n->Hitter_Add(m_Last_Hitter);
        }
        if (m_Last_Group != -1) {
            if (n->Hitter_Group_Has(m_Last_Group))
                continue;
            n->Hitter_Group_Add(m_Last_Group);
        }
        CHK_Slot_Match(n);
    }
}

// Applies one hit to n, which may be this block itself. The kind is tested before the cover, so a
// stone or metal is hurt as such whatever covers it. A last life is not counted down to 0: the
// block gets MARK_DESTROY, or the cover comes off.
void CBlock::CHK_Slot_Match(CBlock* n)
{
    if (!n)
        return;
    Scene_Stage* scene = Scene_Of(m_Stage);
    float x = n->m_Pos_X, y = n->m_Pos_Y;
    auto lose_life = [n]() {
        n->Set_Life(n->m_Life - 1, false);
        // A falling block keeps its state so that its fall goes on; any other returns to rest and
        // survives the hit.
        if (n->m_State != BLOCK_FALL)
            n->m_State = BLOCK_REST;
    };
    if (n->m_Kind == KIND_MONSTER) {
        if (n->m_Monster)
            n->m_Monster->Mon_Hit();
        return;
    }
    if (n->m_Kind >= KIND_OBJECT_FIRST && n->m_Kind <= KIND_OBJECT_LAST) {
        if (n->m_Objects)
            n->m_Objects->Object_Hit();
        return;
    }
    // Monsters and objects have been dealt with above, whatever their state. The rest take hits
    // only in these four states, so a block that is swapping, for example, is left unhurt.
    uint8_t st = n->m_State;
    if (st != BLOCK_REST && st != BLOCK_FALL && st != BLOCK_EXPLODE && st != BLOCK_DESTROY)
        return;
    if (n->m_Kind == KIND_STONE) {
        G.Sound_Stone = 1;
        if (scene)
            scene->Set_Effect_Part(140, x, y, static_cast<uint8_t>(n->m_Life));
        // Life 2 drops to 1 and the stone stays; at life 1 it is marked and hidden at once.
        if (n->m_Life < 2) {
            n->m_Match = MARK_DESTROY;
            if (n->m_SPR)
                n->m_SPR->setVisible(false);
        } else {
            lose_life();
        }
        return;
    }
    if (n->m_Kind == KIND_METAL) {
        // The sound follows the life before the hit: 3 or more rings like a chain, 2 or 1 breaks.
        if (n->m_Life > 2)
            G.Sound_Chain = 1;
        else
            G.Sound_Metal_Break = 1;
        if (scene)
            scene->Set_Effect_Part(10, x, y, static_cast<uint8_t>(n->m_Life));
        if (n->m_Life < 2)
            n->m_Match = MARK_DESTROY;
        else
            lose_life();
        return;
    }
    if (n->m_Kind == KIND_ROCK) {
        if (scene)
            scene->Set_Effect_Part(90, x, y, static_cast<uint8_t>(n->m_Life));
        if (n->m_Life < 2) {
            n->m_Match = MARK_DESTROY;
        } else {
            lose_life();
            if (m_Stage)
                m_Stage->Set_Rock_Match(1);
        }
        G.Sound_Stone = 1;
        return;
    }
    if (n->m_Kind >= KIND_MOVE_ONE && n->m_Kind <= 147) {
        // These kinds have no life to lose, so a single hit marks them.
        n->m_Match = MARK_DESTROY;
        return;
    }
    if (n->m_Cover == COVER_FROST) {
        G.Sound_Live_Ice = 1;
        if (scene)
            scene->Set_Effect_Part(95, x, y, static_cast<uint8_t>(n->m_Life));
        // Frost goes in one hit whatever the life. Clearing the mark keeps the block underneath
        // from being destroyed along with it.
        n->Set_Overlap_Kind(COVER_NONE);
        n->m_State = BLOCK_REST;
        n->m_Match = MARK_NONE;
        if (m_Stage)
            m_Stage->Set_Frost_Match(1);
        return;
    }
    if (Is_Box(n->m_Cover)) {
        if (G.Info.CHK_Target(GOAL_SEED))
            G.Sound_Live_Ice = 1;
        else if (n->m_Life < 3)
            G.Sound_Box = 1;
        else
            G.Sound_Chain = 1;
        if (scene)
            scene->Set_Effect_Part(110, x, y, static_cast<uint8_t>(n->m_Life));
        if (n->m_Life < 2) {
            // The box opens but an ordinary block inside stays on the board, at rest and unmarked.
            n->Set_Overlap_Kind(COVER_NONE);
            n->m_State = BLOCK_REST;
            if (n->m_Kind == KIND_CROWN || n->m_Kind == KIND_SEED) {
                // the treasure inside is collected at once
                n->m_Match = MARK_DESTROY;
                if (m_Stage)
                    m_Stage->Match();
            } else {
                n->m_Match = MARK_NONE;
            }
        } else {
            lose_life();
        }
    }
}

// Tests an effect's box against the sprite's box. True means they overlap, even if the hit was a
// repeat and did nothing. The hitter and group are kept so that CHK_Slot can hand them to the
// neighbours when this block goes off.
bool CBlock::CHK_Collision_Rect(eng::Sprite* effect, uint8_t boom, int32_t group)
{
    if (!effect || !m_SPR || !m_SPR->getBoundingBox().intersectsRect(effect->getBoundingBox()))
        return false;
    m_Boom_Effect = boom;
    m_Last_Hitter = effect;
    m_Last_Group = group;
    Take_Effect_Hit(effect, group);
    return true;
}

bool CBlock::CHK_Collision_Point(eng::Sprite* effect, uint8_t boom)
{
    // Only the block's centre counts here, so an effect that just brushes the edge of the picture
    // misses.
    if (!effect || !effect->getBoundingBox().containsPoint(eng::Vec2(m_Pos_X, m_Pos_Y)))
        return false;
    m_Boom_Effect = boom;
    m_Last_Hitter = effect;
    Take_Effect_Hit(effect, -1);
    return true;
}

// One effect hits this cell once: a big piece keeps its own list of hitters,
// a cell its ring of hitters and of groups (-1 is no group).
void CBlock::Take_Effect_Hit(eng::Sprite* effect, int32_t group)
{
    if (m_Kind == KIND_MONSTER || (m_Kind >= KIND_OBJECT_FIRST && m_Kind <= KIND_OBJECT_LAST)) {
        // This test uses the cell's own list, apart from the ring that CHK_Slot fills.
        if (Cell_Hitter_Has(effect))
            return;
        Cell_Hitter_Add(effect);
        CHK_Slot_Match(this);
        return;
    }
    if (Hitter_Has(effect))
        return;
    Hitter_Add(effect);
    // Several sprites of one effect can share a group: the second is a new hitter but finds the
    // group already listed and does no damage.
    if (group != -1) {
        if (Hitter_Group_Has(group))
            return;
        Hitter_Group_Add(group);
    }
    bool tough = m_Kind == KIND_ROCK || m_Kind == KIND_STONE || m_Kind == KIND_MOVE_ONE || m_Kind == KIND_MOVE_THREE ||
                 m_Kind == KIND_METAL || m_Cover == COVER_FROST || Is_Box(m_Cover);
    // Tough blocks lose a life or their cover, while others are marked for destruction outright. A
    // chained block is among the latter, yet Enter_Destroy takes only its chain.
    if (tough)
        CHK_Slot_Match(this);
    else
        m_Match = MARK_DESTROY;
}
