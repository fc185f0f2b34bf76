// Skeleton bursts. Each burst is a skeleton of its own, made when it starts,
// played once and hidden when it has played; it is removed (and goes) only
// when its slot is used again, 32 bursts later.
#include "stage/effects/Effect_SPI.h"

#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"

namespace {

constexpr int Z = 99;
// by kind: a bomb's blast, a hammer's spark
constexpr const char* ANIMATION[] = {"bomb_eff", "spark"};
constexpr int KINDS = sizeof(ANIMATION) / sizeof(ANIMATION[0]);

} // namespace

void Effect_SPI::Init_Effect_SPI(eng::Node* layer, eng::SpriteFrameCache*, Scene_Stage* scene)
{
    m_Layer = layer;
    m_Scene = scene;
    for (eng::SkeletonAnimation*& b : m_Burst)
        b = nullptr;
    m_Index.Turn_Reset();
}

void Effect_SPI::Make_Effect_SPI(int32_t kind, float x, float y, float scale)
{
    // a kind of no burst takes no slot
    if (!m_Layer || kind < 0 || kind >= KINDS)
        return;
    const int i = m_Index.Next();
    if (m_Burst[i]) {
        m_Burst[i]->removeFromParent();
        m_Burst[i] = nullptr;
    }
    eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithJsonFile("effect_01.json", "effect_01.atlas", 1.0f);
    if (!s)
        return;
    // an animation the file lacks leaves the track empty: hidden at the next Process
    s->setAnimation(0, ANIMATION[kind], false);
    m_Layer->addChild(s, Z);
    s->setScale(scale);
    s->setPosition(x, y);
    m_Burst[i] = s;
}

void Effect_SPI::Process(float)
{
    for (eng::SkeletonAnimation* s : m_Burst) {
        if (!s || !s->isVisible())
            continue;
        const eng::TrackEntry* e = s->getCurrent(0);
        if (!e || e->getTrackTime() >= e->getDuration())
            s->setVisible(false);
    }
}
