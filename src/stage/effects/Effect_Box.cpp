// The butterflies. A send rings and sparkles where it starts, turns the
// butterfly to its cell, flies it there, lets it hover and lands it: 2.0 s in
// all. The landing hands the block the carried layer effect and hits it by
// what it is; the lowest flying butterfly trails sparkles.
#include "stage/effects/Effect_Box.h"

#include <cmath>

#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Monster.h"
#include "board/Objects.h"
#include "board/Slot.h"
#include "core/Util.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr int TAG_FIRST = 3000;
constexpr int BUTTERFLY_Z = 999;
constexpr float TURN_TIME = 0.3f;
constexpr float FLY_TIME = 1.4f;
constexpr float HOVER_TIME = 0.3f;
constexpr float SPARKLE_GAP = 0.05f;
constexpr int SPARKLES = 5;

eng::SkeletonAnimation* Butterfly(eng::Node* layer, int slot)
{
    eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithJsonFile("butterfly.json", "butterfly.atlas", 1.0f);
    if (s) {
        s->setTag(TAG_FIRST + slot);
        s->setVisible(false);
        layer->addChild(s, BUTTERFLY_Z);
    }
    return s;
}

// Degrees clockwise from straight up to the way from `from` to `to`; a
// butterfly sent onto its own cell keeps facing up.
float Heading(const eng::Vec2& from, const eng::Vec2& to)
{
    eng::Vec2 d(to.x - from.x, to.y - from.y);
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (!(length > 0.0f))
        return 0.0f;
    d.x /= length;
    d.y /= length;
    return Vec2Angle(d, eng::Vec2(0.0f, 1.0f));
}

bool Hit_As_Obstacle(const CBlock* b)
{
    const uint8_t k = b->Get_Kind(), cover = b->Get_Overlap_Kind();
    return k == KIND_METAL || k == KIND_STONE || k == KIND_ROCK || k == KIND_MOVE_ONE || k == KIND_MOVE_THREE ||
           (cover >= COVER_BOX_FIRST && cover <= COVER_BOX_LAST);
}

// The block that takes the hit: none on an empty cell, a cell out of play or
// a block already on its way out.
CBlock* Landing_Block(const Slot* cell)
{
    if (!cell || !cell->Get_Use())
        return nullptr;
    CBlock* b = cell->Get_Block();
    if (!b || b->Get_State() == BLOCK_DESTROY || b->Get_State() == BLOCK_FREE)
        return nullptr;
    return b;
}

} // namespace

void Effect_Box::Init_Effect_Box(eng::Node* layer, eng::SpriteFrameCache*, Scene_Stage* scene)
{
    // without a parent the butterflies would belong to nobody: the pool stays idle
    if (!layer || !scene)
        return;
    m_Layer = layer;
    m_Scene = scene;
    for (int i = 0; i < BUTTERFLIES; ++i) {
        m_Target[i] = nullptr;
        m_Effect[i] = 0;
    }
    m_Butterfly.Init(BUILT_AT_START, [layer](int slot) { return Butterfly(layer, slot); });
}

void Effect_Box::Make_Effect_Box(uint8_t, Slot* target, float x, float y, uint8_t effect)
{
    if (!m_Scene || !target)
        return;
    m_Scene->Set_Effect_Circle(x, y, 1.0f, 0.25f);
    m_Scene->Set_Effect_Twinkle(x, y, SPARKLES);
    G.Sound_Play("SOUND_22_fly.wav", false);

    const int slot = m_Butterfly.Take();
    eng::SkeletonAnimation* b = m_Butterfly.Get(slot);
    if (!b)
        return;
    // a slot reused while its butterfly still flies gives up the old flight
    b->stopAllActions();
    b->setAnimation(0, "bfly", true);
    b->setRotation(0.0f);
    b->setPosition(x, y);
    b->setVisible(true);
    m_Target[slot] = target;
    m_Effect[slot] = effect;

    const eng::Vec2 to(target->Get_Pos_X(), target->Get_Pos_Y());
    b->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::DelayTime::create(TURN_TIME),
                           eng::RotateTo::create(TURN_TIME, Heading(eng::Vec2(x, y), to)), nullptr),
        eng::MoveTo::create(FLY_TIME, to), eng::DelayTime::create(HOVER_TIME),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Box_End(n); }), nullptr));
}

bool Effect_Box::Process(float dt)
{
    if (!m_Scene)
        return false;
    m_Sparkle_Timer += dt;
    const bool tick = m_Sparkle_Timer >= 0.0f;
    if (tick)
        m_Sparkle_Timer = -SPARKLE_GAP;
    bool flying = false;
    m_Butterfly.Scan([&](int, eng::SkeletonAnimation* b) {
        if (flying || !b->isVisible())
            return;
        flying = true;
        if (tick)
            m_Scene->Set_Effect_Twinkle(b->getPositionX(), b->getPositionY());
    });
    return flying;
}

void Effect_Box::Turn_Reset()
{
    m_Butterfly.Turn_Reset();
}

void Effect_Box::Callback_Box_End(eng::Node* butterfly)
{
    if (!butterfly || !m_Scene)
        return;
    const int slot = butterfly->getTag() - TAG_FIRST;
    if (slot < 0 || slot >= BUTTERFLIES)
        return;
    butterfly->setVisible(false);
    Slot* cell = m_Target[slot];
    if (!cell)
        return;
    if (CBlock* b = Landing_Block(cell)) {
        b->Set_Boom_Effect(m_Effect[slot]);
        const uint8_t k = b->Get_Kind();
        if (Hit_As_Obstacle(b)) {
            b->CHK_Slot_Match(b);
        } else if (k == KIND_MONSTER) {
            if (Monster* m = b->Get_Monster())
                m->Mon_Hit();
        } else if (k >= KIND_OBJECT_FIRST && k <= KIND_OBJECT_LAST) {
            // every object cell, as the board's own obstacle hit takes them:
            // matched as a block, one cell of a larger object would go alone
            if (Objects* o = b->Get_Objects())
                o->Object_Hit();
        } else {
            b->Set_Match(MARK_DESTROY);
        }
    }
    m_Scene->Set_Effect_Twinkle(cell->Get_Pos_X(), cell->Get_Pos_Y(), SPARKLES);
}
