// Sparkles. Each one grows, turns and flies a little way from its point, then
// fades: the first of every four goes left and the second right, each up or
// down at random, the third goes up and the fourth down, each left or right
// at random. Five draws of the C generator a sparkle, always in the same order.
#include "stage/effects/Effect_Twinkle.h"

#include <cstdlib>

#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "stage/effects/Pool_Sprite.h"

namespace {

constexpr const char* PICTURE = "eff_twinkle.png";
constexpr int Z = 999999;
constexpr float GROW = 0.3f; // to full size and half a turn
constexpr float TURN = 180.0f;
constexpr float FADE = 0.2f;
constexpr float EASE = 3.0f;

// Where sparkle i of a burst flies, from its slants g and h (0-99) and its
// reach a, b (10-49 px).
eng::Vec2 Offset(int i, int g, int h, float a, float b)
{
    switch (i % 4) {
    case 0: return g > 49 ? eng::Vec2(-a, -b) : eng::Vec2(-a, b);
    case 1: return g > 49 ? eng::Vec2(a, -b) : eng::Vec2(a, b);
    case 2: return h > 49 ? eng::Vec2(-a, b) : eng::Vec2(a, b);
    default: return h > 49 ? eng::Vec2(-a, -b) : eng::Vec2(a, -b);
    }
}

} // namespace

void Effect_Twinkle::Init_Effect_Twinkle(eng::Node* layer, eng::SpriteFrameCache* frames)
{
    m_Layer = layer;
    m_Frames = frames;
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Sparkle.Init(BUILT_AT_START, [layer](int) {
        eng::Sprite* s = Pool_Sprite(layer, PICTURE, Z);
        s->setBlendFunc(eng::BlendFunc::ADDITIVE);
        return s;
    });
}

void Effect_Twinkle::Make_Effect_Twinkle(float x, float y, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        eng::Sprite* s = m_Sparkle.Take_Node();
        if (!s)
            return;
        s->setPosition(x, y);
        s->setScale(0.0f);
        s->setOpacity(255);
        s->setColor(eng::Color3B::WHITE);
        s->setVisible(true);
        s->stopAllActions();

        const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand(), r5 = std::rand();
        const float t = static_cast<float>(r1 % 50) * 0.01f + 0.3f;
        const float a = static_cast<float>(r4 % 40 + 10), b = static_cast<float>(r5 % 40 + 10);
        const eng::Vec2 to = Offset(i, r2 % 100, r3 % 100, a, b);

        s->runAction(
            eng::Sequence::create(eng::Spawn::create(eng::EaseOut::create(eng::ScaleTo::create(GROW, 1.0f), EASE),
                                                     eng::EaseOut::create(eng::RotateBy::create(GROW, TURN), EASE),
                                                     eng::EaseOut::create(eng::MoveBy::create(t, to), EASE), nullptr),
                                  eng::FadeTo::create(FADE, 0), eng::Hide::create(), nullptr));
    }
}

void Effect_Twinkle::Turn_Reset()
{
    m_Sparkle.Turn_Reset();
}
