// Rocket bullets. A pair leaves its block in opposite directions and flies
// until it leaves the visible board; every frame each bullet is handed to the
// board's rectangle hit test, which marks what it touches. The two bullets of
// a pair, or all bullets fired under one id, hit a block once between them.
#include "stage/effects/Effect_Arrow.h"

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

constexpr float SPEED = 1000.0f;
constexpr int Z = 100;
// The rocket cross fires wide bullets: they also carry gold from the lines beside them.
constexpr float WIDE_SCALE = 1.2f;

const char* Bullet_Frame(const CBlock* block)
{
    switch (block ? block->Get_Kind() : 0) {
    case 1: return "eff_rocket_red_bullet.png";
    case 2: return "eff_rocket_orange_bullet.png";
    case 3: return "eff_rocket_yellow_bullet.png";
    case 4: return "eff_rocket_green_bullet.png";
    case 5: return "eff_rocket_blue_bullet.png";
    default: return "eff_rocket_purple_bullet.png";
    }
}

} // namespace

void Effect_Arrow::Init_Effect_Arrow(eng::Node* layer, Stage* stage)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Stage = stage;
    m_IsArrow = false;
    for (int i = 0; i < BULLETS; ++i) {
        m_Block[i] = nullptr;
        m_Gold[i] = 0;
        m_ID[i] = 0;
    }
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Bullet.Init(BUILT_AT_START, [layer](int) { return Pool_Sprite(layer, nullptr, Z, eng::Vec2::ZERO); });
}

void Effect_Arrow::Set_Effect_Arrow(float x, float y, CBlock* block, float scale, uint8_t direction, int32_t id)
{
    if (!m_Bullet.Is_Init())
        return;
    const int32_t pair = id >= 0 ? id : m_Bullet.Get_Index();
    // a row rocket's picture is turned, so along its own direction it fires sideways
    const bool vertical = direction == 1 || (direction == 0 && (!block || block->Get_Rotation() == 0.0f));
    const uint8_t gold = Gold_Mark(block, scale, vertical);
    for (int k = 0; k < 2; ++k) {
        const int slot = m_Bullet.Take();
        eng::Sprite* s = m_Bullet.Get(slot);
        if (!s)
            return;
        m_Block[slot] = block;
        m_ID[slot] = pair;
        m_Gold[slot] = gold;
        s->setSpriteFrame(m_Frames->getSpriteFrameByName(Bullet_Frame(block)));
        s->setPosition(x, y);
        s->setScale(scale);
        s->setOpacity(255);
        s->setVisible(true);
        if (vertical)
            s->setRotation(k == 0 ? 0.0f : 180.0f);
        else
            s->setRotation(k == 0 ? 270.0f : 90.0f);
    }
}

void Effect_Arrow::Process(float dt)
{
    const float step = SPEED * dt;
    m_IsArrow = false;
    if (!m_Stage)
        return;
    const float right = G.Win_Size.width + m_Stage->Get_Camera_X();
    const float top = G.Win_Size.height + m_Stage->Get_Camera_Y();
    const float left = m_Stage->Get_Camera_X();
    const float bottom = m_Stage->Get_Camera_Y();
    m_Bullet.Scan([&](int i, eng::Sprite* s) {
        if (!s->isVisible())
            return;
        const float r = s->getRotation();
        float x = s->getPositionX(), y = s->getPositionY();
        // strict tests: a bullet exactly on the edge flies one more frame
        if (r == 0.0f) {
            y += step;
            s->setPositionY(y);
            if (y > top)
                s->setVisible(false);
        } else if (r == 90.0f) {
            x += step;
            s->setPositionX(x);
            if (x > right)
                s->setVisible(false);
        } else if (r == 180.0f) {
            y -= step;
            s->setPositionY(y);
            if (y < bottom)
                s->setVisible(false);
        } else if (r == 270.0f) {
            x -= step;
            s->setPositionX(x);
            if (x < left)
                s->setVisible(false);
        }
        // reported also in the frame that hides it, at its last position
        m_IsArrow = true;
        m_Stage->Bomb_Collision_Rect(s, m_Block[i], m_Gold[i], m_ID[i]);
    });
}

void Effect_Arrow::Turn_Reset()
{
    m_Bullet.Turn_Reset();
}

bool Effect_Arrow::IsArrow()
{
    return m_IsArrow;
}

void Effect_Arrow::Set_IsArrow(bool on)
{
    m_IsArrow = on;
}

// On a gold-road stage a pair carries gold when the line it sweeps holds a
// gold cell; the wide bullets of the rocket cross also look one line either side.
uint8_t Effect_Arrow::Gold_Mark(const CBlock* block, float scale, bool vertical) const
{
    if (!block || !m_Stage || G.Info.Get_Map_Target_Type(0) != GOAL_GOLD)
        return 0;
    Area* area = m_Stage->Get_Area();
    const Slot_Mgr* mgr = area ? area->Get_Slot_Mgr() : nullptr;
    if (!mgr)
        return 0;
    // a vertical pair sweeps the block's row (its place across), a horizontal one its col
    auto gold_in = [mgr, vertical](int line) { return vertical ? mgr->CHK_Jam_Row(line) : mgr->CHK_Jam_Col(line); };
    const int line = vertical ? block->Get_Row() : block->Get_Col();
    if (gold_in(line))
        return BOOM_GOLD;
    if (scale == WIDE_SCALE && (gold_in(line - 1) || gold_in(line + 1)))
        return BOOM_GOLD;
    return 0;
}
