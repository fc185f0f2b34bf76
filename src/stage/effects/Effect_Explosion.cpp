// Bomb blasts. A circle grows from its block to the target scale; every
// frame, the last one at full size included, the board hits each block whose
// centre lies inside the circle's box.
#include "stage/effects/Effect_Explosion.h"

#include <algorithm>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot_Mgr.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Pool_Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

constexpr const char* PICTURE = "eff_circle(90x90).png";
constexpr float GROWTH = 30.0f;
constexpr int Z = 100;
// The plain bomb's blast: its box reaches one cell around the bomb.
constexpr float PLAIN_TARGET = 2.0f;
constexpr int LAST_LINE = 8;

} // namespace

void Effect_Explosion::Init_Effect_Explosion(eng::Node* layer, Stage* stage)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Stage = stage;
    for (int i = 0; i < BLASTS; ++i) {
        m_Block[i] = nullptr;
        m_Target[i] = 0.0f;
        m_Gold[i] = 0;
    }
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Blast.Init(BUILT_AT_START, [layer](int) { return Pool_Sprite(layer, PICTURE, Z); });
}

void Effect_Explosion::Set_Effect_Explosion(float x, float y, CBlock* block, float target)
{
    const int slot = m_Blast.Take();
    eng::Sprite* s = m_Blast.Get(slot);
    if (!s)
        return;
    m_Block[slot] = block;
    m_Target[slot] = target;
    m_Gold[slot] = Gold_Mark(block, target);
    s->setBlendFunc(eng::BlendFunc::ADDITIVE);
    s->setPosition(x, y);
    s->setScale(0.0f);
    s->setVisible(true);
}

void Effect_Explosion::Process(float dt)
{
    if (!m_Stage)
        return;
    m_Blast.Scan([&](int i, eng::Sprite* s) {
        if (!s->isVisible())
            return;
        float scale = s->getScale() + GROWTH * dt;
        // reaching the target ends it, so the blast lasts target / 30 s: at 60
        // frames a second the steps land on 2.0 exactly, in the fourth frame
        if (scale >= m_Target[i]) {
            scale = m_Target[i];
            s->setVisible(false);
        }
        s->setScale(scale);
        m_Stage->Bomb_Collision_Point(s, m_Block[i], m_Gold[i]);
    });
}

void Effect_Explosion::Turn_Reset()
{
    m_Blast.Turn_Reset();
}

uint8_t Effect_Explosion::Gold_Mark(const CBlock* block, float target) const
{
    if (!block || !m_Stage || G.Info.Get_Map_Target_Type(0) != GOAL_GOLD)
        return 0;
    Area* area = m_Stage->Get_Area();
    const Slot_Mgr* mgr = area ? area->Get_Slot_Mgr() : nullptr;
    const int col = block->Get_Col(), row = block->Get_Row();
    if (!mgr || col > LAST_LINE || row > LAST_LINE)
        return 0;
    // the cells the full-size blast covers, clipped to the area, so a bomb on
    // an edge still finds the gold it covers
    const int reach = target == PLAIN_TARGET ? 1 : 2;
    const int col0 = std::max(col - reach, 0), col1 = std::min(col + reach, LAST_LINE);
    const int row0 = std::max(row - reach, 0), row1 = std::min(row + reach, LAST_LINE);
    return mgr->CHK_Jam_Rect(col0, row0, col1 - col0 + 1, row1 - row0 + 1) ? BOOM_GOLD : 0;
}
