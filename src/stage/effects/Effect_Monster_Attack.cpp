// A monster's bullets. Each one waits its turn within the attack, shows, flies
// to its cell while it spins and, on landing, turns the block there into an
// obstacle. Every processed frame a flying bullet leaves a fading trail sprite.
#include "stage/effects/Effect_Monster_Attack.h"

#include <cstdlib>

#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "core/ui/Pool_Sprite.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr int BULLET_Z = 1000000;
constexpr int TRAIL_Z = 999999;

enum Attack_Kind { AT_STONE = 0, AT_METAL = 1, AT_CHAIN = 2, AT_TIMEBOMB = 3, AT_FROST = 4 };

// The bullet's and its trail's pictures by attack kind; null for a kind
// outside the table (the sprite keeps what it showed last).
const char* Bullet_Frame(int32_t kind)
{
    switch (kind) {
    case AT_STONE: return "bullet_stone.png";
    case AT_METAL: return "bullet_fixed.png";
    case AT_CHAIN: return "bullet_chain.png";
    case AT_TIMEBOMB: return "eff_bullet.png";
    case AT_FROST: return "bullet_ice.png";
    default: return nullptr;
    }
}

const char* Trail_Frame(int32_t kind)
{
    switch (kind) {
    case AT_STONE: return "eff_bullet_brown.png";
    case AT_METAL: return "eff_bullet_grey.png";
    case AT_CHAIN: return "eff_bullet_black.png";
    case AT_TIMEBOMB:
    case AT_FROST: return "eff_bullet.png";
    default: return nullptr;
    }
}

// Turns the block by the attack kind and raises its sound request; false when
// the block stays as it was (a kind outside the table, or a timebomb bullet on
// a block without a plain colour).
bool Convert(CBlock* block, int32_t kind)
{
    switch (kind) {
    case AT_STONE:
        block->Set_Kind(KIND_STONE);
        block->Set_Life(1, false);
        G.Sound_Stone = 1;
        return true;
    case AT_METAL:
        block->Set_Kind(KIND_METAL);
        block->Set_Life(1, false);
        block->Set_Fix(1);
        G.Sound_Metal_Break = 1;
        return true;
    case AT_CHAIN:
        block->Set_Overlap_Kind(COVER_CHAIN);
        G.Sound_Chain = 1;
        return true;
    case AT_TIMEBOMB: {
        // only a colour has a timebomb: any other code would come out as a
        // stone, a move block or no block at all
        const int colour = block->Get_Kind();
        if (colour < 1 || colour > 6)
            return false;
        const int r = std::rand() % 10;
        block->Set_Kind(static_cast<uint8_t>(KIND_TIMEBOMB_FIRST + 10 * (colour - 1) + r));
        block->Set_Life(G.Bomb_Time_Table[colour - 1][r], false);
        G.Sound_Metal_Break_2 = 1;
        return true;
    }
    case AT_FROST:
        block->Set_Overlap_Kind(COVER_FROST);
        G.Sound_Live_Ice = 1;
        return true;
    default: return false;
    }
}

} // namespace

void Effect_Monster_Attack::Init_Effect_Monster_Attack(eng::Node* layer, eng::SpriteFrameCache* frames,
                                                       Scene_Stage* scene)
{
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer || !frames || !scene)
        return;
    m_Frames = frames;
    m_Scene = scene;
    for (int i = 0; i < BULLETS; ++i) {
        m_Info[i] = nullptr;
        m_Target[i] = nullptr;
    }
    m_Bullet.Init(BULLETS, [layer](int slot) {
        eng::Sprite* s = Pool_Sprite(layer, nullptr, BULLET_Z);
        s->setTag(slot);
        s->setBlendFunc(eng::BlendFunc::ADDITIVE);
        return s;
    });
    m_Trail.Init(TRAILS, [layer](int) { return Pool_Sprite(layer, nullptr, TRAIL_Z); });
}

void Effect_Monster_Attack::Make_Effect_Monster_Attack(const Monster_Info* info, float x, float y, Slot* target,
                                                       int32_t order)
{
    // a bullet needs its times and a cell to fly to
    if (!m_Scene || !info || !target)
        return;
    const int slot = m_Bullet.Take();
    eng::Sprite* s = m_Bullet.Get(slot);
    if (!s)
        return;
    if (const char* name = Bullet_Frame(info->AT_Type))
        if (eng::SpriteFrame* frame = m_Frames->getSpriteFrameByName(name))
            s->setSpriteFrame(frame);
    s->setPosition(x, y);
    s->stopAllActions();
    m_Info[slot] = info;
    m_Target[slot] = target;
    m_Scene->Set_Effect_Monster_Attack(true);
    const float fly = info->AT_Fly_Time > 0.0f ? info->AT_Fly_Time : 0.0f;
    const float wait = order > 0 && info->AT_Gap_Time > 0.0f ? info->AT_Gap_Time * static_cast<float>(order) : 0.0f;
    s->runAction(eng::Sequence::create(
        eng::DelayTime::create(wait), eng::Show::create(),
        eng::Spawn::create(eng::MoveTo::create(fly, eng::Vec2(target->Get_Pos_X(), target->Get_Pos_Y())),
                           eng::RotateBy::create(fly, info->AT_Rotate), nullptr),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Monster_Attack_End(n); }), nullptr));
}

bool Effect_Monster_Attack::Process(float)
{
    if (!m_Scene)
        return false;
    bool flying = false;
    m_Bullet.Scan([&](int i, eng::Sprite* bullet) {
        if (!bullet->isVisible())
            return;
        flying = true;
        eng::Sprite* t = m_Trail.Take_Node();
        if (!t)
            return;
        const Monster_Info* info = m_Info[i];
        if (const char* name = Trail_Frame(info ? info->AT_Type : -1))
            if (eng::SpriteFrame* frame = m_Frames->getSpriteFrameByName(name))
                t->setSpriteFrame(frame);
        t->stopAllActions();
        t->setPosition(bullet->getPosition());
        t->setVisible(true);
        t->setBlendFunc(eng::BlendFunc::ADDITIVE);
        t->setColor(eng::Color3B::WHITE);
        t->setScale(1.0f);
        const float fade = info && info->AT_Hit_Time > 0.0f ? info->AT_Hit_Time : 0.0f;
        t->runAction(eng::Sequence::create(eng::Spawn::create(eng::TintTo::create(fade, eng::Color3B::BLACK),
                                                              eng::ScaleTo::create(fade, 0.0f), nullptr),
                                           eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }),
                                           nullptr));
    });
    return flying;
}

void Effect_Monster_Attack::Callback_Monster_Attack_End(eng::Node* bullet)
{
    if (!bullet)
        return;
    bullet->setVisible(false);
    const int slot = bullet->getTag();
    if (!m_Scene || slot < 0 || slot >= BULLETS)
        return;
    const Monster_Info* info = m_Info[slot];
    Slot* cell = m_Target[slot];
    CBlock* block = cell ? cell->Get_Block() : nullptr;
    if (!info || !block || !Convert(block, info->AT_Type))
        return;
    const Stage* board = m_Scene->Get_Stage();
    m_Scene->Set_Effect_ANI(0, block->Get_Pos_X() - board->Get_Camera_X(), block->Get_Pos_Y() - board->Get_Camera_Y(),
                            1.0f);
}

void Effect_Monster_Attack::Callback_SPR_End(eng::Node* node)
{
    if (node)
        node->setVisible(false);
}
