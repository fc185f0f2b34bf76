// Rings. A ring grows to its scale over the given time and then, drawn
// additive, fades away by turning black over the same time.
#include "stage/effects/Effect_Circle.h"

#include <algorithm>

#include "core/ui/Pool_Sprite.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"

namespace {

constexpr const char* PICTURE = "eff_circle.png";
constexpr int Z = 100;
constexpr float EASE = 3.0f;

} // namespace

void Effect_Circle::Init_Effect_Circle(eng::Node* layer, eng::SpriteFrameCache* frames)
{
    m_Layer = layer;
    m_Frames = frames;
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Ring.Init(BUILT_AT_START, [layer](int) { return Pool_Sprite(layer, PICTURE, Z); });
}

void Effect_Circle::Make_Effect_Circle(float x, float y, float scale, float time)
{
    eng::Sprite* s = m_Ring.Take_Node();
    if (!s)
        return;
    s->setBlendFunc(eng::BlendFunc::ADDITIVE);
    s->setPosition(x, y);
    s->setScale(0.0f);
    s->setColor(eng::Color3B::WHITE);
    s->setVisible(true);
    s->stopAllActions();
    // a time of 0 or less ends the ring on its first step: full size, black, hidden
    const float t = std::max(time, 0.0f);
    s->runAction(eng::Sequence::create(eng::EaseOut::create(eng::ScaleTo::create(t, scale), EASE),
                                       eng::EaseOut::create(eng::TintTo::create(t, eng::Color3B::BLACK), EASE),
                                       eng::Hide::create(), nullptr));
}

void Effect_Circle::Turn_Reset()
{
    m_Ring.Turn_Reset();
}
