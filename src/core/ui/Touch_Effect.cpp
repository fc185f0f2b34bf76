/*
 * Keeps a fixed set of ring sprites and replays them at each touch instead of creating new ones.
 * Init_Touch_Effect must run first, because Touch skips empty slots.
 */
#include "core/ui/Touch_Effect.h"

#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/render/Sprite.h"

Touch_Effect::Touch_Effect() : Rings(), Count(RINGS) {}

void Touch_Effect::Init_Touch_Effect(eng::Node* layer)
{
    if (!layer)
        return;
    for (int i = 0; i < Count; ++i) {
        Rings[i] = eng::Sprite::createWithSpriteFrameName("eff_circle.png");
        // An empty sprite stands in when the frame is not found, so the setup below has a node to
        // work on.
        if (!Rings[i])
            Rings[i] = eng::Sprite::create();
        Rings[i]->setScale(0.5f);
        Rings[i]->setBlendFunc(eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE});
        layer->addChild(Rings[i], 9999999);
    }
}

void Touch_Effect::Touch(const eng::Vec2& point)
{
    for (int i = 0; i < Count; ++i) {
        eng::Sprite* ring = Rings[i];
        if (!ring)
            continue;
        ring->setVisible(true);
        ring->setPosition(point);
        // A quick second touch cuts the running flash short and starts again from small and white.
        ring->stopAllActions();
        ring->setScale(0.5f);
        ring->setColor(eng::Color3B(255, 255, 255));
        // Additive blending: tinting to black makes the ring vanish.
        ring->runAction(
            eng::Spawn::create(eng::ScaleTo::create(0.35f, 2.0f), eng::TintTo::create(0.35f, 0, 0, 0), nullptr));
    }
}
