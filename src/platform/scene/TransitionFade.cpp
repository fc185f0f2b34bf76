/*
 * Runs a timed change between two scenes by drawing one of them under a coloured curtain. After
 * start, update adds up time and tells the director once the duration is reached; finish then
 * settles the life cycle of both scenes. Both are retained while the fade needs them, and visit
 * picks the scene and curtain strength from the elapsed time alone.
 */
#include "platform/scene/TransitionFade.h"

#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"

#include <algorithm>

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    auto* t = new TransitionFade();
    return autoreleasedIf(t, t->initWith(duration, scene, color));
}

bool TransitionFade::initWith(float duration, Scene* scene, const Color3B& color)
{
    if (!scene || !Scene::init())
        return false;
    in_ = scene;
    in_->retain();
    duration_ = std::max(0.f, duration);
    curtain_ = LayerColor::create(Color4B(color, 0));
    curtain_->retain();
    return true;
}

TransitionFade::~TransitionFade()
{
    safeRelease(curtain_);
    safeRelease(out_);
    safeRelease(in_);
}

uint8_t TransitionFade::getCurtainOpacity() const
{
    if (duration_ <= 0.f)
        return 0;
    // The curtain rises to full at the midpoint and falls again: for a duration of 2, both 0.5 and
    // 1.5 elapsed give k = 0.5, which rounds to 128.
    float half = duration_ / 2.f;
    float k = elapsed_ < half ? elapsed_ / half : 1.f - (elapsed_ - half) / half;
    k = std::min(1.f, std::max(0.f, k));
    return static_cast<uint8_t>(k * 255.f + 0.5f);
}

void TransitionFade::start(Scene* out, bool outEnds)
{
    out_ = out;
    if (out_) {
        out_->retain();
        out_->onExitTransitionDidStart();
    }
    outEnds_ = outEnds;
    started_ = true;
    onEnter();
    in_->onEnter();
    scheduleUpdate();
}

void TransitionFade::update(float dt)
{
    if (finished_)
        return;
    elapsed_ += dt;
    if (elapsed_ >= duration_)
        Director::getInstance()->transitionDidEnd(this);
}

void TransitionFade::finish()
{
    if (finished_)
        return;
    // Set before any scene is called, so a second finish returns early and later updates do
    // nothing.
    finished_ = true;
    // When the fade is cut short, this makes isDone true and lets visit show the incoming scene.
    elapsed_ = duration_;
    unscheduleUpdate();
    if (out_) {
        if (out_->isRunning())
            out_->onExit();
        // A scene that is only covered skips cleanup and so keeps its actions and schedules for
        // its return.
        if (outEnds_)
            out_->cleanup();
        safeRelease(out_);
    }
    onExit();
    cleanup();
    in_->onEnterTransitionDidFinish();
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    Scene* shown = elapsed_ < duration_ / 2.f ? out_ : in_;
    if (shown)
        shown->visit(renderer, parentTransform, parentFlags);
    curtain_->setOpacity(getCurtainOpacity());
    curtain_->visit(renderer, parentTransform, parentFlags);
}

} // namespace eng
