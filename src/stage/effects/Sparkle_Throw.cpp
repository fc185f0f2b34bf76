/*
 * Prepares pooled star sprites and launches them: a sprite set up once with additive blending is
 * reset and given one chain of actions per throw, and the chain ends by hiding it, so the same
 * sprite can be thrown again.
 */
#include "stage/effects/Sparkle_Throw.h"

#include <cstdlib>

#include "core/ui/Pool_Sprite.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"

namespace {

constexpr const char* PICTURE = "eff_twinkle.png";
constexpr int Z = 999999;
constexpr float GROW = 0.3f; // to full size and half a turn
constexpr float TURN = 180.0f;
constexpr float FADE = 0.2f;
constexpr float EASE = 3.0f;

// Where sparkle i of a burst flies, from its slants g and h (0-99) and its
// reach a, b (10-49 px).
eng::Vec2 Offset(int32_t i, int g, int h, float a, float b)
{
    switch (i % 4) {
    case 0: return g > 49 ? eng::Vec2(-a, -b) : eng::Vec2(-a, b);
    case 1: return g > 49 ? eng::Vec2(a, -b) : eng::Vec2(a, b);
    case 2: return h > 49 ? eng::Vec2(-a, b) : eng::Vec2(a, b);
    default: return h > 49 ? eng::Vec2(-a, -b) : eng::Vec2(a, -b);
    }
}

} // namespace

eng::Sprite* Sparkle_Sprite(eng::Node* layer)
{
    eng::Sprite* s = Pool_Sprite(layer, PICTURE, Z);
    s->setBlendFunc(eng::BlendFunc::ADDITIVE);
    return s;
}

void Throw_Sparkle(eng::Sprite* s, int32_t i, float x, float y)
{
    s->setPosition(x, y);
    s->setScale(0.0f);
    s->setOpacity(255);
    s->setColor(eng::Color3B::WHITE);
    s->setVisible(true);
    // A ring slot may come round again in mid-flight; without this the old chain would go on
    // moving the sprite and hide it early.
    s->stopAllActions();

    const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand(), r5 = std::rand();
    // The flight takes 0.30 to 0.79 s, never less than GROW, so the fade starts when the move
    // ends: r1 % 50 = 20 gives 0.5 s, and the sparkle is hidden at 0.7 s.
    const float t = static_cast<float>(r1 % 50) * 0.01f + 0.3f;
    const float a = static_cast<float>(r4 % 40 + 10), b = static_cast<float>(r5 % 40 + 10);
    const eng::Vec2 to = Offset(i, r2 % 100, r3 % 100, a, b);

    s->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::EaseOut::create(eng::ScaleTo::create(GROW, 1.0f), EASE),
                                                 eng::EaseOut::create(eng::RotateBy::create(GROW, TURN), EASE),
                                                 eng::EaseOut::create(eng::MoveBy::create(t, to), EASE), nullptr),
                              eng::FadeTo::create(FADE, 0), eng::Hide::create(), nullptr));
}
